#include "app/main_loop.h"

#include "app/engine_hooks.h"
#include "app/startup.h"
#include "app/window_procedure.h"
#include "core/errors.h"
#include "core/exit_handlers.h"
#include "core/frame_state.h"
#include "core/memory.h"
#include "core/poll.h"
#include "core/screen_stack.h"
#include "graphics/display.h"
#include "input/cursor.h"
#include "input/keyboard_mouse.h"
#include "menus/screens.h"
#include "platform/platform.h"

uint32_t appActive = 1;
uint32_t frameShown = 0;

namespace {

void closeInstanceLock() { platform::releaseInstanceLock(); }

void shutDownAndCloseDisplay() {
    shutDown();
    closeDisplay();
}

void createMainWindow() {
    if (!platform::registerWindowClass("WinGameClass", windowProc)) fatalError("Can't register my game class");
    if (!platform::createWindow("WinGameClass", "Varrow's Dravik")) fatalError("Can't allocate my window");
}

void runFrame() {
    inFrame = 1;
    updatePass();
    // The backdrop never stays on top by itself.
    if (Screen* top = topScreen(); top && top->update == titleBackgroundUpdate) openTitleMenu();
    uint32_t key = frameKey;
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

int ranzerMain(bool startFullScreen) {
    if (!platform::acquireInstanceLock("Lock for Dravik")) return 0;
    addExitHandler(closeInstanceLock);
    connectEngineHooks();
    createMainWindow();
    // Half the machine's memory, in 64 bits: the memory manager caps it at what it can use.
    superChunkSize = platform::physicalMemoryBytes() / 2;
    if (superChunkSize < (uint64_t{1} << 24)) lowMemory = 1;
    startUp(startFullScreen);
    addExitHandler(shutDownAndCloseDisplay);
    revealSystemArrow();
    for (;;) {
        poll();
        if (!appActive) {
            // Inactive: nothing is drawn; sleep in the message wait rather than spin a core.
            platform::waitMessage();
            continue;
        }
        runFrame();
    }
}
