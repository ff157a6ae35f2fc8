// What each key of a PC keyboard reports: the Windows virtual-key number at each position
// (set-1 scan code and extended-key flag). The sdl backend and ranzer-replay both name keys
// by position and take what they report from here.
#pragma once
#include <cstdint>

namespace platform {

struct PcKey {
    uint8_t scanCode;
    bool extended;
    uint8_t virtualKey;
    // Keypad keys report the cursor-block key they double as while Num Lock is off;
    // 0 for every other key.
    uint8_t virtualKeyWithoutNumLock;
};

// Null for a position where no PC keyboard has a key.
const PcKey* pcKeyAt(uint8_t scanCode, bool extended);

}  // namespace platform
