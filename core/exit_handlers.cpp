#include "core/exit_handlers.h"

#include <cstdlib>

#include "platform/platform.h"

namespace {

// Enough for every facility of the program; a registration past the end is dropped, which
// only happens if a facility registers in a loop.
constexpr int MaxExitHandlers = 64;
ExitHandler handlers[MaxExitHandlers];
int handlerCount = 0;
bool hooked = false;

void runExitHandlers() {
    while (handlerCount > 0) {
        ExitHandler h = handlers[--handlerCount];
        h();
    }
}

}  // namespace

void addExitHandler(ExitHandler handler) {
    if (!hooked) {
        std::atexit(runExitHandlers);
        hooked = true;
    }
    if (handlerCount < MaxExitHandlers) handlers[handlerCount++] = handler;
}

void exitProgram(int status) { platform::exitProcess(status); }
