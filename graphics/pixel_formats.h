// The three pixel formats and the conversions from RGB colours and palettes into them.
// 8 bits: an index into screenPalette; 15 bits: 5-5-5 with bit 15 clear; 16 bits: 5-6-5.
// Pixel value 0 is the transparency key of every image in every depth.
#pragma once
#include <array>
#include <cstdint>

// squareTable[d + 255] = d x d for d from -255 to 255.
extern const std::array<uint32_t, 511> squareTable;
// Index-to-pixel table of the indexed blitters (low 16 bits used).
extern uint32_t pixelTable[256];

// 0 for a depth other than 8, 15 and 16. In 8 bits the best of entries 1 to 254 of
// screenPalette, so never 0 or 255.
uint32_t colourToPixel(uint8_t red, uint8_t green, uint8_t blue, uint32_t depth);
uint32_t colourToPixel(const uint8_t* rgb, uint32_t depth);
void paletteToPixels(uint32_t* table, const uint8_t* palette, uint32_t depth);
// The index of the closest of the first count entries (plain RGB distance; the lowest index
// wins a tie); 0 when count is 0.
uint32_t nearestColour(const uint8_t* palette, uint8_t red, uint8_t green, uint8_t blue, uint32_t count);
// out[0] = 0, out[i] = the entry 1 to 254 of targetPalette closest to source entry i.
void buildRemapTable(uint8_t* out, const uint8_t* targetPalette, const uint8_t* sourcePalette);
// Pixel values of the current depth for an image's 256 colours: index 0 gives 0 and no
// other colour does.
void imageColourTable(uint32_t* table, const uint8_t* palette);
