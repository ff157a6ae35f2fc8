// Where each key of an SDL keyboard sits on a PC keyboard, and so what it reports.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/pc_keyboard/pc_keyboard.h"

namespace platform::sdl {

// Null for a scancode that no PC keyboard key produces.
const PcKey* pcKeyOf(SDL_Scancode scancode);

// The virtual key a press reports: keypad keys follow Num Lock, and a key that types a
// letter in the current layout reports that letter, as the system's own layouts do.
uint8_t virtualKeyOf(const PcKey& key, SDL_Keycode layoutKey, bool numLock);

}  // namespace platform::sdl
