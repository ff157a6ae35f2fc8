// The game from its start to the title menu and out again, headless, with the generated
// asset set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/main_loop.h"
#include "core/screen_stack.h"
#include "menus/screens.h"
#include "platform/headless/harness.h"
#include "tests/support/game_session.h"
#include "sound/music.h"

namespace {

#ifdef RANZER_GAME_DIR

// Child processes end with these when a check fails, so the parent can tell which.
enum Failure {
    Ok = 0,
    NotSkipped = 3,
    NoTitle = 4,
    NoMusic = 5,
    QuitTooSoon = 6,
    NoConfirmation = 7,
    Hung = 8,
    NotBackAtTheMenu = 9,
    EndedUnasked = 10,
};

[[noreturn]] void failWith(Failure f) { endSession(f); }

void type(char c) { platform::postMessage(platform::WM_CHAR, static_cast<uint8_t>(c), 1); }

uint64_t hashAfterPresent = 0;
bool yesTyped = false;

// The game ends through the normal exit: it must not end before the confirmation was
// answered with Yes.
void checkTheQuitWasConfirmed() {
    if (!yesTyped) std::_Exit(EndedUnasked);
}

// Runs at every yield of the game: start-up waits and presented frames.
void session(void*) {
    static int phase = 0;
    static uint32_t phaseStart = 0;
    static Screen* menu = nullptr;
    uint32_t now = headless::now();
    uint32_t elapsed = now - phaseStart;
    auto next = [&] {
        ++phase;
        phaseStart = now;
    };
    if (now > 60000) failWith(Hung);
    switch (phase) {
        case 0:  // the first start-up picture waits; a key skips it long before its 3 seconds
            if (elapsed > 500) {
                std::atexit(checkTheQuitWasConfirmed);
                hashAfterPresent = headless::shownFrameHash();
                type(' ');
                next();
            }
            break;
        case 1:  // the second picture replaced the first
            if (elapsed > 500) {
                if (headless::shownFrameHash() == hashAfterPresent) failWith(NotSkipped);
                type(' ');
                next();
            }
            break;
        case 2:  // the title menu runs over its background, with the title music
            if (elapsed > 1000) {
                if (now > 5000) failWith(NotSkipped);
                menu = topScreen();
                if (!menu || menu->update == titleBackgroundUpdate) failWith(NoTitle);
                if (currentSong() != 3) failWith(NoMusic);
                platform::postMessage(platform::WM_CHAR, 27, 1);  // the menu takes Escape as Q
                next();
            }
            break;
        case 3:  // the confirmation asks; Escape there is No
            if (elapsed > 500) {
                if (topScreen() == menu) failWith(NoConfirmation);
                platform::postMessage(platform::WM_CHAR, 27, 1);
                next();
            }
            break;
        case 4:  // back at the menu, whose Q asks again
            if (elapsed > 500) {
                if (topScreen() != menu) failWith(NotBackAtTheMenu);
                type('q');
                next();
            }
            break;
        case 5:
            if (elapsed > 500) {
                if (topScreen() == menu) failWith(NoConfirmation);
                yesTyped = true;
                type('y');
                next();
            }
            break;
        default:
            if (elapsed > 2000) failWith(Hung);
    }
}

TEST(TitleSession, StartUpPicturesThenTitleMenuThenQuitOnlyWithYes) {
    EXPECT_EXIT(runGameSession(RANZER_GAME_DIR, session, QuitTooSoon), ::testing::ExitedWithCode(0), "");
}

#else

TEST(TitleSession, StartUpPicturesThenTitleMenuThenQuitOnlyWithYes) { GTEST_SKIP() << "built without the asset set"; }

#endif

}  // namespace
