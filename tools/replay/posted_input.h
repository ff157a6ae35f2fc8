// Input posted to the headless game as a PC keyboard and a mouse would send it.
#pragma once
#include <cstdint>

#include "tools/replay/replay_keys.h"

// Presses or releases the key (a press also types its character). While Alt is down keys
// are system keys.
void postKey(const ReplayKey& key, bool down);
// The message of a mouse button (bit 1 left, 2 right, 4 middle) going down or up.
uint32_t mouseButtonMessage(uint32_t bit, bool down);
