// The game's one window and its messages. The class's window procedure hands the engine's
// procedure the messages it knows, in the engine's terms; what the engine leaves to the
// system goes to the system's default procedure with the message's own parameters.
#include "platform/win32/win32_internal.h"

namespace platform {

namespace {

constexpr WORD ProgramIcon = 101;

HWND window = nullptr;
DWORD mainThread = 0;
WindowProcedure classProcedure = nullptr;

// The message being handled now, for default processing: its parameters as Windows gave
// them, which the engine may have seen converted.
struct RawMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
RawMessage handling{};

// The message peekMessage handed out last, and what the engine saw of it.
MSG peeked{};
Message peekedAsEngine{};

intptr_t toEngine(const Message& m) { return classProcedure ? classProcedure(m.message, m.wParam, m.lParam) : defaultWindowProc(m); }

LRESULT handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            // The paint covers the whole client area.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            win32::repaint(dc);
            toEngine(Message{WM_PAINT, wParam, lParam});
            EndPaint(hwnd, &paint);
            return 0;
        }
        case WM_SETCURSOR:
            // Over the borders and the caption the system shows its own pointers.
            if (LOWORD(lParam) != HTCLIENT) break;
            win32::restorePointerShape();
            return toEngine(Message{WM_SETCURSOR, wParam, lParam});
        case WM_GETMINMAXINFO: {
            // The window may take any size: the frame is scaled into it. A floor keeps the
            // frame from vanishing.
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            RECT least{0, 0, win32::FrameWidth / 2, win32::FrameHeight / 2};
            AdjustWindowRectEx(&least, static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)), FALSE,
                               static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_EXSTYLE)));
            info->ptMinTrackSize.x = least.right - least.left;
            info->ptMinTrackSize.y = least.bottom - least.top;
            return 0;
        }
        case WM_SIZE:
            // The frame's place changed: everything is painted again.
            InvalidateRect(hwnd, nullptr, FALSE);
            win32::refreshPointerConfinement();
            break;
        case WM_MOVE:
        case WM_ACTIVATE:
        case WM_ACTIVATEAPP:
            win32::refreshPointerConfinement();
            break;
        default:
            break;
    }
    win32::followMouseCapture(message, wParam);
    Message m;
    if (win32::toEngineMessage(message, wParam, lParam, &m)) return toEngine(m);
    // A press in the bars is nobody's.
    if (win32::isClientMouseMessage(message)) return 0;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The window is known from its first message on: creating it already activates it,
    // and the engine asks then whether it is in the foreground.
    if (message == WM_NCCREATE) window = hwnd;
    const RawMessage outer = handling;
    handling = RawMessage{hwnd, message, wParam, lParam};
    const LRESULT result = handle(hwnd, message, wParam, lParam);
    handling = outer;
    return result;
}

bool isKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

}  // namespace

HWND win32::mainWindow() { return window; }

bool registerWindowClass(const char* className, WindowProcedure procedure) {
    classProcedure = procedure;
    mainThread = GetCurrentThreadId();
    // The frame is scaled by the program itself, crisply, not stretched by the system.
    SetProcessDPIAware();
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(ProgramIcon));
    windowClass.lpszClassName = className;
    return RegisterClassA(&windowClass) != 0;
}

bool createWindow(const char* className, const char* title) {
    window = CreateWindowExA(WS_EX_APPWINDOW, className, title, WS_POPUP | WS_VISIBLE | WS_SYSMENU, 0, 0,
                             GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    if (!window) return false;
    UpdateWindow(window);
    // A game starts in front, with the keyboard.
    SetForegroundWindow(window);
    SetFocus(window);
    return true;
}

bool windowExists() { return window != nullptr; }
bool isForegroundWindow() { return window && GetForegroundWindow() == window && !IsIconic(window); }
bool isMinimised() { return window && IsIconic(window); }

bool peekMessage(Message* message) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // Key presses type their characters, queued right behind them.
        if (isKeyMessage(msg.message)) TranslateMessage(&msg);
        Message m;
        if (msg.message == WM_QUIT) {
            m = Message{WM_QUIT, msg.wParam, msg.lParam};
        } else if (!win32::toEngineMessage(msg.message, msg.wParam, msg.lParam, &m)) {
            // Nothing the engine reads: straight to the window.
            DispatchMessageA(&msg);
            continue;
        }
        peeked = msg;
        peekedAsEngine = m;
        *message = m;
        return true;
    }
    return false;
}

void waitMessage() { WaitMessage(); }

void postMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (window)
        PostMessageA(window, message, wParam, lParam);
    else
        PostThreadMessageA(mainThread, message, wParam, lParam);
}

intptr_t dispatchMessage(const Message& message) {
    const bool fromQueue = message.message == peekedAsEngine.message && message.wParam == peekedAsEngine.wParam &&
                           message.lParam == peekedAsEngine.lParam;
    if (fromQueue && peeked.hwnd) return DispatchMessageA(&peeked);
    return toEngine(message);
}

intptr_t defaultWindowProc(const Message& message) {
    // A character typed with Alt finds no menu to choose from: without this the system beeps.
    if (message.message == WM_SYSCHAR && message.wParam != ' ') return 0;
    if (handling.hwnd && handling.message == message.message)
        return DefWindowProcA(handling.hwnd, handling.message, handling.wParam, handling.lParam);
    return window ? DefWindowProcA(window, message.message, message.wParam, message.lParam) : 0;
}

void messageBox(const char* caption, const char* text) {
    MessageBoxA(window, text, caption, MB_OK | MB_SETFOREGROUND);
}

}  // namespace platform
