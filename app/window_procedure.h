// What the game does with the messages of its window.
#pragma once
#include <cstdint>

intptr_t windowProc(uint32_t message, uintptr_t wParam, intptr_t lParam);
