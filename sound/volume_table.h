// Volume settings 0..255 as attenuations in hundredths of a decibel.
#pragma once
#include <cstdint>

// Entry 0 is silence (-10000), entry i is 1000 x log2(i) - 8000 truncated toward zero,
// and entry 255 is full volume (0).
extern int16_t volumeTable[256];
