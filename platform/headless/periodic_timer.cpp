// Periodic timers on the virtual clock: a timer's callback runs on the thread that moves
// the clock, each time a whole period has passed since it started or last fired.
#include <cstdint>
#include <vector>

#include "platform/headless/audio_clock.h"
#include "platform/platform.h"

namespace {

struct Timer {
    uint32_t id;
    uint32_t period;
    uint32_t untilDue;
    platform::TimerCallback callback;
    void* argument;
};

std::vector<Timer> timers;
uint32_t lastId = 0;

}  // namespace

namespace headless {

uint32_t msUntilNextTimer() {
    uint32_t next = UINT32_MAX;
    for (const Timer& t : timers) next = t.untilDue < next ? t.untilDue : next;
    return next;
}

void passTimerTime(uint32_t ms) {
    std::vector<uint32_t> due;
    for (Timer& t : timers) {
        t.untilDue -= ms;
        if (t.untilDue == 0) {
            t.untilDue = t.period;
            due.push_back(t.id);
        }
    }
    // A callback may stop timers, so each one is looked up again before it runs.
    for (uint32_t id : due)
        for (const Timer& t : timers)
            if (t.id == id) {
                Timer copy = t;
                copy.callback(copy.argument);
                break;
            }
}

}  // namespace headless

namespace platform {

uint32_t startPeriodicTimer(uint32_t periodMs, TimerCallback callback, void* argument) {
    if (periodMs == 0 || !callback) return 0;
    headless::followClockForAudio();
    if (++lastId == 0) ++lastId;
    timers.push_back(Timer{lastId, periodMs, periodMs, callback, argument});
    return lastId;
}

void stopPeriodicTimer(uint32_t timer) {
    for (auto it = timers.begin(); it != timers.end(); ++it)
        if (it->id == timer) {
            timers.erase(it);
            return;
        }
}

}  // namespace platform
