/*
 * Turns key presses and releases into the window messages Windows sends for them. altHeld carries
 * Alt's state from one postKey call to the next, so a script must release Alt to get ordinary key
 * messages again.
 */
#include "tools/replay/posted_input.h"

#include "platform/platform.h"

namespace {
bool altHeld = false;
}  // namespace

void postKey(const ReplayKey& k, bool down) {
    using namespace platform;
    // Set first, so that Alt's own press counts as held; its release still goes out as
    // WM_SYSKEYUP, because of the second test below.
    if (k.virtualKey == VK_MENU) altHeld = down;
    bool system = altHeld || k.virtualKey == VK_MENU;
    uint32_t message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    postMessage(message, k.virtualKey, keyParam(k.scanCode, k.extended, altHeld, !down, !down));
    if (down && k.typed)
        postMessage(system ? WM_SYSCHAR : WM_CHAR, static_cast<uint8_t>(k.typed),
                    keyParam(k.scanCode, k.extended, altHeld, false, false));
}

uint32_t mouseButtonMessage(uint32_t bit, bool down) {
    using namespace platform;
    switch (bit) {
        case 1: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        case 2: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        default: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
}
