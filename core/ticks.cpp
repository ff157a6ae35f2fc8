#include "core/ticks.h"

#include "core/poll.h"
#include "platform/platform.h"

// The tick thread and the main thread share ticks and waitingForMessage: single aligned
// words, read and written atomically so that neither the compiler nor the race checker
// takes them for anything else.
volatile uint32_t ticks = 0;
uint32_t lastWaitTicks = 0;
volatile uint32_t waitingForMessage = 0;
Random gameRandom;

namespace {

bool tickThreadStarted = false;

// Counts whole ticks of 4266/256 ms; a late wake-up adds every tick that elapsed, so none
// are lost.
void tickThread(void*) {
    uint32_t base = platform::milliseconds() << 8;
    for (;;) {
        platform::sleepMilliseconds(16);
        uint32_t elapsed = (platform::milliseconds() << 8) - base;
        if (elapsed < TickLength256) continue;
        while (elapsed >= TickLength256) {
            base += TickLength256;
            __atomic_store_n(&ticks, ticks + 1, __ATOMIC_RELAXED);
            elapsed -= TickLength256;
        }
        bool waiting = __atomic_load_n(&waitingForMessage, __ATOMIC_RELAXED) != 0;
        if (waiting && platform::windowExists() && platform::isForegroundWindow())
            platform::postMessage(platform::WM_USER, 0, ticks);
    }
}

}  // namespace

uint32_t getTicks() {
    if (platform::clockIsVirtual()) {
        // The virtual clock moves only between engine steps, so the count is derived from it.
        ticks = static_cast<uint32_t>(static_cast<uint64_t>(platform::milliseconds()) * 256 /
                                      TickLength256);
    } else if (!tickThreadStarted) {
        tickThreadStarted = true;
        platform::startThread(tickThread, nullptr, platform::ThreadPriority::Highest);
    }
    return __atomic_load_n(&ticks, __ATOMIC_RELAXED);
}

uint32_t waitTicks(uint32_t n) {
    poll();
    uint32_t now = getTicks();
    while (now - lastWaitTicks < n) {
        uint32_t was = waitingForMessage;
        __atomic_store_n(&waitingForMessage, 1u, __ATOMIC_RELAXED);
        platform::waitMessage();
        __atomic_store_n(&waitingForMessage, was, __ATOMIC_RELAXED);
        poll();
        now = getTicks();
    }
    lastWaitTicks = now;
    return now;
}

namespace {
// Not the Fibonacci numbers: the ninth and thirteenth words are as the game has them.
constexpr uint32_t seedTable[17] = {1,  1,   2,   3,   5,   8,   13,   21,  54,
                                    75, 129, 204, 323, 527, 850, 1377, 2227};
}  // namespace

void seedRandom(Random* g) {
    for (int k = 0; k < 17; ++k) g->table[k] = seedTable[k];
    g->sum = 0;
    g->i = 16;
    g->j = 4;
    random(g, 65535);
}

uint32_t random(Random* g, uint32_t n) {
    if (n == 0) return 0;
    g->table[g->i] += g->table[g->j];
    g->sum += g->table[g->i];
    g->i = g->i == 0 ? 16 : g->i - 1;
    g->j = g->j == 0 ? 16 : g->j - 1;
    uint32_t r = g->sum & 0xFFFF;
    uint32_t m = (n + 1) & 0xFFFF;
    if (m == 0) return r;
    return (r * m) >> 16;
}
