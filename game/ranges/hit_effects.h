// The short bursts shown where a field target was hit: up to four at a time, four frames
// each, sized by the target's scale.
#pragma once
#include <cstdint>

void clearHitEffects();
// At world (x, y), sized by the 16.16 scale; nothing when four are already showing.
void startHitEffect(int32_t x, int32_t y, int32_t scale);
void advanceHitEffects(uint32_t ticks);
void drawHitEffects(uint32_t zoom);
