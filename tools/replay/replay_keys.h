// Key names of the replay script and what a PC keyboard sends for each.
#pragma once
#include <cstdint>
#include <string>

struct ReplayKey {
    uint32_t virtualKey;
    uint32_t scanCode;
    bool extended;
    char typed;  // the character the key types (without Shift), 0 for none
};

// Case-insensitive lookup; false for an unknown name.
bool findReplayKey(const std::string& name, ReplayKey* key);
