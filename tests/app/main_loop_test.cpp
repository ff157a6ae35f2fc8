// The entry point and the main loop, headless. The tests that run the whole game need the
// generated asset set beside the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/main_loop.h"
#include "core/frame_state.h"
#include "core/memory.h"
#include "core/screen_stack.h"
#include "input/keyboard_mouse.h"
#include "platform/headless/harness.h"
#include "tests/support/game_session.h"

namespace {

TEST(Entry, ASecondCopyEndsAtOnceWithoutAWindow) {
    headless::reset();
    headless::pretendOtherInstance(true);
    EXPECT_EQ(ranzerMain(), 0);
    EXPECT_FALSE(platform::windowExists());
    headless::pretendOtherInstance(false);
}

#ifdef RANZER_GAME_DIR

enum Outcome { StillRunning = 42, Broken = 43 };

[[noreturn]] void endWith(int status) { endSession(status); }

// A screen that takes no keys, and one that marks every frame's key as its own.
struct PlainScreen {
    Screen head;
};
void consumingUpdate(Screen*, uint32_t) { frameKey = KeyConsumed; }

void pushPlainScreen(bool consumesKeys) {
    popAllScreens();
    auto* s = static_cast<PlainScreen*>(allocPointerZeroed(sizeof(PlainScreen)));
    makeScreen(&s->head);
    if (consumesKeys) s->head.update = consumingUpdate;
    pushScreen(&s->head, 0);
}

void runGame(headless::Driver driver) { runGameSession(RANZER_GAME_DIR, driver, Broken); }

void escape() { platform::postMessage(platform::WM_CHAR, 27, 1); }

// Waits out the start-up pictures, then runs the steps of a test one frame apart.
template <void (*Step)(int)>
void afterStartUp(void*) {
    static int frames = 0;
    if (headless::now() < 7000) return;
    Step(frames++);
}

void escapeOnAPlainScreen(int frame) {
    if (frame == 0) pushPlainScreen(false);
    if (frame == 1) escape();
    if (frame > 5) endWith(StillRunning);
}

void escapeOnAConsumingScreen(int frame) {
    if (frame == 0) pushPlainScreen(true);
    if (frame == 1) escape();
    if (frame > 5) endWith(StillRunning);
}

// In the background the game only waits for messages: the driver still runs there.
void inactiveDriver(void*) {
    static int phase = 0;
    static uint64_t framesWhenLeft = 0;
    uint32_t now = headless::now();
    if (now < 7000) return;
    switch (phase) {
        case 0:
            pushPlainScreen(true);
            ++phase;
            break;
        case 1:
            framesWhenLeft = headless::shownFrameCount();
            headless::setForeground(false);
            platform::postMessage(platform::WM_CHAR, 'x', 1);
            ++phase;
            break;
        case 2:
            if (now < 9000) break;
            if (headless::shownFrameCount() != framesWhenLeft) endWith(Broken);
            headless::setForeground(true);
            ++phase;
            break;
        default:
            // Coming back flushed what was typed meanwhile, and frames run again.
            endWith(peekKey() == 0 && headless::shownFrameCount() > framesWhenLeft ? StillRunning : Broken);
    }
}

TEST(MainLoopDeathTest, EscapeQuitsWhenNoScreenTakesIt) {
    EXPECT_EXIT(runGame(afterStartUp<escapeOnAPlainScreen>), ::testing::ExitedWithCode(0), "");
}

TEST(MainLoopDeathTest, AScreenThatTakesTheKeyKeepsEscapeFromQuitting) {
    EXPECT_EXIT(runGame(afterStartUp<escapeOnAConsumingScreen>), ::testing::ExitedWithCode(StillRunning), "");
}

TEST(MainLoopDeathTest, NothingIsDrawnInTheBackgroundAndComingBackFlushesInput) {
    EXPECT_EXIT(runGame(inactiveDriver), ::testing::ExitedWithCode(StillRunning), "");
}

#endif

}  // namespace
