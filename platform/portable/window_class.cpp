/*
 * Keeps one window procedure for the whole process and passes messages to it, or to
 * defaultWindowProc while none is set.
 */
#include "platform/portable/window_class.h"

namespace platform {

namespace {

WindowProcedure classProcedure = nullptr;

}  // namespace

void setClassProcedure(WindowProcedure procedure) { classProcedure = procedure; }

intptr_t dispatchMessage(const Message& message) {
    if (!classProcedure) return defaultWindowProc(message);
    return classProcedure(message.message, message.wParam, message.lParam);
}

}  // namespace platform
