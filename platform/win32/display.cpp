// The Win32 display's window: its place, size and frame. Full screen is a bare window over
// the whole monitor, without a change of video mode; the frame is scaled into it.
#include "platform/win32/win32_internal.h"

namespace platform {

namespace {

// Both styles carry WS_VISIBLE because setStyle replaces the whole style word, not single bits.
constexpr DWORD BareStyle = WS_POPUP | WS_VISIBLE | WS_SYSMENU;
constexpr DWORD FramedStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;

DWORD style(HWND w) { return static_cast<DWORD>(GetWindowLongPtrA(w, GWL_STYLE)); }
DWORD extendedStyle(HWND w) { return static_cast<DWORD>(GetWindowLongPtrA(w, GWL_EXSTYLE)); }

// A window that lies on no monitor gets the primary one. The size field must be filled in before
// the call, or the query fails.
MONITORINFO monitorOf(HWND w) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoA(MonitorFromWindow(w, MONITOR_DEFAULTTOPRIMARY), &info);
    return info;
}

void setStyle(HWND w, DWORD newStyle) {
    if (style(w) == newStyle) return;
    SetWindowLongPtrA(w, GWL_STYLE, newStyle);
    // Windows caches the frame's measurements, so a new style takes effect only with
    // SWP_FRAMECHANGED; the other flags leave place, size, stacking and activation alone.
    SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

namespace backend {

// With false nothing changes: the window keeps its present style and place.
void coverDesktop(bool fullScreen) {
    HWND w = win32::mainWindow();
    if (!w || !fullScreen) return;
    // Restoring comes first, since it moves the window back to its normal place and would undo the
    // covering.
    if (IsZoomed(w) || IsIconic(w)) ShowWindow(w, SW_RESTORE);
    setStyle(w, BareStyle);
    // Monitor edges are desktop coordinates and may be negative: left -1920 and right 0 give a
    // width of 1920.
    const RECT m = monitorOf(w).rcMonitor;
    SetWindowPos(w, HWND_TOP, m.left, m.top, m.right - m.left, m.bottom - m.top, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
}

}  // namespace backend

WindowRect windowRect() {
    RECT r{};
    if (HWND w = win32::mainWindow()) GetWindowRect(w, &r);
    return WindowRect{r.left, r.top, r.right, r.bottom};
}

void setWindowFramed(bool framed) {
    if (HWND w = win32::mainWindow()) setStyle(w, framed ? FramedStyle : BareStyle);
}

// The result follows the window's present style, so set the frame before asking. With 8-pixel side
// borders, a width of 640 becomes -8 to 648, thus 656. Without a window the size comes back
// unchanged.
void outerWindowSize(uint32_t width, uint32_t height, uint32_t* outerWidth, uint32_t* outerHeight) {
    RECT r{0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
    if (HWND w = win32::mainWindow()) AdjustWindowRectEx(&r, style(w), FALSE, extendedStyle(w));
    *outerWidth = static_cast<uint32_t>(r.right - r.left);
    *outerHeight = static_cast<uint32_t>(r.bottom - r.top);
}

void setWindowClientSize(uint32_t width, uint32_t height) {
    HWND w = win32::mainWindow();
    if (!w) return;
    if (IsZoomed(w)) ShowWindow(w, SW_RESTORE);
    uint32_t outerWidth, outerHeight;
    outerWindowSize(width, height, &outerWidth, &outerHeight);
    SetWindowPos(w, nullptr, 0, 0, static_cast<int>(outerWidth), static_cast<int>(outerHeight), SWP_NOMOVE | SWP_NOZORDER);
}

void setWindowPosition(int32_t left, int32_t top) {
    if (HWND w = win32::mainWindow()) SetWindowPos(w, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

WindowRect workArea() {
    HWND w = win32::mainWindow();
    // Without a window this is the primary screen's full size, taskbar included.
    RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (w) r = monitorOf(w).rcWork;
    return WindowRect{r.left, r.top, r.right, r.bottom};
}

void clientOrigin(int32_t* x, int32_t* y) {
    POINT p{0, 0};
    if (HWND w = win32::mainWindow()) ClientToScreen(w, &p);
    *x = p.x;
    *y = p.y;
}

}  // namespace platform
