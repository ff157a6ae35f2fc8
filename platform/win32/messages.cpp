// Win32 messages in the engine's terms. Keyboard messages come as Windows makes them (their
// virtual keys and scan codes are the engine's own); mouse messages come in frame pixels,
// whatever the window's scale.
#include "platform/win32/win32_internal.h"

namespace platform::win32 {

namespace {

// The messages the engine's window procedure and pump know.
bool engineKnows(UINT message) {
    switch (message) {
        case WM_DESTROY:
        case WM_MOVE:
        case WM_SIZE:
        case WM_ACTIVATE:
        case WM_PAINT:
        case WM_CLOSE:
        case WM_QUIT:
        case WM_ACTIVATEAPP:
        case WM_SETCURSOR:
        case WM_NCMOUSEMOVE:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR:
        case WM_QUERYNEWPALETTE:
        case WM_USER:
            return true;
        default:
            return isClientMouseMessage(message);
    }
}

bool isPress(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            return true;
        default:
            return false;
    }
}

int clamp(int v, int limit) { return v < 0 ? 0 : v >= limit ? limit - 1 : v; }

}  // namespace

bool isClientMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK; }

Viewport frameViewportInClient() {
    RECT client{};
    HWND w = mainWindow();
    if (w) GetClientRect(w, &client);
    int width, height;
    frameSize(&width, &height);
    return frameViewport(client.right, client.bottom, width, height);
}

bool toEngineMessage(UINT message, WPARAM wParam, LPARAM lParam, Message* out) {
    if (!engineKnows(message)) return false;
    *out = Message{message, wParam, lParam};
    if (!isClientMouseMessage(message)) return true;
    // Client positions are signed 16-bit values: a captured pointer may be left of the window.
    const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
    int width, height, fx, fy;
    frameSize(&width, &height);
    const bool inside = outputToFrame(frameViewportInClient(), width, height, x, y, &fx, &fy);
    out->lParam = pointParam(clamp(fx, width), clamp(fy, height));
    if (inside) return true;
    // The bars around the frame are the window's frame as far as the game knows: the
    // system pointer shows there, and a press there is not the game's. A release always
    // is, so that a drag ending in the bars leaves no button held.
    if (message == WM_MOUSEMOVE) {
        out->message = WM_NCMOUSEMOVE;
        out->wParam = HTCLIENT;
        return true;
    }
    return !isPress(message);
}

void followMouseCapture(UINT message, WPARAM wParam) {
    if (!isClientMouseMessage(message) || message == WM_MOUSEMOVE) return;
    const bool anyHeld = wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON);
    if (anyHeld && GetCapture() != mainWindow())
        SetCapture(mainWindow());
    else if (!anyHeld && GetCapture() == mainWindow())
        ReleaseCapture();
}

}  // namespace platform::win32
