#include "core/exit_handlers.h"

#include "platform/platform.h"

namespace {

// Enough for every facility of the program; a registration past the end is dropped, which
// only happens if a facility registers in a loop.
constexpr int MaxExitHandlers = 64;
ExitHandler handlers[MaxExitHandlers];
int handlerCount = 0;

}  // namespace

void addExitHandler(ExitHandler handler) {
    if (handlerCount < MaxExitHandlers) handlers[handlerCount++] = handler;
}

// The handlers run before the process starts to end, while every facility they touch is
// still alive. A handler that exits again (a fatal error while shutting down) goes on with
// the ones left.
void exitProgram(int status) {
    while (handlerCount > 0) {
        ExitHandler h = handlers[--handlerCount];
        h();
    }
    platform::exitProcess(status);
}
