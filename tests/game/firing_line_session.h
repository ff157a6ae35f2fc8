// The game started once in a test program, headless, on a small resource file of its own
// whose firing-line art has known shapes: a paper face whose zones are rings around its
// centre, a steel plate, maps of wood, and sounds of known lengths. Each test opens the
// firing line of the range, game and weapon it tries and runs it frame by frame as the
// main loop does, with input posted as the window would deliver it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/frame_state.h"
#include "core/poll.h"
#include "core/screen_stack.h"
#include "core/ticks.h"
#include "game/gameplay.h"
#include "game/shooter.h"
#include "graphics/display.h"
#include "graphics/screen_geometry.h"
#include "input/cursor.h"
#include "input/keyboard_mouse.h"
#include "menus/configuration.h"
#include "menus/players.h"
#include "platform/headless/harness.h"
#include "platform/platform.h"
#include "tests/game/range_targets_fixture.h"
#include "tests/support/file_contents.h"
#include "tests/support/posted_mouse.h"
#include "tests/support/spread_palette.h"
#include "tests/support/temp_folder.h"
#include "tools/authoring/game_resources.h"
#include "tools/authoring/pcm_sound.h"
#include "tools/authoring/resource_writer.h"
#include "tools/authoring/wave_writer.h"

namespace firing_line_test {

using Bytes = std::vector<uint8_t>;

// The paper face: 100 x 100, zone 10 - r / 5 within 50 units of its centre, 0 beyond,
// and a patch of zone 255 (a hit worth nothing) in its top-left corner.
constexpr uint32_t PaperSize = 100;
inline uint32_t paperZone(uint32_t u, uint32_t v) {
    if (u < 10 && v < 10) return 255;
    double r = std::hypot(u + 0.5 - PaperSize / 2.0, v + 0.5 - PaperSize / 2.0);
    return r < 50 ? 10 - static_cast<uint32_t>(r) / 5 : 0;
}
// The steel plate: 30 x 30, a disc of radius 15 whose mask holds 7 (any value counts 1).
constexpr uint32_t SteelSize = 30;
inline bool onSteel(uint32_t u, uint32_t v) {
    return std::hypot(u + 0.5 - SteelSize / 2.0, v + 0.5 - SteelSize / 2.0) < 15;
}

// A picture standing in for one from the player's targets folder, outside the game's numbers.
constexpr uint32_t CustomFaceResource = 1900, CustomWidth = 50, CustomHeight = 40;

// Where the fixture's panel pictures stand.
struct At {
    int16_t x, y;
};
constexpr At StartButtonAt{500, 430}, FartherAt{20, 430}, NearerAt{70, 430};

// The Selective Rifle's held pictures: where the picture of the resting and the firing
// weapon stands before the pose's shift, and the colours that tell them and the flash apart.
constexpr uint32_t HeldWeaponFirst = 318 + 52 * 17, CentrePose = 12;
constexpr At HeldAt{300, 400};
constexpr uint32_t HeldSize = 20;
constexpr uint8_t RestingColour = 10, FiringColour = 200, FlashColour = 120;

// Sounds the tests listen for, by how long they last.
constexpr uint32_t BoltCycleMs = 500;
constexpr uint32_t ReloadMs = 300;
constexpr uint32_t ShortMs = 100;

// Choice-list positions of the weapons the tests use.
enum Gun : uint32_t {
    SkeetGun = 0,        // shotgun, two rounds
    SlugGun = 3,         // slide action, fires a slug from a shell
    BoltMagnum = 6,      // bolt action, 7 rounds
    HeavyPistol = 8,     // pistol, 7 rounds
    PocketPistol = 15,
    SelectiveRifle = 17, // 30 rounds; automatic fire can be switched
    BeltFed = 21,        // 100 rounds, always automatic
};


inline Bytes picture(uint32_t width, uint32_t height, int16_t x, int16_t y, const Bytes& indices) {
    return authoring::encodePictureResource(spreadPalette().data(), x, y, width, height, indices);
}

inline Bytes solid(uint32_t width, uint32_t height, uint8_t index, int16_t x = 0, int16_t y = 0) {
    return picture(width, height, x, y, Bytes(size_t{width} * height, index));
}

inline Bytes sound(uint32_t ms) {
    authoring::PcmSound s;
    s.samples.assign(size_t{ms} * 22050 / 1000, 4000);
    return authoring::encodeWave(s);
}

inline Bytes paperMask() {
    Bytes m(8, 0);
    for (uint32_t v = 0; v < PaperSize; ++v)
        for (uint32_t u = 0; u < PaperSize; ++u) m.push_back(static_cast<uint8_t>(paperZone(u, v)));
    return m;
}

inline Bytes steelFace() {
    Bytes pixels;
    for (uint32_t v = 0; v < SteelSize; ++v)
        for (uint32_t u = 0; u < SteelSize; ++u) pixels.push_back(onSteel(u, v) ? 9 : 0);
    return picture(SteelSize, SteelSize, 0, 0, pixels);
}

inline Bytes steelMask() {
    Bytes m(8, 0);
    for (uint32_t v = 0; v < SteelSize; ++v)
        for (uint32_t u = 0; u < SteelSize; ++u) m.push_back(onSteel(u, v) ? 7 : 0);
    return m;
}

// Scene 0's maps: all wood, as far away as the depth map goes.
inline Bytes depthMap() {
    Bytes m(8 + WorldWidth * WorldHeight, 255);
    std::fill(m.begin(), m.begin() + 8, 0);
    return m;
}
inline Bytes materialMap() {
    Bytes m(4 + WorldWidth / 2 * WorldHeight, 0x33);
    std::fill(m.begin(), m.begin() + 4, 0);
    return m;
}

inline void writeFixture(const std::string& path) {
    authoring::ResourceWriter w;
    auto one = [&](uint32_t number, const Bytes& data) {
        w.beginGroup(0, number);
        w.addCompressed(data);
    };
    one(5, solid(9, 9, 4, -4, -4));  // the crosshair, centred on the aim
    one(150, sound(ReloadMs));      // the bolt rifles' reload
    one(156, sound(BoltCycleMs));   // the bolt worked after a shot
    one(173, sound(ShortMs));       // the belt-fed gun's empty click
    one(192, sound(ShortMs));       // the rifles' empty click
    one(235, sound(BoltCycleMs));   // the slide pumped after a shot
    one(241, sound(ShortMs));       // the paper brought nearer
    one(242, sound(ShortMs));       // and sent farther
    one(285, solid(WorldWidth, WorldHeight, 1));  // scene 0
    one(296, depthMap());
    one(307, materialMap());
    one(1672, solid(10, 10, 5));  // a bullet hole
    // The Selective Rifle held in each pose, at rest and firing, and the muzzle flashes of
    // its group, each centred on the muzzle.
    w.beginGroup(0, HeldWeaponFirst);
    for (uint32_t frame = 0; frame < 52; ++frame)
        w.addCompressed(solid(HeldSize, HeldSize, frame < 26 ? RestingColour : FiringColour, HeldAt.x, HeldAt.y));
    w.beginGroup(0, 1699);
    for (int k = 0; k < 5; ++k) w.addCompressed(solid(8, 8, FlashColour, -4, -4));
    // Panel set B: the start button, and the farther and nearer steppers (pressed images
    // only), each carrying its place on the screen.
    w.beginGroup(0, 1664);
    w.addCompressed(solid(100, 40, 6, StartButtonAt.x, StartButtonAt.y));
    w.beginGroup(0, 1667);
    w.addCompressed(solid(40, 40, 7, FartherAt.x, FartherAt.y));
    w.addCompressed(solid(40, 40, 7, NearerAt.x, NearerAt.y));
    // A picture of the player's own: its left half clear, its right half opaque.
    w.beginGroup(0, CustomFaceResource);
    {
        Bytes pixels;
        for (uint32_t v = 0; v < CustomHeight; ++v)
            for (uint32_t u = 0; u < CustomWidth; ++u) pixels.push_back(u < CustomWidth / 2 ? 0 : 3);
        w.addCompressed(picture(CustomWidth, CustomHeight, 0, 0, pixels));
    }
    w.beginGroup(0, 1704);
    w.addCompressed(solid(PaperSize, PaperSize, 2));
    w.addCompressed(paperMask());
    w.addCompressed(steelFace());
    w.addCompressed(steelMask());
    addRangeTargetArt(w);
    ASSERT_TRUE(w.writeFile(path, authoring::ByteOrder::Little));
}

constexpr uint32_t ReturnScanCode = 28;

class FiringLineSession : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static TempFolder folder;  // lives until the program ends, like the game
        static bool started = false;
        if (started) return;
        started = true;
        writeFixture(folder.file("Target.Rez"));
        programFolder() = folder.path().string();
        ASSERT_EQ(chdir(programFolder().c_str()), 0);
        headless::reset();
        headless::setProgramFolder(programFolder().c_str());
        platform::createWindow("WinGameClass", "firing line session");
        startUp();
    }

    void SetUp() override {
        popAllScreens();
        std::filesystem::remove(programFolder() + "/Target.Cfg");
        applyConfigurationText(nullptr, 0);
        currentPlayer = PlayerRecord{};
        std::snprintf(currentPlayer.FirstName, sizeof currentPlayer.FirstName, "Ada");
        currentPlayer.Weight = 175;  // a body factor of exactly 1
        currentPlayer.Height = 70;
        currentPlayer.SimRange = 1;
        addPlayer(&currentPlayer);
        seedRandom(&gameRandom);
        release(LeftButton);
        release(RightButton);
        flushInput();
        // Whatever the last test left playing has ended.
        frames(60);
    }
    void TearDown() override { popAllScreens(); }

    static std::string& programFolder() {
        static std::string path;
        return path;
    }

    // The firing line of that range, game and weapon, as the map opens it.
    static void open(uint32_t range, uint32_t game, uint32_t gun) {
        currentPlayer.LastRange = range;
        currentPlayer.LastGame = game;
        currentPlayer.Gun = gun;
        openGameplay();
        frames(2);
        // Enter takes the range menu's way to the firing line.
        if (MenuOpen) key(ReturnScanCode, '\r');
        frames(2);
    }
    // The start button's action, then the countdown run out.
    static void start() {
        startRound();
        while (GetReadyTicks) frame();
        frame();
    }

    // One frame as the main loop runs it, with `ticks` ticks since the last (2 to 7 are
    // exact; 1 may come out as 2 when the frame before ended just short of a tick).
    static void frame(uint32_t ticks = 1) {
        static uint32_t lastTick = 0;
        uint32_t target = lastTick + ticks;
        while (static_cast<int32_t>(getTicks() - target) < 0) headless::advanceClock(1);
        lastTick = getTicks();
        poll();
        inFrame = 1;
        updatePass();
        frameKey = 0;
        drawPass();
        drawCursor();
        presentFrame();
        inFrame = 0;
    }
    static void frames(int n, uint32_t ticks = 1) {
        for (int k = 0; k < n; ++k) frame(ticks);
    }

    // The next shot goes exactly to world (x, y): the aim is set against the sway that the
    // next trigger pull will use.
    static void aimAt(double x, double y) {
        AimX = static_cast<int32_t>(x * 65536) - SwayX;
        AimY = static_cast<int32_t>(y * 65536) - SwayY;
    }
    // A trigger pull: down for a frame, up for the next.
    static void shoot(uint32_t ticksAFrame = 1) {
        press(LeftButton);
        frame(ticksAFrame);
        release(LeftButton);
        frame(ticksAFrame);
    }
    static void shootAt(double x, double y) {
        aimAt(x, y);
        shoot();
    }

    static void moveTo(int x, int y) { mouse().moveTo(x, y); }
    static void press(uint32_t button) { mouse().press(button); }
    static void release(uint32_t button) { mouse().release(button); }
    // A tap of the key with that scan code (the key-state number), typing its character.
    static void key(uint32_t scanCode, char typed) {
        using namespace platform;
        postMessage(WM_KEYDOWN, 0, keyParam(scanCode, false, false, false, false));
        if (typed) postMessage(WM_CHAR, static_cast<uint8_t>(typed), keyParam(scanCode, false, false, false, false));
        postMessage(WM_KEYUP, 0, keyParam(scanCode, false, false, true, true));
    }

private:
    static PostedMouse& mouse() {
        static PostedMouse m;
        return m;
    }
};

// Scan codes of the default bindings.
constexpr uint32_t SpaceKey = 57, FireRateKey = 33, BreathKey = 48, QKey = 16;

}  // namespace firing_line_test
