#include "core/ticks.h"
#include "input/joystick.h"
#include "input/keyboard_mouse.h"

namespace {

// Joystick buttons in the new reading that were up in the old one.
uint32_t newlyDown(uint32_t before, uint32_t now) { return now & ~before; }

}  // namespace

uint32_t waitForInput(uint32_t timeout) {
    uint32_t start = getTicks();
    lastWaitTicks = start;
    readMouseButtons();
    uint32_t presses = buttonPressCount;
    uint32_t joystick = readJoystick(0);
    uint32_t joystickNow = readJoystick(0);
    if (newlyDown(joystick, joystickNow) & JoystickButtons) return 1;
    joystick = joystickNow;
    for (;;) {
        // Only a new press ends the wait, a button held since the start does not; presses
        // are counted so that a click whose release came in the same pump counts too.
        readMouseButtons();
        if (buttonPressCount != presses) return 1;
        if (uint32_t key = getKeyIfAny()) return key;
        waitTicks(1);
        if (timeout != 0 && lastWaitTicks - start >= timeout) return 0;
        joystickNow = readJoystick(0);
        if (newlyDown(joystick, joystickNow) & JoystickButtons) return 1;
        joystick = joystickNow;
    }
}
