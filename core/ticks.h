// The 60 Hz tick count, timed waits and the game's one random number generator.
#pragma once
#include <cstdint>

constexpr uint32_t TickLength256 = 4266;  // one tick in 1/256 ms

extern volatile uint32_t ticks;
extern uint32_t lastWaitTicks;
extern volatile uint32_t waitingForMessage;

uint32_t getTicks();
uint32_t waitTicks(uint32_t n);

struct Random {
    uint32_t sum;
    uint32_t i;
    uint32_t j;
    uint32_t table[17];
};
extern Random gameRandom;

void seedRandom(Random* g);
uint32_t random(Random* g, uint32_t n);
