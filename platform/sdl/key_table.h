// Where each key of an SDL keyboard sits on a PC keyboard: its set-1 scan code, the
// extended-key flag and the Windows virtual-key number it reports.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

struct PcKey {
    SDL_Scancode sdl;
    uint8_t scanCode;
    bool extended;
    uint8_t virtualKey;
    // Keypad keys report the cursor-block key they double as while Num Lock is off;
    // 0 for every other key.
    uint8_t virtualKeyWithoutNumLock;
};

// Null for a scancode that no PC keyboard key produces.
const PcKey* pcKeyOf(SDL_Scancode scancode);

// The virtual key a press reports: keypad keys follow Num Lock, and a key that types a
// letter in the current layout reports that letter, as the system's own layouts do.
uint8_t virtualKeyOf(const PcKey& key, SDL_Keycode layoutKey, bool numLock);

}  // namespace platform::sdl
