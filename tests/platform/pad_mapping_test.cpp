// A game pad's readings into pointer moves and presses, as plain arithmetic.
#include "platform/sdl/pad_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace platform {

// How a failing check shows an event.
void PrintTo(const PadEvent& e, std::ostream* out) {
    // A move carries distances and no press, so it is printed on its own.
    if (e.kind == PadEvent::Kind::Move) {
        *out << "move " << e.dx << "," << e.dy;
        return;
    }
    *out << (e.kind == PadEvent::Kind::Press ? "press " : "release ");
    // Mouse button 0 means that the press is a key, given by its scan code.
    if (e.press.mouseButton)
        *out << "mouse button " << e.press.mouseButton;
    else
        *out << "scan code " << int(e.press.scanCode) << (e.press.extended ? " extended" : "");
}

}  // namespace platform

namespace {

using platform::PadAction;
using platform::PadEvent;
using platform::PadMapping;
using platform::PadPress;
using platform::PadReading;
using Kind = PadEvent::Kind;

// The fields are the mouse button, the scan code and whether the code is extended.
constexpr PadPress LeftMouse{1, 0, false}, RightMouse{2, 0, false};
constexpr PadPress Space{0, 0x39, false}, KeyB{0, 0x30, false}, KeyF{0, 0x21, false};
// Scan code 0x48 alone is the 8 on the number pad; the extended mark makes it the Up arrow.
constexpr PadPress Return{0, 0x1C, false}, Escape{0, 0x01, false}, Up{0, 0x48, true};

// The bindings a test gives, changeable in the middle of a test.
PadPress bound[5] = {LeftMouse, Space, RightMouse, KeyF, KeyB};
// The action's number is the index, so the list has to keep the order Trigger, SwitchAim, Reload,
// FireRate, Breath.
PadPress boundPress(PadAction a) { return bound[static_cast<int>(a)]; }

// Sets one bit for each button number; sticks and triggers stay at rest.
PadReading buttons(std::initializer_list<uint32_t> down) {
    PadReading r;
    for (uint32_t b : down) r.buttons |= 1u << b;
    return r;
}
PadReading triggers(int32_t left, int32_t right) {
    PadReading r;
    r.leftTrigger = left;
    r.rightTrigger = right;
    return r;
}
PadEvent press(PadPress p) { return {Kind::Press, p}; }
PadEvent release(PadPress p) { return {Kind::Release, p}; }

// Keeps one mapping for the length of a test, since what a reading yields depends on what earlier
// readings left held.
class PadMappingTest : public ::testing::Test {
protected:
    PadMapping pad;
    void SetUp() override {
        // Tests rebind actions in this global list, so it is put back before each one.
        bound[0] = LeftMouse, bound[1] = Space, bound[2] = RightMouse, bound[3] = KeyF, bound[4] = KeyB;
    }
    std::vector<PadEvent> read(const PadReading& r, uint32_t ms = 16) { return pad.update(r, ms, boundPress); }
};

TEST_F(PadMappingTest, EachControlPressesItsBindingOrItsKey) {
    using namespace platform;
    struct Case {
        const char* control;
        PadReading reading;
        PadPress pressed;
    } cases[] = {
        {"right trigger: Trigger", triggers(0, 32767), LeftMouse},
        {"left trigger: SwitchAim", triggers(32767, 0), Space},
        {"right shoulder: Reload", buttons({PadRightShoulder}), RightMouse},
        {"X: Reload", buttons({PadX}), RightMouse},
        {"left shoulder: Breath", buttons({PadLeftShoulder}), KeyB},
        {"Y: FireRate", buttons({PadY}), KeyF},
        {"A: Return", buttons({PadA}), Return},
        {"Start: Return", buttons({PadStart}), Return},
        {"B: Escape", buttons({PadB}), Escape},
        {"Back: Escape", buttons({PadBack}), Escape},
        {"up on the pad's arrows: the Up key", buttons({PadUp}), Up},
    };
    for (const Case& c : cases) {
        // A new mapping for each control, so that nothing held in one case can affect the next.
        PadMapping fresh;
        EXPECT_EQ(fresh.update(c.reading, 16, boundPress), std::vector<PadEvent>{press(c.pressed)}) << c.control;
        // The same reading again yields nothing: events come from changes, not from the state.
        EXPECT_EQ(fresh.update(c.reading, 16, boundPress), std::vector<PadEvent>{}) << c.control << ": held";
        EXPECT_EQ(fresh.update(PadReading{}, 16, boundPress), std::vector<PadEvent>{release(c.pressed)}) << c.control;
    }
    EXPECT_EQ(read(buttons({PadGuide, PadLeftStick, PadRightStick})), std::vector<PadEvent>{}) << "buttons of no use";
}

TEST_F(PadMappingTest, TriggersTakeHalfTheirTravelAndLetGoBelowAQuarter) {
    const std::vector<PadEvent> none;
    // A pull starts at 16385 and ends by 8191, and readings between leave things as they are. That
    // is why 9000 counts as held after a pull and as not held after letting go; a finger resting
    // near one limit does not fire again and again.
    EXPECT_EQ(read(triggers(0, 16384)), none);
    EXPECT_EQ(read(triggers(0, 16385)), std::vector<PadEvent>{press(LeftMouse)});
    EXPECT_EQ(read(triggers(0, 9000)), none) << "a trigger easing off is still pulled";
    EXPECT_EQ(read(triggers(0, 8191)), std::vector<PadEvent>{release(LeftMouse)});
    EXPECT_EQ(read(triggers(0, 9000)), none) << "and needs half its travel again";
}

TEST_F(PadMappingTest, WhatWasPressedIsWhatIsReleased) {
    using namespace platform;
    EXPECT_EQ(read(triggers(0, 32767)), std::vector<PadEvent>{press(LeftMouse)});
    bound[0] = Space;  // rebound in the options while the trigger is held
    // The release names the left button although the action now means Space. Following the new
    // binding would leave the mouse button down for good.
    EXPECT_EQ(read(PadReading{}), std::vector<PadEvent>{release(LeftMouse)});
    EXPECT_EQ(read(triggers(0, 32767)), std::vector<PadEvent>{press(Space)});
    EXPECT_EQ(read(PadReading{}), std::vector<PadEvent>{release(Space)});

    // Two controls on one input press it once and let go when both do.
    EXPECT_EQ(read(buttons({PadX})), std::vector<PadEvent>{press(RightMouse)});
    // The second control finds the input already down. Letting go of X alone changes nothing
    // either, because the shoulder still holds it.
    EXPECT_EQ(read(buttons({PadX, PadRightShoulder})), std::vector<PadEvent>{});
    EXPECT_EQ(read(buttons({PadRightShoulder})), std::vector<PadEvent>{});
    EXPECT_EQ(read(PadReading{}), std::vector<PadEvent>{release(RightMouse)});

    // An action bound to nothing presses nothing; releases come before presses.
    bound[4] = PadPress{};
    // The shoulder's empty binding gives no event, neither here nor when it is let go in the next
    // reading.
    EXPECT_EQ(read(buttons({PadLeftShoulder, PadA})), std::vector<PadEvent>{press(Return)});
    EXPECT_EQ(read(buttons({PadB})), (std::vector<PadEvent>{release(Return), press(Escape)}));
    // Empties the list of what is held, so a second call has nothing left to release.
    EXPECT_EQ(pad.releaseAll(), std::vector<PadEvent>{release(Escape)});
    EXPECT_EQ(pad.releaseAll(), std::vector<PadEvent>{});
}

TEST_F(PadMappingTest, TheSticksMoveThePointerAsAMouseWould) {
    // Adds up the moves of a number of equal steps. Any press or release among them is a failure.
    auto total = [this](PadReading r, int steps, uint32_t ms) {
        int dx = 0, dy = 0;
        for (int i = 0; i < steps; ++i)
            for (const PadEvent& e : read(r, ms)) {
                EXPECT_EQ(e.kind, Kind::Move);
                dx += e.dx;
                dy += e.dy;
            }
        return std::pair{dx, dy};
    };
    PadReading r;
    r.leftX = 32767;
    EXPECT_EQ(total(r, 50, 20), (std::pair{800, 0})) << "a second all the way right, at 50 frames";
    // Each step is worth 0.8 of a pixel. Rounding every step by itself would give 0 or 1000, so
    // the remainder has to be carried on.
    EXPECT_EQ(total(r, 1000, 1), (std::pair{800, 0})) << "a second in steps of a millisecond: the fractions add up";
    // The 5000 ms count as 100, and 800 * 0.1 is 80.
    EXPECT_EQ(total(r, 1, 5000), (std::pair{80, 0})) << "a stall moves no more than a tenth of a second";
    // The edge itself still belongs to the dead zone.
    r.leftX = -platform::PadDeadZone;
    r.leftY = 0;
    EXPECT_EQ(total(r, 60, 16), (std::pair{0, 0})) << "the dead zone";
    r.leftX = 0;
    // Midway between the dead zone's edge and full travel is 0.5, and the speed goes with its
    // square: 0.5 * 0.5 * 800 is 200 in the one second of 100 steps.
    r.leftY = (32767 + platform::PadDeadZone) / 2;
    const auto [halfX, halfY] = total(r, 100, 10);
    EXPECT_EQ(halfX, 0);
    EXPECT_NEAR(halfY, 200, 1) << "half the travel beyond the dead zone: a quarter of the speed";
    r.leftY = 0;
    r.rightX = -32767;
    r.rightY = -32767;
    const auto [fineX, fineY] = total(r, 100, 10);
    EXPECT_NEAR(fineX, fineY, 1) << "diagonal";
    // Both axes are at full travel, yet the length of the move stays at 800 / 3, about 267, or
    // some 189 along each axis. Taking the axes separately would make the diagonal about 1.4 times
    // as fast.
    EXPECT_NEAR(std::hypot(fineX, fineY), 800.0 / 3, 2) << "the right stick at a third of the speed";
}

}  // namespace
