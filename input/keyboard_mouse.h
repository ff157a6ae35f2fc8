// Keyboard, mouse and joystick state gathered by the message pump.
#pragma once
#include <cstdint>

// Drains the window's message queue into the input state and the window procedure.
void pumpMessages();
