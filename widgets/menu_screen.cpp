/*
 * Supplies the shared create, update and close steps of menu screens, whose widget list receives
 * the input and is destroyed on closing.
 */
#include "core/frame_state.h"
#include "core/memory.h"
#include "input/keyboard_mouse.h"
#include "platform/platform.h"
#include "widgets/widgets.h"

void standardMenuUpdate(Screen* screen, uint32_t depth) {
    frameKey = KeyConsumed;
    // Only the screen at depth 0 reads input.
    if (depth != 0) return;
    uint32_t key = getKeyIfAny();
    // Escape acts as 'Q', triggering a button with that hot key.
    if (key == platform::EscapeCharacter) key = 'Q';
    int32_t x = 0, y = 0;
    readMousePosition(&x, &y);
    uint32_t buttons = readMouseButtons();
    dispatchInput(&reinterpret_cast<MenuScreen*>(screen)->widgets, x, y, buttons, key);
}

void standardMenuClose(Screen* screen) { destroyWidgetList(&reinterpret_cast<MenuScreen*>(screen)->widgets); }

MenuScreen* newMenuScreen(uint32_t size, ScreenDraw draw, ScreenUpdate update, ScreenClose close) {
    // The size may exceed MenuScreen for a larger struct that begins with one; the extra fields
    // start zeroed.
    auto* m = static_cast<MenuScreen*>(allocPointerZeroed(size));
    if (!m) return nullptr;
    makeScreen(&m->head);
    m->head.draw = draw;
    m->head.update = update;
    m->head.close = close;
    initWidgetList(&m->widgets);
    return m;
}
