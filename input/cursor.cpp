/*
 * Keeps a drawn cursor and the system pointer in step. Showing and hiding move a count, then
 * choose the system pointer's visibility from the count, the mode and whether a shape is set.
 * Forcing, refreshing and mode changes all work through those two calls, while drawCursor only
 * reads the count and the shape.
 */
#include "input/cursor.h"

#include "core/exit_handlers.h"
#include "graphics/shapes.h"
#include "input/keyboard_mouse.h"
#include "platform/platform.h"

uint32_t cursorEnabled;
Shape* cursorShape;
int32_t cursorShowCount;
uint32_t systemCursorMode;
uint8_t systemPointerShown = 1;
uint32_t currentSystemCursor;

namespace {

bool confinementHandlerAdded = false;

void releaseConfinement() { platform::confinePointer(false); }

void setSystemCursorMode(uint32_t on) {
    if (!cursorEnabled) return;
    systemCursorMode = on;
    refreshCursor();
}

}  // namespace

void initCursor(int32_t, int32_t) {
    cursorEnabled = 1;
    // The frame is the area given; the confinement holds until the program ends.
    platform::confinePointer(true);
    // A repeated initCursor must not add the exit handler twice.
    if (!confinementHandlerAdded) {
        confinementHandlerAdded = true;
        addExitHandler(releaseConfinement);
    }
    systemCursorMode = 0;
    // From 1, hideCursor brings the count to 0 and, with the mode already cleared, hides the
    // system pointer.
    cursorShowCount = 1;
    hideCursor();
}

void setCursorShape(Shape* shape) { cursorShape = shape; }
void clearCursorShape() { cursorShape = nullptr; }

void getCursorShape(Shape** out) {
    if (out) *out = cursorShape;
}

void showCursor() {
    if (!cursorEnabled) return;
    // A count still at 0 or below means that other hides are outstanding, so nothing changes yet.
    if (++cursorShowCount <= 0) return;
    // Without a shape there is nothing to draw, so the system pointer stands in.
    if (!systemCursorMode && cursorShape)
        hideSystemPointer();
    else
        showSystemPointer();
}

void hideCursor() {
    if (!cursorEnabled) return;
    if (--cursorShowCount > 0) return;
    if (systemCursorMode)
        showSystemPointer();
    else
        hideSystemPointer();
}

void forceShowCursor() {
    if (!cursorEnabled || cursorShowCount > 0) return;
    // Whatever the depth of hiding, one show now suffices: -3 becomes 0, then 1.
    cursorShowCount = 0;
    showCursor();
}

void forceHideCursor() {
    if (!cursorEnabled || cursorShowCount < 1) return;
    cursorShowCount = 1;
    hideCursor();
}

void drawCursor() {
    if (!cursorEnabled) return;
    // Inside a frame this reads the position the last pump left.
    int32_t x, y;
    readMousePosition(&x, &y);
    if (cursorShowCount > 0 && cursorShape) drawShape(cursorShape, x, y);
}

// The pair cancels out in the count, and its order makes the second call the one that applies the
// visibility. From 2, hiding gives 1 and does nothing more, then showing gives 2 and applies; from
// -1 the reverse order ends in a hide that applies.
void refreshCursor() {
    if (cursorShowCount > 0) {
        hideCursor();
        showCursor();
    } else {
        showCursor();
        hideCursor();
    }
}

void enterSystemCursorMode() { setSystemCursorMode(1); }
void leaveSystemCursorMode() { setSystemCursorMode(0); }

// The flag keeps repeated calls from piling up on the system's own visibility.
void showSystemPointer() {
    if (!cursorEnabled || systemPointerShown) return;
    systemPointerShown = 1;
    platform::showPointer(true);
}

void hideSystemPointer() {
    if (!cursorEnabled || !systemPointerShown) return;
    systemPointerShown = 0;
    platform::showPointer(false);
}

void setSystemCursor(uint32_t id) {
    if (!cursorEnabled || id == currentSystemCursor) return;
    // A refused identifier is not recorded, so a later request for it tries again.
    if (platform::selectStandardPointer(id)) currentSystemCursor = id;
}

void revealSystemArrow() {
    if (!cursorEnabled) return;
    setSystemCursor(ArrowCursor);
    // Clearing the flag gets past the early return in showSystemPointer, so the platform call is
    // made.
    systemPointerShown = 0;
    showSystemPointer();
}
