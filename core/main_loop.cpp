/*
 * Runs the game from process start to exit: ranzerMain takes the instance lock, makes the window,
 * starts the engine and then loops without returning. Each turn polls messages and idle tasks,
 * then runs one frame if appActive is set. windowProc changes appActive and repaints between
 * frames. Leaving goes through exitProgram, whose handlers close the display before releasing the
 * lock.
 */
#include "core/main_loop.h"

#include "core/errors.h"
#include "core/exit_handlers.h"
#include "core/memory.h"
#include "core/screen_stack.h"
#include "graphics/display.h"
#include "graphics/display_messages.h"
#include "graphics/fonts.h"
#include "graphics/shared_shapes.h"
#include "input/cursor.h"
#include "input/keyboard_mouse.h"
#include "menus/title_screens.h"
#include "platform/platform.h"

uint32_t appActive = 1;
uint32_t inFrame = 0;
// Set after the first present and not cleared here, so an early WM_PAINT has no unfinished frame
// to show.
uint32_t frameShown = 0;
uint32_t lowMemory = 0;
uint32_t frameKey = 0;

namespace {

struct IdleTask {
    Handle next;
    IdleFunction function;
    uint32_t argument;
};

Handle idleTasks = nullptr;
// Stops a task that itself calls poll from starting the list again inside its own pass.
bool idleTasksRunning = false;

IdleTask* task(Handle h) { return deref<IdleTask>(h); }

void closeInstanceLock() { platform::releaseInstanceLock(); }

void shutDownAndCloseDisplay() {
    shutDown();
    closeDisplay();
}

void createMainWindow() {
    if (!platform::registerWindowClass("WinGameClass")) fatalError("Can't register my game class");
    if (!platform::createWindow("WinGameClass", "Varrow's Dravik")) fatalError("Can't allocate my window");
}

void runIdleTasks() {
    if (idleTasksRunning) return;
    idleTasksRunning = true;
    for (Handle h = idleTasks; h;) {
        // Taken before the call, so a task may remove itself.
        Handle next = task(h)->next;
        task(h)->function(task(h)->argument);
        h = next;
    }
    idleTasksRunning = false;
}

void runFrame() {
    inFrame = 1;
    updatePass();
    if (Screen* top = topScreen(); top && top->update == titleBackgroundUpdate) openTitleMenu();
    uint32_t key = frameKey;
    // A screen that stored KeyConsumed (999) makes key nonzero, so the keyboard queue is left
    // alone and Escape cannot match.
    if (key == 0) key = getKeyIfAny();
    if (key == platform::EscapeCharacter) exitProgram(0);
    frameKey = 0;
    drawPass();
    drawCursor();
    presentFrame();
    inFrame = 0;
    frameShown = 1;
}

}  // namespace

uint32_t poll() {
    pumpMessages();
    runIdleTasks();
    return peekKey();
}

// New tasks go in at the head, so one added during a pass first runs in the next. Null means the
// allocation failed.
void* addIdleTask(IdleFunction function, uint32_t argument) {
    Handle h = allocHandle(sizeof(IdleTask), 0);
    if (!h) return nullptr;
    task(h)->next = idleTasks;
    task(h)->function = function;
    task(h)->argument = argument;
    idleTasks = h;
    return h;
}

// Walks the links rather than the tasks, so unlinking the head needs no special case. Only the
// newest match goes: a pair added twice needs two calls.
void removeIdleTask(IdleFunction function, uint32_t argument) {
    for (Handle* link = &idleTasks; *link; link = &task(*link)->next) {
        Handle h = *link;
        if (task(h)->function == function && task(h)->argument == argument) {
            *link = task(h)->next;
            freeHandle(h);
            return;
        }
    }
}

void shutDown() {
    clearCursorShape();
    popAllScreens();
    stopTitleScreens();
    releaseGameFonts();
    releaseSharedShapes();
}

intptr_t windowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    using namespace platform;
    switch (message) {
        case WM_DESTROY:
            postMessage(WM_QUIT, 0, 0);
            // Does not return, so control cannot fall into WM_MOVE.
            exitProgram(0);
        case WM_MOVE:
        case WM_SIZE:
            // Only clears the flag; restoring the window sets it again through an activation
            // message.
            if (isMinimised()) appActive = 0;
            updateClientOrigin();
            break;
        case WM_ACTIVATE:
        case WM_ACTIVATEAPP:
            appActive = wParam != 0 && isForegroundWindow() && !isMinimised();
            // Runs on gaining and losing focus alike, so input from before the switch is dropped.
            flushInput();
            break;
        case WM_PAINT:
            setScreenPalette(0, 256, screenPalette);
            if (frameShown) presentFrame();
            return 1;
        case WM_QUIT:
            exitProgram(0);
        case WM_SETCURSOR:
            refreshCursor();
            return 1;
        case WM_GETMINMAXINFO:
            if (lParam && displayMinMaxInfo(reinterpret_cast<MinMaxInfo*>(lParam))) return 0;
            break;
        case WM_NCMOUSEMOVE:
            enterSystemCursorMode();
            break;
        case WM_SYSKEYDOWN:
            if (wParam == VK_MENU) return 0;
            break;
        case WM_SYSKEYUP:
            if (wParam == VK_RETURN) switchFullScreen();
            if (wParam == VK_MENU) return 0;
            break;
        case WM_MOUSEMOVE:
            if (appActive)
                leaveSystemCursorMode();
            else
                enterSystemCursorMode();
            break;
        case WM_QUERYNEWPALETTE:
            setScreenPalette(0, 256, screenPalette);
            break;
        default:
            break;
    }
    return defaultWindowProc(Message{message, wParam, lParam});
}

int ranzerMain() {
    if (!platform::acquireInstanceLock("Lock for Dravik")) return 0;
    addExitHandler(closeInstanceLock);
    createMainWindow();
    // Half the machine's memory, in 64 bits: the memory manager caps it at what it can use.
    superChunkSize = platform::physicalMemoryBytes() / 2;
    // Half of memory under 16 MB means under 32 MB in all: 24 MB gives 12 and sets the flag,
    // exactly 32 gives 16 and does not.
    if (superChunkSize < (uint64_t{1} << 24)) lowMemory = 1;
    startUp();
    addExitHandler(shutDownAndCloseDisplay);
    revealSystemArrow();
    for (;;) {
        poll();
        if (!appActive) {
            // Inactive: nothing is drawn; sleep in the message wait rather than spin a core.
            platform::waitMessage();
            // Back to poll, which pumps the message that woke the wait and may set appActive
            // again.
            continue;
        }
        runFrame();
    }
}
