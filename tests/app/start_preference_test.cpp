// The start mode the player chose, kept beside the configuration for the next start.
#include "app/start_preference.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "graphics/display.h"
#include "platform/headless/harness.h"
#include "tests/support/file_contents.h"
#include "tests/support/game_session.h"
#include "tests/support/temp_folder.h"

namespace {

// Each check reads the mode back after a write, so the order matters: the file is absent at first,
// then holds what keepStartMode wrote, then the hand-written texts.
TEST(StartPreference, KeptAndReadBack) {
    TempFolder folder;
    keepStartPreferenceIn(folder.path().string());
    EXPECT_TRUE(startsFullScreen()) << "the first start is full screen";
    ASSERT_TRUE(keepStartMode(false));
    EXPECT_FALSE(startsFullScreen());
    EXPECT_NE(readFileText(folder.file("Settings.Txt")).find("Display=Window\n"), std::string::npos);
    ASSERT_TRUE(keepStartMode(true));
    EXPECT_TRUE(startsFullScreen());
    // Two saves have succeeded by now, and neither may leave this file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.file("Settings.Txt.new")));
    // A CRLF ending, a leading comment line and a missing final newline must all still read as a
    // window start.
    for (const char* text : {"Display=Window\r\n", "# hand-edited\nDisplay=Window"}) {
        writeFileText(folder.file("Settings.Txt"), text);
        EXPECT_FALSE(startsFullScreen()) << text;
    }
    // Matching is case-sensitive: "display=window" counts as unreadable, just like an empty file.
    for (const char* text : {"", "Display=Sideways\n", "display=window\n", "\x01\x02"}) {
        writeFileText(folder.file("Settings.Txt"), text);
        EXPECT_TRUE(startsFullScreen()) << "what cannot be read starts full screen: " << text;
    }
}

TEST(StartPreference, NothingIsKeptInAFolderThatCannotBeWritten) {
    TempFolder folder;
    // The subfolder is never created, so the save has to report failure and reading falls back to
    // full screen.
    keepStartPreferenceIn((folder.path() / "missing").string());
    EXPECT_FALSE(keepStartMode(false));
    EXPECT_TRUE(startsFullScreen());
}

#ifdef RANZER_GAME_DIR

// Both differ from 0, so a game that simply quits cannot pass for Kept.
enum Outcome { Kept = 42, Broken = 43 };

// Started in a window, Alt+Enter takes the game full screen and keeps that for next time.
void altEnterAfterStartUp(void*) {
    using namespace platform;
    // Static because the driver is called repeatedly and must remember that the keys were already
    // posted.
    static int phase = 0;
    if (headless::now() < 7000) return;
    if (phase == 0) {
        // The session must begin in a window by both measures, or the later full-screen check
        // would prove nothing.
        if (displayIsFullScreen() || headless::windowIsFullScreen()) endSession(Broken);
        postMessage(WM_SYSKEYDOWN, VK_MENU, keyParam(0x38, false, true, false, false));
        postMessage(WM_SYSKEYDOWN, VK_RETURN, keyParam(0x1C, false, true, false, false));
        postMessage(WM_SYSKEYUP, VK_RETURN, keyParam(0x1C, false, true, true, true));
        postMessage(WM_SYSKEYUP, VK_MENU, keyParam(0x38, false, false, true, true));
        phase = 1;
        // Returning lets the game handle the posted keys before a later call checks the result.
        return;
    }
    endSession(displayIsFullScreen() && startsFullScreen() ? Kept : Broken);
}

TEST(StartPreferenceDeathTest, AltEnterKeepsTheModeTheGameWasLeftIn) {
    TempFolder folder;
    // The block runs in a child process, so the preference folder set there does not carry over to
    // other tests. keepStartMode(false) comes first so that startsFullScreen() passes false to the
    // session.
    EXPECT_EXIT(
        {
            keepStartPreferenceIn(folder.path().string());
            keepStartMode(false);
            runGameSession(RANZER_GAME_DIR, altEnterAfterStartUp, Broken, startsFullScreen());
        },
        ::testing::ExitedWithCode(Kept), "");
}

#endif

}  // namespace
