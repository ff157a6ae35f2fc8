// Repeat timing for a held input: it acts at the press, after a first delay, and then at
// a steady interval while it stays held.
#pragma once
#include <cstdint>

// State bits of a RepeatTimer.
enum RepeatState : uint32_t {
    FiredAtPress = 0x1,
    Repeating = 0x2,
    HeldBeforeFirstUse = 0x4,
    RepeatInitialised = 0x8,
};

// Owned by the screen that uses it and set up with state 0. Times are in ticks.
struct RepeatTimer {
    uint32_t mask;
    uint32_t firstDelay;
    uint32_t interval;
    uint32_t lastTime;
    uint32_t state;
};

// 1 when the held input (the bits of input under mask) should act now, else 0. An input
// already held at the first call does nothing until it is released and pressed again.
uint32_t repeatFires(RepeatTimer* timer, uint32_t input);
