// Presents never run faster than the display refreshes: vsync makes a present wait where
// it works; where it does not (a software renderer, vsync refused, a server without
// vertical blanks) the present comes back early, and the wait happens here instead.
#include <chrono>
#include <thread>

#include "platform/sdl/sdl_internal.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point lastShown;

Clock::duration refreshPeriod() {
    SDL_DisplayMode mode;
    SDL_Window* w = sdl::sdlWindow();
    int index = w ? SDL_GetWindowDisplayIndex(w) : 0;
    int hertz = SDL_GetCurrentDisplayMode(index < 0 ? 0 : index, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / hertz;
}

}  // namespace

void sdl::paceToDisplay() {
    const Clock::duration period = refreshPeriod();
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
