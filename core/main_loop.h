// The program's entry, start-up sequence, main loop and window procedure.
#pragma once
#include <cstdint>

constexpr uint32_t KeyConsumed = 999;

extern uint32_t appActive;
extern uint32_t inFrame;
extern uint32_t frameShown;
extern uint32_t lowMemory;
extern uint32_t frameKey;

using IdleFunction = void (*)(uint32_t argument);

// Runs the whole game; never returns while the program runs. Returns 0 at once when
// another instance holds the lock.
int ranzerMain();

void startUp();
void shutDown();
uint32_t poll();
void* addIdleTask(IdleFunction function, uint32_t argument);
void removeIdleTask(IdleFunction function, uint32_t argument);
intptr_t windowProc(uint32_t message, uintptr_t wParam, intptr_t lParam);
