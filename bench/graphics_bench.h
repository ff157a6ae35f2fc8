// What the graphics benchmarks share: the display they draw into and their test pixels.
#pragma once
#include <cstdint>
#include <vector>

// Opens the headless display at 640 x 480 in that depth (8 or 16) with its frame in memory
// and locks it for drawing.
void openBenchDisplay(uint32_t depth);

// Sprite-like 16-bit pixels: a quarter of them 0 (transparent), mostly in runs.
std::vector<uint16_t> spritePixels(uint32_t width, uint32_t height);
