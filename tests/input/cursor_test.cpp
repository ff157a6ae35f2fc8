// The software cursor's count, the system pointer it keeps in step, and its drawing.
#include <gtest/gtest.h>

#include <cstring>

#include "app/main_loop.h"
#include "core/errors.h"
#include "core/frame_state.h"
#include "core/memory.h"
#include "graphics/display.h"
#include "graphics/shapes.h"
#include "input/cursor.h"
#include "input/keyboard_mouse.h"
#include "platform/headless/harness.h"
#include "platform/platform.h"
#include "tests/support/started_memory.h"

namespace {

// A 3 x 2 arrow whose hot spot is its second pixel: drawn one pixel left of the pointer.
void loadArrow(Shape* shape) {
    // Indices 1 to 6 run row by row: 1, 2, 3 on top and 4, 5, 6 below. None is 0, and the drawing
    // tests expect all six pixels to show up as non-zero bytes in the frame.
    static const uint8_t indices[6] = {1, 2, 3, 4, 5, 6};
    static uint8_t palette[768];
    // The cast wraps at 256, so entry i holds the bytes 3i, 3i + 1 and 3i + 2 modulo 256: entry 1
    // is (3, 4, 5) and entry 6 is (18, 19, 20).
    for (int k = 0; k < 768; ++k) palette[k] = static_cast<uint8_t>(k);
    // Loading into a shape that already has pixels must release the old handle before the pointer
    // is cleared, or that memory could no longer be reached.
    if (shape->pixels) freeHandle(shape->pixels);
    shape->pixels = nullptr;
    shape->width = 3;
    shape->height = 2;
    shape->xOffset = -1;
    shape->yOffset = 0;
    convertIndexedImage(shape, indices, palette);
}

// The cursor's state lives in globals, so each test starts from the same values: not enabled, no
// shape, count 0, no system mode, system pointer visible. Tests that need a working cursor call
// initCursor themselves.
class Cursor : public ::testing::Test {
protected:
    // Runs again for CursorDrawing, which inherits it, hence a start of memory that may be asked
    // for more than once.
    static void SetUpTestSuite() {
        startMemoryOnce();
        setErrorsFatal(0);
    }

    // The platform's pointer and the globals describing it are reset together. If
    // systemPointerShown disagreed with the real pointer, the visibility checks would start from a
    // false state.
    void SetUp() override {
        headless::reset();
        headless::resetPointer();
        inFrame = 0;
        cursorEnabled = 0;
        cursorShape = nullptr;
        cursorShowCount = 0;
        systemCursorMode = 0;
        systemPointerShown = 1;
        currentSystemCursor = 0;
        initShape(&arrow, loadArrow);
    }

    void TearDown() override { freeShape(&arrow); }

