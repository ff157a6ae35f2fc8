/*
 * Answers whether a control is held or was pressed, whether it is bound to a mouse button or a
 * key, and measures mouse travel. controlHeld reads the present state, while controlPressed clears
 * the latch it reads, so one press answers one caller. A code that is neither button nor key reads
 * as 0.
 */
#include "input/keyboard_mouse.h"
#include "game/shooter.h"

namespace {

bool isMouseButton(int32_t code) { return code >= MouseButton1 && code <= MouseButton3; }
uint32_t mouseBit(int32_t code) { return 1u << (code - MouseButton1); }
bool isKey(int32_t code) { return code >= 0 && code < static_cast<int32_t>(KeyCodeCount); }

}  // namespace

uint32_t controlHeld(BindingIndex control) {
    int32_t code = controlBindings[control];
    if (isMouseButton(code)) return (readMouseButtons() & mouseBit(code)) != 0;
    if (isKey(code)) return (keyStates[code] & KeyHeld) != 0;
    return 0;
}

uint32_t controlPressed(BindingIndex control) {
    int32_t code = controlBindings[control];
    if (isMouseButton(code)) {
        uint32_t bit = mouseBit(code);
        uint32_t pressed = (clickLatch & bit) != 0;
        // Only this button's bit goes; clicks of the others wait for their own controls.
        clickLatch &= ~bit;
        return pressed;
    }
    if (isKey(code)) {
        uint32_t pressed = (keyStates[code] & KeyHit) != 0;
        keyStates[code] &= static_cast<uint8_t>(~KeyHit);
        return pressed;
    }
    return 0;
}

void readMouseDelta(int32_t* dx, int32_t* dy) {
    int32_t x = 0, y = 0;
    readMousePosition(&x, &y);
    *dx = x - ScreenWidth / 2;
    *dy = y - ScreenHeight / 2;
    // Back to the centre, so that the next reading again measures only new movement.
    setMousePosition(ScreenWidth / 2, ScreenHeight / 2);
}
