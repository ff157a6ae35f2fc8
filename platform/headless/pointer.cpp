// The headless system pointer and joysticks: state the tests can read and script.
#include "platform/headless/harness.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t MaxJoysticks = 16;

// The initial values double as the reset state, because resetPointer assigns a fresh Pointer.
struct Pointer {
    bool visible = true;
    bool confined = false;
    int x = 0, y = 0;
    int moves = 0;
    uint32_t standard = 0;
    bool joystickPresent[MaxJoysticks] = {};
    platform::JoystickPosition joystick[MaxJoysticks] = {};
};

// Built on first use, so it is ready even for calls made while other files' statics are
// initialised.
Pointer& pointer() {
    static Pointer p;
    return p;
}

// Standard pointers that exist, as on a desktop system.
constexpr uint32_t standardPointers[] = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                                         32644, 32645, 32646, 32648, 32649, 32650, 32651};

}  // namespace

namespace headless {

bool pointerVisible() { return pointer().visible; }
bool pointerConfined() { return pointer().confined; }
int pointerX() { return pointer().x; }
int pointerY() { return pointer().y; }
int pointerMoveCount() { return pointer().moves; }
uint32_t standardPointer() { return pointer().standard; }

void setJoystick(uint32_t n, const platform::JoystickPosition* position) {
    if (n >= MaxJoysticks) return;
    // Null unplugs the joystick; its last position stays stored, but readJoystickPosition stops
    // reporting it.
    pointer().joystickPresent[n] = position != nullptr;
    if (position) pointer().joystick[n] = *position;
}

void resetPointer() { pointer() = Pointer{}; }

}  // namespace headless

namespace platform {

void showPointer(bool visible) { pointer().visible = visible; }

void warpPointer(int x, int y) {
    Pointer& p = pointer();
    p.x = x;
    p.y = y;
    ++p.moves;
    // The move is also queued, so code that follows the pointer through messages alone learns of
    // the new place.
    postMessage(WM_MOUSEMOVE, 0, pointParam(x, y));
}

void confinePointer(bool confined) { pointer().confined = confined; }

// An id outside the list returns false and leaves the earlier selection in place.
bool selectStandardPointer(uint32_t id) {
    for (uint32_t s : standardPointers) {
        if (s != id) continue;
        pointer().standard = id;
        return true;
    }
    return false;
}

bool readJoystickPosition(uint32_t n, JoystickPosition* position) {
    // The range test comes first to keep n inside the arrays, 15 being the last valid number. On
    // false the caller's position is left unwritten.
    if (n >= MaxJoysticks || !pointer().joystickPresent[n]) return false;
    *position = pointer().joystick[n];
    return true;
}

}  // namespace platform
