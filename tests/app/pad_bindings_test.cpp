// A pad presses what the player bound each action to.
#include "app/pad_bindings.h"

#include <gtest/gtest.h>

#include "menus/configuration.h"

namespace {

using platform::PadAction;
using platform::PadPress;

TEST(PadBindings, EachActionPressesItsBindingAsItIsNow) {
    struct Case {
        int32_t code;
        PadPress press;
    } cases[] = {
        {257, {1, 0, false}},     // Mouse button #1
        {259, {3, 0, false}},     // Mouse button #3
        {57, {0, 57, false}},     // SPACE
        {48, {0, 48, false}},     // B
        {97, {0, 72, true}},      // UP ARROW
        {107, {0, 29, true}},     // RIGHT CTRL
        {110, {0, 69, false}},    // PAUSE
        {0, {}},                  // no key
        {256, {}},                // neither a key nor a button
        {-1, {}},
    };
    for (const Case& c : cases) {
        for (int action = 0; action < BindingCount; ++action) controlBindings[action] = MouseButton1;
        controlBindings[BreathBinding] = c.code;
        EXPECT_EQ(boundPress(PadAction::Breath), c.press) << c.code;
        EXPECT_EQ(boundPress(PadAction::Trigger), (PadPress{1, 0, false})) << "the others stay as they are";
    }
}

}  // namespace
