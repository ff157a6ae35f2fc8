#include "platform/portable/frame_pacing.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point lastShown;

}  // namespace

void paceToDisplay(int hertz) {
    const Clock::duration period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / (hertz > 0 ? hertz : 60);
    Clock::time_point now = Clock::now();
    // A present that waited for the display came back about a period after the last one.
    if (now - lastShown < period * 9 / 10) {
        const Clock::time_point due = lastShown + period;
        std::this_thread::sleep_until(due);
        now = Clock::now();
        // Counted from when it was due, so that oversleeping does not slow the rate down.
        if (now - due < period) now = due;
    }
    lastShown = now;
}

}  // namespace platform
