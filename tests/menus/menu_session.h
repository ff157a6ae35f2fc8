// The whole game started once in a test program, headless, on the generated asset set in a
// program folder of its own, then run frame by frame as the main loop runs it. Each test
// starts from an empty stack and a first run's configuration and opens the screen it
// tries; input is posted as the window would deliver it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/frame_state.h"
#include "core/memory.h"
#include "core/poll.h"
#include "core/screen_stack.h"
#include "files/file_access.h"
#include "graphics/display.h"
#include "graphics/display_messages.h"
#include "graphics/fonts.h"
#include "graphics/shapes.h"
#include "input/cursor.h"
#include "input/keyboard_mouse.h"
#include "game/gameplay.h"
#include "menus/configuration.h"
#include "menus/players.h"
#include "menus/screens.h"
#include "platform/headless/harness.h"
#include "platform/platform.h"
#include "tests/support/file_contents.h"
#include "tests/support/posted_mouse.h"
#include "tests/support/temp_folder.h"
#include "tools/replay/replay_keys.h"

#ifdef RANZER_GAME_DIR

// The screens by their doors; the firing line is whatever openGameplay leaves on top.
enum class Shown { TitleBackground, TitleMenu, QuitConfirmation, Map, Gallery, PlayerCreation, PlayerList,
                   HighScores, Options, WeaponInfo, Credits, FiringLine, RangeMenu, SimulatorMenu, Count };

