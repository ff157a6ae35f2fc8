// The game's one SDL window and its message queue.
#include <atomic>
#include <deque>
#include <mutex>

#include "platform/platform.h"
#include "platform/portable/window_class.h"
#include "platform/sdl/sdl_internal.h"

namespace platform {

namespace {

SDL_Window* window = nullptr;
std::atomic<bool> foreground{false};
std::atomic<bool> minimised{false};
std::mutex queueMutex;
std::deque<Message> queue;
Uint32 wakeEvent = 0;

void queueMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back(Message{message, wParam, lParam});
}

void translateWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            foreground = true;
            queueMessage(WM_ACTIVATEAPP, 1, 0);
            queueMessage(WM_ACTIVATE, 1, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            foreground = false;
            queueMessage(WM_ACTIVATEAPP, 0, 0);
            queueMessage(WM_ACTIVATE, 0, 0);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            queueMessage(WM_SIZE, 1, 0);
            queueMessage(WM_ACTIVATE, 0, 0);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            minimised = false;
            queueMessage(WM_SIZE, 0, 0);
            queueMessage(WM_ACTIVATE, 1, 0);
            break;
        case SDL_WINDOWEVENT_MOVED:
            queueMessage(WM_MOVE, 0, 0);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The frame's place in the window moved: a confined pointer follows it, and the
            // picture on show is drawn again at the new scale, even before the game paints.
            sdl::refreshPointerConfinement();
            sdl::showFrameAgain();
            queueMessage(WM_PAINT, 0, 0);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            sdl::showFrameAgain();
            queueMessage(WM_PAINT, 0, 0);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            queueMessage(WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT_ENTER:
            queueMessage(WM_SETCURSOR, 0, 0);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // The pointer is over something that is not the frame: the system draws it.
            queueMessage(WM_NCMOUSEMOVE, 0, 0);
            break;
        default:
            break;
    }
}

void translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            queueMessage(WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT:
            translateWindowEvent(e.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Print Screen is the desktop's key, not the game's: it saves what is shown.
            if (e.key.keysym.scancode == SDL_SCANCODE_PRINTSCREEN) {
                if (e.type == SDL_KEYDOWN && !e.key.repeat) sdl::saveScreenshot();
                break;
            }
            sdl::translateKeyEvent(e);
            break;
        case SDL_TEXTINPUT:
            sdl::translateKeyEvent(e);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            sdl::translateMouseEvent(e);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            sdl::translatePadEvent(e);
            break;
        default:
            break;
    }
}

void drainEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e);
    sdl::updatePads();
}

bool popMessage(Message* message) {
    std::lock_guard<std::mutex> lock(queueMutex);
    if (queue.empty()) return false;
    *message = queue.front();
    queue.pop_front();
    return true;
}

bool queueEmpty() {
    std::lock_guard<std::mutex> lock(queueMutex);
    return queue.empty();
}

// SDL falls back to a display nobody sees when it cannot open the real one; the game is
// played on a screen, so such a display counts only when asked for by name.
bool onAVisibleDisplay() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

// A display now and then refuses the first start of its video driver: a few more tries.
bool startVideo() {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
            if (onAVisibleDisplay()) return true;
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
        SDL_Delay(200);
    }
    return false;
}

}  // namespace

SDL_Window* sdl::sdlWindow() { return window; }

bool registerWindowClass(const char*, WindowProcedure procedure) {
    setClassProcedure(procedure);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!startVideo()) return false;
    // Pads are welcome but not needed: a machine without them plays on.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    wakeEvent = SDL_RegisterEvents(1);
    return wakeEvent != static_cast<Uint32>(-1);
}

bool createWindow(const char*, const char* title) {
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return false;
    SDL_RaiseWindow(window);
    foreground = true;
    SDL_StartTextInput();
    return true;
}

bool windowExists() { return window != nullptr; }
bool isForegroundWindow() { return window && foreground && !minimised; }
bool isMinimised() { return minimised; }

bool peekMessage(Message* message) {
    drainEvents();
    return popMessage(message);
}

void waitMessage() {
    drainEvents();
    if (!queueEmpty()) return;
    SDL_Event e;
    if (SDL_WaitEvent(&e)) translate(e);
}

void postMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    queueMessage(message, wParam, lParam);
    // Wakes a main thread blocked in waitMessage.
    SDL_Event wake{};
    wake.type = wakeEvent;
    SDL_PushEvent(&wake);
}

intptr_t defaultWindowProc(const Message& message) {
    if (message.message == WM_CLOSE) queueMessage(WM_DESTROY, 0, 0);
    return 0;
}

void messageBox(const char* caption, const char* text) {
    SDL_ShowSimpleMessageBox(0, caption, text, window);
}

}  // namespace platform
