// The real millisecond clock: the multimedia timer's count, at its finest resolution for the
// whole run, so that ticks and sleeps are to the millisecond.

#include "platform/win32/win32_internal.h"

namespace platform {

namespace {

void fineTimerResolution() {
    static const bool asked = timeBeginPeriod(1) == TIMERR_NOERROR;
    (void)asked;
}

}  // namespace

uint32_t milliseconds() {
    fineTimerResolution();
    return timeGetTime();
}

void sleepMilliseconds(uint32_t ms) {
    fineTimerResolution();
    Sleep(ms);
}

bool clockIsVirtual() { return false; }

}  // namespace platform
