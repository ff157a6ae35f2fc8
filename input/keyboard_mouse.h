// Keyboard, mouse and joystick state gathered by the message pump.
#pragma once
#include <cstdint>

// Drains the window's message queue into the input state and the window procedure.
void pumpMessages();

// The code at the read end of the key queue without removing it; 0 when the queue is empty.
uint32_t peekKey();
// Takes every queued code, then clears the key states and the click latch.
void flushInput();
// The next code from the key queue if there is one, else 0.
uint32_t getKeyIfAny();
