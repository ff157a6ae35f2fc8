// What the graphics benchmarks share: the display they draw into and their test pixels,
// all starting on a cache line as the frame does.
#pragma once
#include <cstdint>

#include "platform/software/aligned_vector.h"

using platform::AlignedVector;

constexpr int FrameWidth = 640, FrameHeight = 480;

// Opens the headless display at 640 x 480 in that depth (8 or 16) with its frame in memory
// and locks it for drawing.
void openBenchDisplay(uint32_t depth);

// Sprite-like 16-bit pixels: a quarter of them 0 (transparent), mostly in runs.
AlignedVector<uint16_t> spritePixels(uint32_t width, uint32_t height);
// The same picture as 8-bit indices (0 where the 16-bit pixel is 0).
AlignedVector<uint8_t> spriteIndices(const AlignedVector<uint16_t>& pixels);