    Shape arrow{};
};

// SetUp leaves cursorEnabled at 0 and no initCursor follows, so calls that would change the count,
// the mode or the pointer must leave all three as they were.
TEST_F(Cursor, NothingHappensBeforeInit) {
    setCursorShape(&arrow);
    showCursor();
    hideCursor();
    forceShowCursor();
    enterSystemCursorMode();
    hideSystemPointer();
    setSystemCursor(ArrowCursor);
    EXPECT_EQ(cursorShowCount, 0);
    EXPECT_EQ(systemCursorMode, 0u);
    EXPECT_TRUE(headless::pointerVisible());
    EXPECT_EQ(headless::standardPointer(), 0u);
    // The shape setters work all the same.
    Shape* shape = nullptr;
    getCursorShape(&shape);
    EXPECT_EQ(shape, &arrow);
    // A null destination must be accepted.
    getCursorShape(nullptr);
}

TEST_F(Cursor, InitConfinesThePointerAndLeavesTheCursorHidden) {
    initCursor(640, 480);
    EXPECT_TRUE(headless::pointerConfined());
    EXPECT_EQ(cursorShowCount, 0);
    EXPECT_FALSE(headless::pointerVisible());
}

// The count may go below zero, so hides and shows have to balance. From 1, two hides give -1 and
// one show gives 0, still hidden; a count that stopped at 0 would be back at 1 here.
TEST_F(Cursor, ShowsAndHidesAreCounted) {
    initCursor(640, 480);
    setCursorShape(&arrow);
    showCursor();
    EXPECT_EQ(cursorShowCount, 1);
    // The software cursor stands in for the system pointer.
    EXPECT_FALSE(headless::pointerVisible());
    hideCursor();
    hideCursor();
    showCursor();
    EXPECT_EQ(cursorShowCount, 0);
    showCursor();
    EXPECT_EQ(cursorShowCount, 1);
    EXPECT_FALSE(headless::pointerVisible());

    // Three hides take the count from 1 to -2, and a single forced show lifts it straight to 1.
    // Forcing again must not raise it to 2.
    hideCursor();
    hideCursor();
    hideCursor();
    forceShowCursor();
    EXPECT_EQ(cursorShowCount, 1);
    forceShowCursor();
    EXPECT_EQ(cursorShowCount, 1);
    // The other direction: two shows make 3, one forced hide drops it to 0, and a second does not
    // push it below.
    showCursor();
    showCursor();
    forceHideCursor();
    EXPECT_EQ(cursorShowCount, 0);
    forceHideCursor();
    EXPECT_EQ(cursorShowCount, 0);
    EXPECT_FALSE(headless::pointerVisible());
}

// A positive count without a shape has nothing to draw, so the system pointer stands in. After a
// shape is set or cleared the pointer is checked only once refreshCursor has run, and the count
// stays at 1 throughout.
TEST_F(Cursor, WithoutAShapeTheSystemPointerShows) {
    initCursor(640, 480);
    showCursor();
    EXPECT_TRUE(headless::pointerVisible());
    clearCursorShape();
    setCursorShape(&arrow);
    refreshCursor();
    EXPECT_FALSE(headless::pointerVisible());
    clearCursorShape();
    refreshCursor();
    EXPECT_TRUE(headless::pointerVisible());
    EXPECT_EQ(cursorShowCount, 1);
}

// The mode overrides the count without replacing it: shows and hides made meanwhile are still
// counted, and the count decides again once the mode is left.
TEST_F(Cursor, SystemCursorModeShowsThePointerWhateverTheCount) {
    initCursor(640, 480);
    setCursorShape(&arrow);
    showCursor();
    // Over the window's frame, or with the program in the background.
    enterSystemCursorMode();
    EXPECT_TRUE(headless::pointerVisible());
    hideCursor();
    EXPECT_TRUE(headless::pointerVisible());
    showCursor();
    EXPECT_TRUE(headless::pointerVisible());
    // Back over the frame: the software cursor takes over again.
    leaveSystemCursorMode();
    EXPECT_FALSE(headless::pointerVisible());
    // Hidden software cursor and no system mode: no pointer at all, as while aiming.
    hideCursor();
    EXPECT_FALSE(headless::pointerVisible());
    enterSystemCursorMode();
    EXPECT_TRUE(headless::pointerVisible());
    EXPECT_EQ(cursorShowCount, 0);
}

// The arrow is revealed although the count is 1 and a shape is set, a state in which refreshCursor
// hides the system pointer. The reveal therefore lasts just until that call.
TEST_F(Cursor, TheArrowShowsAtEntryUntilTheFirstRefresh) {
    initCursor(640, 480);
    setCursorShape(&arrow);
    showCursor();
    revealSystemArrow();
    EXPECT_EQ(headless::standardPointer(), ArrowCursor);
    EXPECT_EQ(currentSystemCursor, ArrowCursor);
    EXPECT_TRUE(headless::pointerVisible());
    refreshCursor();
    EXPECT_FALSE(headless::pointerVisible());
    EXPECT_EQ(cursorShowCount, 1);
    // A pointer the system does not have changes nothing.
    setSystemCursor(1);
    EXPECT_EQ(currentSystemCursor, ArrowCursor);
    EXPECT_EQ(headless::standardPointer(), ArrowCursor);
}

// Through the window's messages: one pointer is always seen, the system's over the window
// frame or while the program is in the background, the software cursor over the frame.
TEST_F(Cursor, PointerMovesDecideWhichPointerShows) {
    initCursor(640, 480);
    setCursorShape(&arrow);
    showCursor();
    appActive = 1;
    platform::postMessage(platform::WM_NCMOUSEMOVE, 0, 0);
    pumpMessages();
    EXPECT_TRUE(headless::pointerVisible());
    platform::postMessage(platform::WM_MOUSEMOVE, 0, platform::pointParam(5, 5));
    pumpMessages();
    EXPECT_FALSE(headless::pointerVisible());
    // The same kind of move inside the frame now gives the opposite result, because appActive is
    // checked as well as the message.
    appActive = 0;
    platform::postMessage(platform::WM_MOUSEMOVE, 0, platform::pointParam(6, 6));
    pumpMessages();
    EXPECT_TRUE(headless::pointerVisible());
    appActive = 1;
    platform::postMessage(platform::WM_MOUSEMOVE, 0, platform::pointParam(7, 7));
    pumpMessages();
    EXPECT_FALSE(headless::pointerVisible());
    // A cursor-setting message re-applies the mode without touching the count.
    revealSystemArrow();
    EXPECT_TRUE(headless::pointerVisible());
    platform::postMessage(platform::WM_SETCURSOR, 0, 0);
    pumpMessages();
    EXPECT_FALSE(headless::pointerVisible());
    EXPECT_EQ(cursorShowCount, 1);
}

class CursorDrawing : public Cursor {
protected:
    // The frame is 8 bits deep, one byte per pixel, so clearing 640 bytes per row lets any
    // non-zero byte count as drawn. Rows are found through rowOffsets, without assuming how far
    // apart they lie.
    void SetUp() override {
        Cursor::SetUp();
        ASSERT_EQ(openDisplay(640, 480, 8, 0), 0);
        lockFrame();
        for (uint32_t y = 0; y < 480; ++y) std::memset(frameBase + rowOffsets[y], 0, 640);
    }
    // Undoes SetUp in reverse: the display closes first, then the base class frees the arrow.
    void TearDown() override {
        closeDisplay();
        Cursor::TearDown();
    }

