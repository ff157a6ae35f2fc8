/*
 * Checks the order in which a stack of screens closes, updates and draws its members, and the
 * counters kept beside it. Test screens write a line to a shared journal from their callbacks, and
 * a frame is one update pass from the top down followed by one draw pass from the bottom up.
 * Screens may push or pop during their own update, so several tests compare what the two passes of
 * the same frame see. The fixture empties the stack and the journal before a test and pops what is
 * left after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory.h"
#include "core/screen_stack.h"
#include "platform/headless/harness.h"

namespace {

// Every operation of a test screen appends to one journal, so each test reads the order
// in which the stack called its screens.
std::vector<std::string> journal;

// The head must stay the first member: the stack hands callbacks a Screen pointer, and they cast
// it back to the TestScreen that starts at the same address.
struct TestScreen {
    Screen head;
    char name;
    void (*onUpdate)(TestScreen*);
};

void note(TestScreen* s, const std::string& what) { journal.push_back(what + s->name); }
void closeTest(Screen* s) { note(reinterpret_cast<TestScreen*>(s), "close "); }
void drawTest(Screen* s) { note(reinterpret_cast<TestScreen*>(s), "draw "); }
// Depth is 0 for the top screen and grows downwards. The note comes before onUpdate, so a close
// caused by the hook lands after the update line in the journal.
void updateTest(Screen* s, uint32_t depth) {
    auto* t = reinterpret_cast<TestScreen*>(s);
    note(t, "update" + std::to_string(depth) + " ");
    if (t->onUpdate) t->onUpdate(t);
}

TestScreen* makeTestScreen(char name, void (*onUpdate)(TestScreen*) = nullptr) {
    auto* s = static_cast<TestScreen*>(allocPointerZeroed(sizeof(TestScreen)));
    makeScreen(&s->head);
    s->head.close = closeTest;
    s->head.draw = drawTest;
    s->head.update = updateTest;
    s->name = name;
    s->onUpdate = onUpdate;
    return s;
}

void push(char name, uint32_t passThrough, void (*onUpdate)(TestScreen*) = nullptr) {
    pushScreen(&makeTestScreen(name, onUpdate)->head, passThrough);
}

// Clears the journal first, so pushes and pops made while setting up don't show in the result.
std::vector<std::string> frame() {
    journal.clear();
    updatePass();
    drawPass();
    return journal;
}

class ScreenStack : public ::testing::Test {
protected:
    void SetUp() override {
        headless::reset();
        resetScreenStack();
        journal.clear();
    }
    void TearDown() override { popAllScreens(); }
};

using Journal = std::vector<std::string>;

// A screen's pass-through value decides whether the screen below it takes part. With B at 0 and C
// at 1, C lets B in but B shuts out A, so two screens update and two draw.
TEST_F(ScreenStack, PassThroughDecidesWhichScreensTakePart) {
    struct Case {
        const char* name;
        uint32_t passB, passC;
        Journal expected;
    } cases[] = {
        {"all overlays", 1, 1,
         {"update0 C", "update1 B", "update2 A", "draw A", "draw B", "draw C"}},
        {"opaque middle", 0, 1, {"update0 C", "update1 B", "draw B", "draw C"}},
        {"opaque top", 1, 0, {"update0 C", "draw C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        push('A', 0);
        push('B', c.passB);
        push('C', c.passC);
        EXPECT_EQ(frame(), c.expected);
        popAllScreens();
    }
}

TEST_F(ScreenStack, PassThroughOnTheOnlyScreenChangesNothing) {
    push('A', 1);
    EXPECT_EQ(frame(), (Journal{"update0 A", "draw A"}));
}

// After C pops itself the update pass stops, so B and A get no update in this frame. The draw pass
// starts from the stack as it now stands.
TEST_F(ScreenStack, ScreenPoppingItselfEndsTheUpdatePassButTheOneBelowIsDrawn) {
    push('A', 0);
    push('B', 1);
    push('C', 1, [](TestScreen*) { popScreen(); });
    EXPECT_EQ(frame(), (Journal{"update0 C", "close C", "draw A", "draw B"}));
    EXPECT_EQ(reinterpret_cast<TestScreen*>(topScreen())->name, 'B');
}

TEST_F(ScreenStack, ScreenPushedDuringUpdateIsDrawnAtOnceAndUpdatedNextFrame) {
    push('A', 0, [](TestScreen* self) {
        // Cleared before the push so that A's update in the second frame doesn't push another B.
        self->onUpdate = nullptr;
        push('B', 1);
    });
    EXPECT_EQ(frame(), (Journal{"update0 A", "draw A", "draw B"}));
    EXPECT_EQ(frame(), (Journal{"update0 B", "update1 A", "draw A", "draw B"}));
}

TEST_F(ScreenStack, TheStackOwnsItsScreens) {
    push('A', 0);
    push('B', 0);
    journal.clear();
    replaceScreen(nullptr);
    EXPECT_TRUE(journal.empty()) << "a null replacement pops nothing";
    // Only the top screen, B, is closed here; C takes its place above A, which gives the closing
    // order B, C, A.
    replaceScreen(&makeTestScreen('C')->head);
    popAllScreens();
    EXPECT_EQ(journal, (Journal{"close B", "close C", "close A"}));
    EXPECT_EQ(topScreen(), nullptr);
    journal.clear();
    popScreen();
    updatePass();
    drawPass();
    EXPECT_TRUE(journal.empty()) << "an empty stack does nothing";
}

TEST_F(ScreenStack, PushAndPopMarkTheStackChanged) {
    push('A', 0);
    EXPECT_EQ(stackChanged, 1u);
    updatePass();
    EXPECT_EQ(stackChanged, 0u);
    popScreen();
    EXPECT_EQ(stackChanged, 1u);
    resetScreenStack();
    EXPECT_EQ(stackChanged, 0u);
}

TEST_F(ScreenStack, FrameTicksCountsFromTheLastPassAndIsCappedAtSeven) {
    push('A', 0);
    updatePass();
    EXPECT_EQ(frameTicks, 0u) << "a push in the same tick";
    headless::advanceClock(50);  // three ticks of 16.7 ms
    updatePass();
    EXPECT_EQ(frameTicks, 3u);
    // 10 seconds are about 600 ticks, far past the cap.
    headless::advanceClock(10000);
    updatePass();
    EXPECT_EQ(frameTicks, 7u);
}

}  // namespace
