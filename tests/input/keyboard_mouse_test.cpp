// The message pump's input state through real message sequences in the headless backend.
#include <gtest/gtest.h>

#include <vector>

#include "app/main_loop.h"
#include "core/frame_state.h"
#include "core/poll.h"
#include "core/ticks.h"
#include "input/joystick.h"
#include "input/key_codes.h"
#include "input/keyboard_mouse.h"
#include "input/repeat_timer.h"
#include "platform/headless/harness.h"
#include "platform/platform.h"

namespace {

using namespace platform;

// Virtual-key codes, one of three numberings used here. The Up arrow has virtual key 38, scan code
// 72 with the extended flag, and key number 97 in keyStates.
constexpr uint32_t ShiftKey = 16, UpKey = 38, PauseKey = 19, NumLockKey = 144, F10Key = 121, AltKey = 18;

// The third flag is set just for the system-key message. The last two are clear for a press and
// set for a release, which is how keyUp differs. The message is only posted; it takes effect when
// something pumps.
void keyDown(uintptr_t virtualKey, uint32_t scanCode, bool extended = false, uint32_t message = WM_KEYDOWN) {
    postMessage(message, virtualKey, keyParam(scanCode, extended, message == WM_SYSKEYDOWN, false, false));
}

void keyUp(uintptr_t virtualKey, uint32_t scanCode, bool extended = false, uint32_t message = WM_KEYUP) {
    postMessage(message, virtualKey, keyParam(scanCode, extended, message == WM_SYSKEYUP, true, true));
}

// Posts the character without a key press, so a code is queued but no entry of keyStates is
// marked.
void typed(uintptr_t character) { postMessage(WM_CHAR, character, 0); }

// Code 0 means an empty queue. The peek must come first, because getKey waits for a key when there
// is none.
std::vector<uint32_t> takeQueue() {
    std::vector<uint32_t> codes;
    while (peekKey()) codes.push_back(getKey());
    return codes;
}

// Input state is global and outlives a test, so each one starts with the clock, pointer, buttons
// and joystick count reset and then calls initInput. The program counts as active and outside a
// frame, since otherwise messages would be held back or treated as background input.
class Input : public ::testing::Test {
protected:
    void SetUp() override {
        headless::reset();
        headless::resetPointer();
        inFrame = 0;
        appActive = 1;
        mouseButtonState = 0;
        joystickCount = 0;
        initInput();
        // Taken after the clock reset, so the mark does not keep a time from the preceding test.
        lastWaitTicks = getTicks();
    }
};

// KeyHeld follows the key, while KeyHit stays after the release, so a short press can still be
// noticed. The queue gets just 65, from the character message; neither the Shift press nor the
// letter's key-down adds a code.
TEST_F(Input, ShiftedLetterQueuesItsCharacterAndMarksItsKey) {
    keyDown(ShiftKey, 42);
    keyDown('A', 30);
    typed('A');
    pumpMessages();
    EXPECT_EQ(keyStates[30], KeyHeld | KeyHit);
    EXPECT_EQ(keyStates[42], KeyHeld | KeyHit);
    keyUp('A', 30);
    pumpMessages();
    EXPECT_EQ(keyStates[30], KeyHit);
    EXPECT_EQ(keyStates[42], KeyHeld | KeyHit);
    EXPECT_EQ(takeQueue(), std::vector<uint32_t>{65});
}

// Key messages as a PC keyboard sends them: the key number marked and the code queued.
TEST_F(Input, KeyNumbersAndQueueCodes) {
    // A charCode of 0 means that the key-down queues nothing.
    struct Row {
        const char* key;
        uintptr_t virtualKey;
        uint32_t scanCode;
        bool extended;
        uint32_t keyCode;
        uint32_t charCode;
    };
    // The extended flag separates keys that share a scan code. 72 is the Up arrow (97) with it and
    // keypad 8 (72) without; 69 is Num Lock (69) with it and Pause (110) without. No character
    // messages are sent, so the codes checked come from the key-down alone.
    const Row rows[] = {
        {"Up arrow", UpKey, 72, true, 97, 11},
        {"keypad 8 without Num Lock", UpKey, 72, false, 72, 11},
        {"Down arrow", 40, 80, true, 102, 10},
        {"Right arrow", 39, 77, true, 100, 21},
        {"Left arrow", 37, 75, true, 99, 150},
        {"Home", 36, 71, true, 96, 145},
        {"Page Up", 33, 73, true, 98, 146},
        {"End", 35, 79, true, 101, 147},
        {"Page Down", 34, 81, true, 103, 148},
        {"Insert", 45, 82, true, 104, 149},
        {"Delete", 46, 83, true, 105, 151},
        {"keypad Enter", 13, 28, true, 106, 0},
        {"right Ctrl", 17, 29, true, 107, 0},
        {"keypad /", 111, 53, true, 108, 0},
        {"Pause", PauseKey, 69, false, 110, 128},
        {"Num Lock", NumLockKey, 69, true, 69, 0},
        {"Scroll Lock", 145, 70, false, 70, 141},
        {"Print", 42, 55, true, 0, 143},
        {"Windows key", 91, 91, true, 0, 0},
        {"F1", 112, 59, false, 59, 129},
        {"F12", 123, 88, false, 88, 140},
        {"Escape", 27, 1, false, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // Clears the marks of the preceding row, since the check below covers the whole table and
        // not just the key pressed.
        initInput();
        keyDown(row.virtualKey, row.scanCode, row.extended);
        pumpMessages();
        // Every entry is compared, so a press that marks a second key fails too. Rows with keyCode
        // 0, such as Print, expect their mark in entry 0.
        for (uint32_t k = 0; k < KeyCodeCount; ++k)
            EXPECT_EQ(keyStates[k], k == row.keyCode ? KeyHeld | KeyHit : 0) << "key " << k;
        EXPECT_EQ(takeQueue(), row.charCode ? std::vector<uint32_t>{row.charCode} : std::vector<uint32_t>{});
    }
}

TEST_F(Input, SystemKeysCountAsKeys) {
    // Alt pressed alone and F10: marked and (F10) queued, though the window never sees the
    // key-down that would open its system menu.
    keyDown(AltKey, 56, false, WM_SYSKEYDOWN);
    keyUp(AltKey, 56, false, WM_SYSKEYUP);
    keyDown(F10Key, 68, false, WM_SYSKEYDOWN);
    keyUp(F10Key, 68, false, WM_SYSKEYUP);
    pumpMessages();
    // Both keys are up again, so KeyHeld is gone and KeyHit remains. Of the two, F10 alone queues
    // a code: 138, in line with F1 at 129.
    EXPECT_EQ(keyStates[56], KeyHit);
    EXPECT_EQ(keyStates[68], KeyHit);
    EXPECT_EQ(takeQueue(), std::vector<uint32_t>{138});
    postMessage(WM_SYSCHAR, 'x', 0);
    pumpMessages();
    EXPECT_EQ(takeQueue(), std::vector<uint32_t>{'x'});
}

// When the queue is full the newest code is dropped and the oldest are kept: of the 64 codes from
// '0' on, the first 63 come back in order.
TEST_F(Input, QueueHoldsSixtyThreeCodes) {
    for (uint32_t k = 0; k < 64; ++k) typed('0' + k);
    // The null character and the high bits of a wide character are never queued.
    typed(0);
    typed(0x100);
    pumpMessages();
    std::vector<uint32_t> codes = takeQueue();
    ASSERT_EQ(codes.size(), 63u);
    for (uint32_t k = 0; k < 63; ++k) EXPECT_EQ(codes[k], '0' + k);
    // Once read, the queue takes codes again, across the wrap of the ring.
    for (uint32_t k = 0; k < 10; ++k) typed('a' + k);
    pumpMessages();
    EXPECT_EQ(takeQueue().size(), 10u);
}

// readMouseButtons pumps by itself. With press and release taken in one pump the state reads 0,
// and only clickLatch still tells of the click. A release never clears the latch, so the test sets
// it to 0 before each press.
TEST_F(Input, MouseButtonsAndLatch) {
    struct Button {
        uint32_t down, up, doubleClick, bit;
    };
    const Button buttons[] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, LeftButton},
                              {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, RightButton},
                              {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MiddleButton}};
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.bit);
        clickLatch = 0;
        postMessage(b.down, 0, pointParam(10, 20));
        postMessage(b.up, 0, pointParam(10, 20));
        EXPECT_EQ(readMouseButtons(), 0u);
        EXPECT_EQ(clickLatch, b.bit);
        // A double click counts as a press.
        clickLatch = 0;
        postMessage(b.doubleClick, 0, pointParam(10, 20));
        EXPECT_EQ(readMouseButtons(), b.bit);
        EXPECT_EQ(clickLatch, b.bit);
        postMessage(b.up, 0, pointParam(10, 20));
        EXPECT_EQ(readMouseButtons(), 0u);
        EXPECT_EQ(clickLatch, b.bit);
    }
}

