#include "input/keyboard_mouse.h"

#include <cstring>

#include "core/frame_state.h"
#include "core/poll.h"
#include "graphics/display.h"
#include "graphics/screen_geometry.h"
#include "input/key_codes.h"
#include "platform/platform.h"

uint8_t keyStates[KeyCodeCount];
KeyQueue keyQueue;
int32_t mouseX;
int32_t mouseY;
uint32_t mouseButtonState;
uint32_t clickLatch;
uint32_t buttonPressCount;

namespace {

bool pumpRunning = false;

// A full queue keeps its 63 codes: the new one lands in the free slot and is overwritten
// by the next.
void queueCode(uint32_t code) {
    code &= 0xFF;
    if (code == 0) return;
    keyQueue.codes[keyQueue.writeIndex] = static_cast<uint8_t>(code);
    uint32_t next = (keyQueue.writeIndex + 1) % KeyQueueSize;
    if (next != keyQueue.readIndex) keyQueue.writeIndex = next;
}

void pressButton(uint32_t button) {
    mouseButtonState |= button;
    clickLatch |= button;
    ++buttonPressCount;
}

void releaseButton(uint32_t button) { mouseButtonState &= ~button; }

// Updates the input state; false when the message must not reach the window procedure.
bool gather(const platform::Message& m) {
    using namespace platform;
    switch (m.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            queueCode(charCodeOfVirtualKey(m.wParam));
            keyStates[keyCodeOf(m.lParam)] |= KeyHeld | KeyHit;
            // Alt and F10 would open the system menu.
            return !(m.message == WM_SYSKEYDOWN &&
                     (m.wParam == VK_MENU || m.wParam == functionKey(10)));
        case WM_KEYUP:
        case WM_SYSKEYUP:
            keyStates[keyCodeOf(m.lParam)] &= static_cast<uint8_t>(~KeyHeld);
            break;
        case WM_CHAR:
        case WM_SYSCHAR:
            queueCode(static_cast<uint32_t>(m.wParam));
            break;
        case WM_MOUSEMOVE: {
            uint32_t point = static_cast<uint32_t>(m.lParam);
            mouseX = static_cast<int32_t>(point & 0xFFFF);
            mouseY = static_cast<int32_t>(point >> 16);
            break;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: pressButton(LeftButton); break;
        case WM_LBUTTONUP: releaseButton(LeftButton); break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: pressButton(RightButton); break;
        case WM_RBUTTONUP: releaseButton(RightButton); break;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK: pressButton(MiddleButton); break;
        case WM_MBUTTONUP: releaseButton(MiddleButton); break;
        default: break;
    }
    return true;
}

}  // namespace

void pumpMessages() {
    if (inFrame || pumpRunning || frameIsLocked()) return;
    pumpRunning = true;
    platform::Message m;
    // Character messages need no translation step: the backend posts them itself, right
    // after the key-down that typed them.
    while (platform::peekMessage(&m))
        if (gather(m)) platform::dispatchMessage(m);
    pumpRunning = false;
}

uint32_t peekKey() {
    if (keyQueue.readIndex == keyQueue.writeIndex) return 0;
    return keyQueue.codes[keyQueue.readIndex];
}

uint32_t getKey() {
    // Sleeps in the message wait between polls rather than spinning until a key comes.
    while (poll() == 0) platform::waitMessage();
    uint32_t code = keyQueue.codes[keyQueue.readIndex];
    keyQueue.readIndex = (keyQueue.readIndex + 1) % KeyQueueSize;
    return code;
}

uint32_t getKeyIfAny() { return poll() ? getKey() : 0; }

void flushInput() {
    while (poll()) getKey();
    std::memset(keyStates, 0, sizeof keyStates);
    clickLatch = 0;
}

void initInput() {
    std::memset(keyStates, 0, sizeof keyStates);
    keyQueue.readIndex = keyQueue.writeIndex = 0;
    clickLatch = 0;
}

uint32_t readMouseButtons() {
    pumpMessages();
    return mouseButtonState;
}

void readMousePosition(int32_t* x, int32_t* y) {
    pumpMessages();
    if (x) *x = mouseX;
    if (y) *y = mouseY;
}

void setMousePosition(int32_t x, int32_t y) {
    mouseX = x;
    mouseY = y;
    platform::warpPointer(x, y);
}

uint32_t pointInRect(const Rect* rect, int32_t x, int32_t y) { return rect->contains(x, y); }
