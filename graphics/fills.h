// Colour fills of clipped rectangles with a pixel value of the current depth.
#pragma once
#include <cstdint>

// Calls the fill installed for the pixel depth (installFillRoutine); nothing before that.
void fillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
void fillRect8(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
void fillRect16(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
void installFillRoutine(uint32_t depth);
// The whole frame.
void clearScreen(uint32_t colour);

void fillBytes(uint8_t* dest, uint8_t value, uint32_t count);
void fillWords(uint8_t* dest, uint16_t value, uint32_t countBytes);