// Coordinates travel as 16-bit halves of one parameter and are read unsigned, so -1 comes back as
// 65535. Either destination may be null when just one coordinate is wanted.
TEST_F(Input, PointerPositionIsUnsignedFramePixels) {
    postMessage(WM_MOUSEMOVE, 0, pointParam(639, 479));
    int32_t x = -1, y = -1;
    readMousePosition(&x, &y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 479);
    postMessage(WM_MOUSEMOVE, 0, pointParam(-1, 3));
    readMousePosition(&x, nullptr);
    readMousePosition(nullptr, &y);
    EXPECT_EQ(x, 65535);
    EXPECT_EQ(y, 3);
}

// The stored position and the system pointer both move at once, before any pump. The later read
// pumps and must still give 320, 240, not an older place.
TEST_F(Input, SetMousePositionMovesTheSystemPointer) {
    setMousePosition(320, 240);
    EXPECT_EQ(mouseX, 320);
    EXPECT_EQ(mouseY, 240);
    EXPECT_EQ(headless::pointerX(), 320);
    EXPECT_EQ(headless::pointerY(), 240);
    int32_t x, y;
    readMousePosition(&x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
}

// While inFrame is set, both messages stay pending and reading gives 0. The first poll afterwards
// returns the character, and the same pump brings in the button press.
TEST_F(Input, NoPumpInsideAFrame) {
    inFrame = 1;
    typed('a');
    postMessage(WM_LBUTTONDOWN, 0, pointParam(1, 1));
    EXPECT_EQ(readMouseButtons(), 0u);
    EXPECT_EQ(poll(), 0u);
    inFrame = 0;
    EXPECT_EQ(poll(), static_cast<uint32_t>('a'));
    EXPECT_EQ(mouseButtonState, LeftButton);
}

// The key, the character and the click are posted between losing and regaining the foreground, and
// a single pump follows. Coming back must discard them, so that typing meant for another window
// does not act in the game.
TEST_F(Input, ReturningToTheProgramFlushesWhatWasPressedMeanwhile) {
    headless::setForeground(false);
    keyDown('A', 30);
    typed('a');
    postMessage(WM_LBUTTONDOWN, 0, pointParam(1, 1));
    headless::setForeground(true);
    pumpMessages();
    EXPECT_EQ(appActive, 1u);
    EXPECT_EQ(peekKey(), 0u);
    EXPECT_EQ(keyStates[30], 0);
    EXPECT_EQ(clickLatch, 0u);
}

// No pump comes before flushInput, so it has to take in the pending messages itself: the right
// button ends up as held. What is thrown away is the queued codes, the key marks and the latch.
TEST_F(Input, FlushKeepsHeldButtonsOnly) {
    keyDown('A', 30);
    typed('a');
    typed('b');
    postMessage(WM_RBUTTONDOWN, 0, pointParam(1, 1));
    flushInput();
    EXPECT_EQ(peekKey(), 0u);
    EXPECT_EQ(keyStates[30], 0);
    EXPECT_EQ(clickLatch, 0u);
    EXPECT_EQ(mouseButtonState, RightButton);
}

// Unlike getKey, it returns 0 at once on an empty queue. It pumps by itself and takes one code per
// call, oldest first.
TEST_F(Input, GetKeyIfAnyTakesOneCode) {
    EXPECT_EQ(getKeyIfAny(), 0u);
    typed('x');
    typed('y');
    EXPECT_EQ(getKeyIfAny(), static_cast<uint32_t>('x'));
    EXPECT_EQ(getKeyIfAny(), static_cast<uint32_t>('y'));
    EXPECT_EQ(getKeyIfAny(), 0u);
}

// Scripted input at a chosen virtual time during a wait.
struct Script {
    // A time on the virtual clock, counted from headless::reset. Scripts set up in the middle of a
    // test therefore add headless::now().
    uint32_t atMs;
    void (*action)();
    bool done;
};

// The driver is called again and again while a wait lets time pass, so done limits the action to
// one run. It is set before the action, so a nested call could not repeat it.
void runScript(void* context) {
    auto* s = static_cast<Script*>(context);
    if (!s->done && headless::now() >= s->atMs) {
        s->done = true;
        s->action();
    }
}

// Timeouts are in ticks of a sixtieth of a second: 180 ticks are three seconds. A result of 0
// means that time ran out.
TEST_F(Input, WaitForInputEndsAtTheTimeout) {
    uint32_t start = getTicks();
    EXPECT_EQ(waitForInput(180), 0u);
    EXPECT_EQ(getTicks() - start, 180u);
}

// A click returns 1 and a key returns its code. The click at 500 ms comes 30 ticks after the
// start. Its button is never released, so the second wait begins with it held and must run on
// until the key, 1000 ms or 60 ticks later.
TEST_F(Input, WaitForInputEndsOnANewClickOrAKey) {
    Script click{500, [] { postMessage(WM_LBUTTONDOWN, 0, pointParam(5, 5)); }, false};
    headless::setDriver(runScript, &click);
    uint32_t start = getTicks();
    EXPECT_EQ(waitForInput(180), 1u);
    EXPECT_NEAR(static_cast<double>(getTicks() - start), 30.0, 1.0);

    // A button held since before the wait does not end it; only a new press does.
    Script key{headless::now() + 1000, [] { typed('k'); }, false};
    headless::setDriver(runScript, &key);
    start = getTicks();
    EXPECT_EQ(waitForInput(180), static_cast<uint32_t>('k'));
    EXPECT_NEAR(static_cast<double>(getTicks() - start), 60.0, 1.0);
    // The key was taken.
    EXPECT_EQ(peekKey(), 0u);
    // The driver holds the address of a script on this test's stack, so it must be removed before
    // the script goes out of scope.
    headless::setDriver(nullptr, nullptr);
}

// Comparing button states alone would miss this click and wait the full 180 ticks, about 3000 ms.
// Ending before 1000 ms shows that the wait notices the press itself.
TEST_F(Input, AQuickClickEndsAWait) {
    // Press and release reach the same pump: the button state never shows the press.
    Script click{200, [] {
                     postMessage(WM_RBUTTONDOWN, 0, pointParam(5, 5));
                     postMessage(WM_RBUTTONUP, 0, pointParam(5, 5));
                 },
                 false};
    headless::setDriver(runScript, &click);
    EXPECT_EQ(waitForInput(180), 1u);
    EXPECT_LT(headless::now(), 1000u);
    headless::setDriver(nullptr, nullptr);
}

// A timeout of 0 means no limit, not an immediate return: the key arrives after 60000 ms, or 3600
// ticks.
TEST_F(Input, WaitForInputWithoutTimeoutWaitsForInput) {
    Script key{60000, [] { typed('z'); }, false};
    headless::setDriver(runScript, &key);
    EXPECT_EQ(waitForInput(0), static_cast<uint32_t>('z'));
    EXPECT_GE(headless::now(), 60000u);
    headless::setDriver(nullptr, nullptr);
}

// 32768 is the middle of the 0 to 65535 axis range, and 65535 in pointOfView means that the hat is
// not pushed. Read this way the joystick yields no bits.
JoystickPosition centredJoystick() {
    JoystickPosition p{};
    p.x = p.y = p.z = p.r = p.u = p.v = 32768;
    p.pointOfView = 65535;
    return p;
}

// SetUp leaves joystickCount at 0, so even ten pressed buttons read as 0 and the wait runs to its
// timeout.
TEST_F(Input, JoysticksAreNotReadWithACountOfZero) {
    JoystickPosition p = centredJoystick();
    p.buttons = 0x3FF;
    headless::setJoystick(0, &p);
    EXPECT_EQ(readJoystick(0), 0u);
    // So a joystick never ends a wait.
    EXPECT_EQ(waitForInput(10), 0u);
    headless::setJoystick(0, nullptr);
}

TEST_F(Input, JoystickReadingToBits) {
    joystickCount = 1;
    // Each axis gets the same limits. 16383 already counts as the low direction and 49152 itself
    // as the high one; the centre, 32768, lies between.
    for (AxisThresholds& t : joystickThresholds[0]) t = {16384, 49152};
    struct Row {
        const char* what;
        void (*set)(JoystickPosition*);
        uint32_t bits;
    };
    // The hat is given in hundredths of a degree clockwise from up, so 4500 lies between up and
    // right and sets both bits. Buttons 7 and 8 do not follow numeric order: 7 gives 0x2000 and 8
    // gives 0x1000.
    const Row rows[] = {
        {"centred", [](JoystickPosition*) {}, 0},
        {"buttons 1-10", [](JoystickPosition* p) { p->buttons = 0x3FF; }, 0x3F | 0x400 | 0x800 | 0x2000 | 0x1000},
        {"button 7", [](JoystickPosition* p) { p->buttons = 1 << 6; }, 0x2000},
        {"button 8", [](JoystickPosition* p) { p->buttons = 1 << 7; }, 0x1000},
        {"left and up", [](JoystickPosition* p) { p->x = 0; p->y = 16383; }, 0x40 | 0x100},
        {"right and down at the threshold", [](JoystickPosition* p) { p->x = 49152; p->y = 65535; }, 0x80 | 0x200},
        {"Z and R", [](JoystickPosition* p) { p->z = 0; p->r = 60000; }, 0x40000 | 0x200000},
        {"U and V count for nothing", [](JoystickPosition* p) { p->u = 0; p->v = 65535; }, 0},
        {"hat up", [](JoystickPosition* p) { p->pointOfView = 0; }, 0x10000},
        {"hat up-right", [](JoystickPosition* p) { p->pointOfView = 4500; }, 0x10000 | 0x8000},
        {"hat right", [](JoystickPosition* p) { p->pointOfView = 9000; }, 0x8000},
        {"hat down", [](JoystickPosition* p) { p->pointOfView = 18000; }, 0x20000},
        {"hat down-left", [](JoystickPosition* p) { p->pointOfView = 22500; }, 0x20000 | 0x4000},
        {"hat left", [](JoystickPosition* p) { p->pointOfView = 27000; }, 0x4000},
        {"hat up-left", [](JoystickPosition* p) { p->pointOfView = 31500; }, 0x4000 | 0x10000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from a fresh centred reading, so nothing set by an earlier row adds bits
        // to this one.
        JoystickPosition p = centredJoystick();
        row.set(&p);
        headless::setJoystick(0, &p);
        EXPECT_EQ(readJoystick(0), row.bits);
        EXPECT_EQ(joystickLastState[0], row.bits);
    }
    // Unplugged: nothing, and the last state says so.
    headless::setJoystick(0, nullptr);
    EXPECT_EQ(readJoystick(0), 0u);
    EXPECT_EQ(joystickLastState[0], 0u);
    // Index 1 is beyond the joystickCount of 1 and reads as nothing.
    EXPECT_EQ(readJoystick(1), 0u);
}

// Just a button that was not down when the wait began ends it. With buttons at 1 throughout, the
// first wait times out; going from 1 to 3 adds the second button, and the wait returns 1 as for a
// click.
TEST_F(Input, NewJoystickButtonEndsAWait) {
    joystickCount = 1;
    for (AxisThresholds& t : joystickThresholds[0]) t = {16384, 49152};
    JoystickPosition p = centredJoystick();
    p.buttons = 1;
    headless::setJoystick(0, &p);
    // Held since the start: no end.
    EXPECT_EQ(waitForInput(20), 0u);
    Script press{headless::now() + 100, [] {
                     JoystickPosition q = centredJoystick();
                     q.buttons = 3;
                     headless::setJoystick(0, &q);
                 },
                 false};
    headless::setDriver(runScript, &press);
    EXPECT_EQ(waitForInput(180), 1u);
    headless::setDriver(nullptr, nullptr);
    headless::setJoystick(0, nullptr);
}

// Feeds a repeat timer at each tick from 0 to the last and lists the ticks where it fired.
std::vector<uint32_t> firings(RepeatTimer* t, uint32_t lastTick, bool (*held)(uint32_t tick)) {
    // The clock moves one millisecond at a time until the next tick is reached, so the timer is
    // asked exactly once at each tick. Ticks are counted from the start of the call, whatever the
    // clock shows.
    std::vector<uint32_t> fired;
    uint32_t base = getTicks();
    for (uint32_t tick = 0; tick <= lastTick; ++tick) {
        while (getTicks() - base < tick) headless::advanceClock(1);
        if (repeatFires(t, held(tick) ? 1 : 0)) fired.push_back(tick);
    }
    return fired;
}

// The timer has mask 1, delay 30 and interval 15. Pressed at tick 10, it fires at once, then at 10
// + 30 = 40, 55 and 70. The next would be 85, but the input is released at 80.
TEST_F(Input, RepeatTimerFiresAtPressAfterTheDelayThenAtTheInterval) {
    RepeatTimer t{1, 30, 15, 0, 0};
    auto heldFromTen = [](uint32_t tick) { return tick >= 10 && tick < 80; };
    EXPECT_EQ(firings(&t, 100, heldFromTen), (std::vector<uint32_t>{10, 40, 55, 70}));
    // Other input bits than the mask are not the timer's.
    RepeatTimer other{1, 30, 15, 0, 0};
    EXPECT_EQ(repeatFires(&other, 2), 0u);
}

// Input already down at the first call must not count as a press. The release from 50 to 59 arms
// the timer, the press at 60 fires, and the delay gives 90; the next, 105, is past the last tick.
TEST_F(Input, RepeatTimerHeldAtFirstUseWaitsForARelease) {
    RepeatTimer t{1, 30, 15, 0, 0};
    auto releasedAtFifty = [](uint32_t tick) { return tick < 50 || tick >= 60; };
    EXPECT_EQ(firings(&t, 100, releasedAtFifty), (std::vector<uint32_t>{60, 90}));
}

TEST_F(Input, RepeatTimerDoesNotBurstAfterAStall) {
    RepeatTimer t{1, 30, 15, 0, 0};
    // A first call with the input up is needed, because a timer that finds it held at first use
    // waits for a release.
    EXPECT_EQ(repeatFires(&t, 0), 0u);
    EXPECT_EQ(repeatFires(&t, 1), 1u);
    // The program stalls for 200 ticks with the input held: one firing, then the interval
    // counts from now.
    headless::advanceClock(200 * 1000 / 60 + 20);
    EXPECT_EQ(repeatFires(&t, 1), 1u);
    EXPECT_EQ(repeatFires(&t, 1), 0u);
    // The next firing is due 15 ticks after the late one, not at a time worked out from the
    // original press: nothing at 14, one at 15.
    uint32_t stalled = getTicks();
    while (getTicks() - stalled < 14) headless::advanceClock(1);
    EXPECT_EQ(repeatFires(&t, 1), 0u);
    while (getTicks() - stalled < 15) headless::advanceClock(1);
    EXPECT_EQ(repeatFires(&t, 1), 1u);
}

}  // namespace

namespace {

// Types a key only after the game has waited a while: getKey must let time pass meanwhile.
void typeLater(void*) {
    // There is no done flag, so from 500 ms on each driver call posts another 'k'; getKey returns
    // with the first.
    if (platform::milliseconds() >= 500) postMessage(WM_CHAR, 'k', 0);
}

// The queue starts empty, so getKey has to wait. If it looped without letting the virtual clock
// run, the driver would never reach 500 ms and the call would not return.
TEST_F(Input, GetKeyWaitsForAKeyWhileTimePasses) {
    headless::setDriver(typeLater, nullptr);
    EXPECT_EQ(getKey(), uint32_t{'k'});
    EXPECT_GE(platform::milliseconds(), 500u);
    headless::setDriver(nullptr, nullptr);
}

}  // namespace

namespace {

// What presses a key number from elsewhere (a pad) must land on that number again.
TEST(KeyPositions, EveryKeyNumberComesBackFromItsPosition) {
    // Covers the key numbers 1 to 127. keyPositionOf must give a scan code and extended flag that
    // keyCodeOf turns back into the same number; two numbers sharing one position would fail here.
    for (uint32_t code = 1; code < 128; ++code) {
        uint32_t scanCode = 0;
        bool extended = false;
        ASSERT_TRUE(keyPositionOf(code, &scanCode, &extended)) << code;
        EXPECT_EQ(keyCodeOf(platform::keyParam(scanCode, extended, false, false, false)), code) << code;
    }
    uint32_t scanCode;
    bool extended;
    // The round trip alone would accept any consistent pairing, so two positions are checked by
    // value. They agree with the table of key messages: 77 extended for 100 and 69 without the
    // flag for 110.
    EXPECT_TRUE(keyPositionOf(100, &scanCode, &extended) && extended && scanCode == 77) << "Right arrow, not F13";
    EXPECT_TRUE(keyPositionOf(110, &scanCode, &extended) && !extended && scanCode == 69) << "Pause";
    // 0 stands for no key and 128 is one past the last number, so both are refused.
    EXPECT_FALSE(keyPositionOf(0, &scanCode, &extended));
    EXPECT_FALSE(keyPositionOf(128, &scanCode, &extended));
}

}  // namespace
