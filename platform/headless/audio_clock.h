// How the headless sound device and periodic timers follow the virtual clock: mixing and
// timer callbacks happen, in time order, while the clock moves.
#pragma once
#include <cstdint>

namespace headless {

// Starts following the clock (once; later calls do nothing).
void followClockForAudio();

// Milliseconds until the next timer is due, UINT32_MAX when none runs.
uint32_t msUntilNextTimer();
// Moves every timer ms on (at most msUntilNextTimer()) and calls those that became due.
void passTimerTime(uint32_t ms);

}  // namespace headless