class MenuSession : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static TempFolder folder;  // lives until the program ends, like the game
        static bool started = false;
        if (started) return;
        started = true;
        namespace fs = std::filesystem;
        for (const char* name : {"Target.Rez", "Movies", "Music"})
            if (fs::exists(fs::path(RANZER_GAME_DIR) / name))
                fs::create_symlink(fs::path(RANZER_GAME_DIR) / name, folder.path() / name);
        programFolder() = folder.path().string();
        ASSERT_EQ(chdir(programFolder().c_str()), 0);
        headless::reset();
        headless::setProgramFolder(programFolder().c_str());
        platform::createWindow("WinGameClass", "menu session");
        startUp();
        learnScreens();
    }

    void SetUp() override {
        popAllScreens();
        std::filesystem::remove(configPath());
        givenConfig().clear();
        applyConfigurationText(nullptr, 0);
        currentPlayer = PlayerRecord{};
        moveTo(639, 479);
        release(LeftButton);
        flushInput();
    }
    void TearDown() override { popAllScreens(); }

    static bool onTop(Shown screen) { return topScreen() && topScreen()->draw == drawOf(screen); }
    static const char* topName() {
        static const char* const names[] = {"the title background", "the title menu", "the quit confirmation",
                                            "the map", "the gallery", "player creation", "the player list",
                                            "the high scores", "the options", "the weapon information",
                                            "the credits", "the firing line", "a range menu",
                                            "the Simulator menu"};
        for (int k = 0; k < static_cast<int>(Shown::Count); ++k)
            if (onTop(static_cast<Shown>(k))) return names[k];
        return topScreen() ? "another screen" : "no screen";
    }

    static std::string& programFolder() {
        static std::string path;
        return path;
    }
    static std::string configPath() { return programFolder() + "/Target.Cfg"; }
    // The game wrote the file since the test set it up (or at all, when the test gave none).
    static bool configSaved() {
        return std::filesystem::exists(configPath()) && (givenConfig().empty() || configText() != givenConfig());
    }
    static std::string configText() { return readFileText(configPath()); }
    // A config file as the player might have left it, read as at start-up.
    static void useConfig(const std::string& text) {
        givenConfig() = text;
        writeFileText(configPath(), text);
        uint32_t size = 0;
        char* file = static_cast<char*>(loadFile("9:Target.Cfg", &size));
        applyConfigurationText(file, file ? size : 0);
        freePointer(file);
    }

    // The movies the game finds are the test's own from now on: "Movies" becomes a folder of
    // the program folder (no longer a link to the generated set's).
    static void useOwnMovies() {
        namespace fs = std::filesystem;
        fs::path movies = fs::path(programFolder()) / "Movies";
        if (fs::is_symlink(movies)) fs::remove(movies);
        fs::create_directories(movies);
    }
    static void writeMovie(const std::string& name, const std::vector<uint8_t>& bytes) {
        writeFileBytes(std::filesystem::path(programFolder()) / "Movies" / name, bytes);
    }
    static void removeMovie(const std::string& name) {
        std::filesystem::remove(std::filesystem::path(programFolder()) / "Movies" / name);
    }

    // Full screen in 8 or 16 bits, with everything that depends on the depth made again, as
    // a switch of the display does.
    static void useDepth(uint32_t depth) {
        ASSERT_EQ(openDisplay(640, 480, depth, FullScreen), 0);
        ASSERT_EQ(pixelDepth, depth);
        makeEveryShapePurgeable();
        convertGameFontColours();
        setScreenPalette(0, 256, screenPalette);
    }
    // Alt+Enter: full screen to a window and back; a window here is 15-bit.
    static void switchWindowAndFullScreen() { switchFullScreen(); }

    // One frame as the main loop runs it; true when the loop would have ended the program
    // on an Escape that no screen took.
    static bool frame() {
        poll();
        inFrame = 1;
        updatePass();
        if (Screen* top = topScreen(); top && top->update == titleBackgroundUpdate) openTitleMenu();
        uint32_t key = frameKey;
        if (key == 0) key = getKeyIfAny();
        frameKey = 0;
        drawPass();
        drawCursor();
        presentFrame();
        inFrame = 0;
        return key == platform::EscapeCharacter;
    }
    static void frames(int n) {
        for (int k = 0; k < n; ++k) frame();
    }

    // Pressed and released within one pump, as a quick tap is; the key-state table keeps
    // the press and the queue gets the key's character.
    static void key(const char* name) {
        ReplayKey k;
        ASSERT_TRUE(findReplayKey(name, &k)) << name;
        using namespace platform;
        postMessage(WM_KEYDOWN, k.virtualKey, keyParam(k.scanCode, k.extended, false, false, false));
        if (k.typed) postMessage(WM_CHAR, static_cast<uint8_t>(k.typed), keyParam(k.scanCode, k.extended, false, false, false));
        postMessage(WM_KEYUP, k.virtualKey, keyParam(k.scanCode, k.extended, false, true, true));
    }
    static void type(const std::string& text) {
        for (unsigned char c : text) platform::postMessage(platform::WM_CHAR, c, 1);
    }
    static void moveTo(int x, int y) { mouse().moveTo(x, y); }
    static void press(uint32_t button) { mouse().press(button); }
    static void release(uint32_t button) { mouse().release(button); }
    // Down for one frame, up in the next, and a frame of rest after, as a player clicks.
    static void click(int x, int y, uint32_t button = LeftButton) {
        moveTo(x, y);
        press(button);
        frame();
        release(button);
        frames(2);
    }

private:
    static std::string& givenConfig() {
        static std::string text;
        return text;
    }
    static ScreenDraw& drawOf(Shown screen) {
        static ScreenDraw draws[static_cast<int>(Shown::Count)];
        return draws[static_cast<int>(screen)];
    }
    // Opens each screen alone once to know it by its draw operation.
    static void learnScreens() {
        void (*const doors[])() = {openTitleBackground, openTitleMenu, openQuitConfirmation, openMap, openGallery,
                                   openPlayerCreation,  openPlayerList, openHighScores, openControlConfiguration,
                                   [] { openWeaponInformation(FromPlayerScreens); }, openCredits, openGameplay,
                                   [] { openRange(Indoor); }, [] { openRange(Simulator); }};
        for (int k = 0; k < static_cast<int>(Shown::Count); ++k) {
            popAllScreens();
            doors[k]();
            drawOf(static_cast<Shown>(k)) = topScreen()->draw;
        }
        popAllScreens();
        currentPlayer = PlayerRecord{};
    }
    // The firing line of a range, with its menu over it.
    static void openRange(uint32_t range) {
        currentPlayer.LastRange = range;
        openGameplay();
    }
    static PostedMouse& mouse() {
        static PostedMouse m;
        return m;
    }
};

#endif
