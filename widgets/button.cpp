/*
 * Turns pointer position, mouse button and key into events for one button. initButton installs
 * buttonInput as the widget's handler; each call updates the hover state, then the press state,
 * and drawButton picks the image from both. A mouse click needs a press that began over the
 * button, remembered in armed, and a release over it; a release elsewhere reports Cancelled.
 */
#include "core/memory.h"
#include "graphics/shapes.h"
#include "widgets/widgets.h"

namespace {

bool over(const Button* b) { return b->hover == Inside || b->hover == Entered; }

uint32_t report(Button* b, uint32_t event) {
    if (b->callback) b->callback(event);
    return event;
}

// Entered and Left last one call: a pointer that stays inside gives Entered, then Inside; one that
// stays outside gives Left, then Outside.
void updateHover(Button* b, int32_t x, int32_t y) {
    const Rect& r = b->head.bounds;
    bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    if (inside)
        b->hover = (b->hover == Outside || b->hover == Left) ? Entered : Inside;
    else
        b->hover = (b->hover == Inside || b->hover == Entered) ? Left : Outside;
}

}  // namespace

void initButton(Button* button, Shape* normal, Shape* highlighted, Shape* pressed, int32_t x, int32_t y,
                uint32_t hotKey, ButtonCallback callback) {
    button->head.handleInput = buttonInput;
    button->callback = callback;
    button->hover = button->previous = Outside;
    button->x = x;
    button->y = y;
    button->normal = normal;
    button->highlighted = highlighted;
    button->pressed = pressed;
    button->showPressed = button->armed = 0;
    // A press already held when the button appears never counts.
    button->lastButton = 1;
    button->hotKey = hotKey;
    Rect r{0, 0, 0, 0};
    // The first image present sets the clickable area, moved by x and y: shape bounds 0 to 50
    // across at x 100 become 100 to 150, right edge excluded.
    if (Shape* first = normal ? normal : highlighted ? highlighted : pressed) getShapeBounds(first, &r);
    button->head.bounds = Rect{r.left + x, r.top + y, r.right + x, r.bottom + y};
}

uint32_t buttonInput(Widget* widget, int32_t x, int32_t y, uint32_t buttons, uint32_t key) {
    auto* b = reinterpret_cast<Button*>(widget);
    updateHover(b, x, y);
    uint32_t down = buttons & 1;
    // Only a change of the mouse button starts or ends a press.
    if (down != b->lastButton) {
        if (down) {
            if (over(b)) {
                b->armed = 1;
                b->showPressed = 1;
                b->previous = b->hover;
            } else {
                // A press begun outside stays unarmed, so dragging it onto the button does
                // nothing.
                b->armed = 0;
            }
        } else if (b->armed) {
            b->armed = 0;
            b->showPressed = 0;
            b->previous = b->hover;
            b->lastButton = 0;
            // The callback may close the screen and free this button: nothing is touched after.
            return report(b, over(b) ? Clicked : Cancelled);
        }
    }
    b->lastButton = down;
    // While armed, dragging off shows the button released and dragging back shows it pressed
    // again.
    if (b->hover != b->previous && b->armed) {
        b->showPressed = down && over(b);
        b->previous = b->hover;
    }
    if (key != 0) {
        // Clearing bit 0x20 turns 'q' (0x71) into 'Q' (0x51), so a letter hot key must be stored
        // in upper case.
        if (key >= 'a' && key <= 'z') key &= ~0x20u;
        if (key == b->hotKey) {
            b->showPressed = 0;
            b->hover = b->previous = Inside;
            b->lastButton = 1;
            b->armed = 1;
            return report(b, Clicked);
        }
    }
    if (b->armed && down && over(b)) return report(b, Held);
    // Hover and Idle reach the callback only; the caller gets 0.
    report(b, over(b) ? Hover : Idle);
    return 0;
}

void drawButton(Button* button) {
    // A state whose image is null draws nothing; no other image stands in.
    Shape* image = button->showPressed                                     ? button->pressed
                   : (button->hover == Inside || button->hover == Entered) ? button->highlighted
                                                                           : button->normal;
    if (image) drawShape(image, button->x, button->y);
}
