// The system pointer over the window: visibility, standard shapes, warping and
// confinement, in frame pixels. A confined pointer is held only while the window is in the
// foreground, so switching to another program frees it.
#include "platform/win32/win32_internal.h"

namespace platform {

namespace {

bool confined = false;
HCURSOR selected = nullptr;

// The frame's rectangle on the screen.
RECT frameOnScreen() {
    const Viewport v = win32::frameViewportInClient();
    POINT origin{0, 0};
    ClientToScreen(win32::mainWindow(), &origin);
    return RECT{origin.x + v.x, origin.y + v.y, origin.x + v.x + v.w, origin.y + v.y + v.h};
}

}  // namespace

void win32::refreshPointerConfinement() {
    HWND w = mainWindow();
    if (!w) return;
    if (confined && isForegroundWindow()) {
        const RECT r = frameOnScreen();
        ClipCursor(&r);
    } else {
        ClipCursor(nullptr);
    }
}

void win32::restorePointerShape() { SetCursor(selected ? selected : LoadCursorA(nullptr, MAKEINTRESOURCEA(32512))); }

// The system keeps a count of shows and hides: it is brought to where the pointer shows
// exactly when asked.
void showPointer(bool visible) {
    int count = ShowCursor(visible);
    while (visible ? count < 0 : count >= 0) count = ShowCursor(visible);
}

void warpPointer(int x, int y) {
    HWND w = win32::mainWindow();
    if (!w) return;
    int width, height;
    win32::frameSize(&width, &height);
    const Viewport v = win32::frameViewportInClient();
    // The middle of the frame pixel, so that the move maps back to the same pixel.
    POINT p{v.x + static_cast<LONG>((2 * int64_t{x} + 1) * v.w / (2 * width)),
            v.y + static_cast<LONG>((2 * int64_t{y} + 1) * v.h / (2 * height))};
    ClientToScreen(w, &p);
    SetCursorPos(p.x, p.y);
}

void confinePointer(bool confine) {
    confined = confine;
    win32::refreshPointerConfinement();
}

bool selectStandardPointer(uint32_t id) {
    HCURSOR pointer = LoadCursorA(nullptr, MAKEINTRESOURCEA(id));
    if (!pointer) return false;
    selected = pointer;
    SetCursor(pointer);
    return true;
}

}  // namespace platform