    // Scans from the top row down and left to right, so expected lists must be in that order and
    // front() is the leftmost pixel of the topmost drawn row.
    static std::vector<std::pair<int, int>> drawnPixels() {
        lockFrame();
        std::vector<std::pair<int, int>> drawn;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (frameBase[rowOffsets[y] + x]) drawn.emplace_back(x, y);
        return drawn;
    }
};

// At count 0 nothing is drawn. Once shown, pointer (100, 200) with offset (-1, 0) and size 3 x 2
// covers x 99 to 101 and y 200 to 201.
TEST_F(CursorDrawing, DrawnAtThePointerByItsHotSpotWhileShown) {
    initCursor(640, 480);
    setCursorShape(&arrow);
    platform::postMessage(platform::WM_MOUSEMOVE, 0, platform::pointParam(100, 200));
    pumpMessages();
    drawCursor();
    EXPECT_TRUE(drawnPixels().empty());
    showCursor();
    drawCursor();
    using P = std::pair<int, int>;
    EXPECT_EQ(drawnPixels(),
              (std::vector<P>{{99, 200}, {100, 200}, {101, 200}, {99, 201}, {100, 201}, {101, 201}}));
}

TEST_F(CursorDrawing, InsideAFrameTheLastPumpedPositionCounts) {
    initCursor(640, 480);
    setCursorShape(&arrow);
    showCursor();
    platform::postMessage(platform::WM_MOUSEMOVE, 0, platform::pointParam(10, 10));
    pumpMessages();
    // With inFrame set, the move to (300, 300) stays pending and the drawing uses (10, 10). The
    // offset of -1 makes the first pixel (9, 10).
    inFrame = 1;
    platform::postMessage(platform::WM_MOUSEMOVE, 0, platform::pointParam(300, 300));
    drawCursor();
    inFrame = 0;
    std::vector<std::pair<int, int>> drawn = drawnPixels();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), std::make_pair(9, 10));
}

// Messages wait while the frame is locked for drawing (full screen, drawing straight into
// the back surface).
TEST_F(CursorDrawing, NoPumpWhileTheFrameIsLocked) {
    ASSERT_EQ(openDisplay(640, 480, 8, FullScreen), 0);
    initInput();
    lockFrame();
    // Without a lock really held, the empty key queue below would prove nothing. After unlockFrame
    // the same 'q' arrives, so the message was held back and not lost.
    ASSERT_TRUE(frameIsLocked());
    platform::postMessage(platform::WM_CHAR, 'q', 0);
    pumpMessages();
    EXPECT_EQ(peekKey(), 0u);
    unlockFrame();
    pumpMessages();
    EXPECT_EQ(peekKey(), static_cast<uint32_t>('q'));
}

// The count is 1, so it is the missing shape alone that stops the drawing.
TEST_F(CursorDrawing, NoShapeNoDrawing) {
    initCursor(640, 480);
    showCursor();
    drawCursor();
    EXPECT_TRUE(drawnPixels().empty());
}

}  // namespace
