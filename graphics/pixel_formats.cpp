/*
 * Packs RGB colours into the pixels of a given depth, by shifts at 15 and 16 bits and by a search
 * of the screen palette at 8. The table builders run that conversion or search over 256 entries.
 * Results at 8 bits are positions in screenPalette, so a table built from them holds only as long
 * as that palette stays the same.
 */
#include "graphics/pixel_formats.h"

#include "graphics/display.h"

namespace {

// Offset by 255 so that negative differences can index it: entry 0 is 65025, entry 255 is 0.
constexpr std::array<uint32_t, 511> makeSquares() {
    std::array<uint32_t, 511> t{};
    for (int i = 0; i < 511; ++i) t[i] = static_cast<uint32_t>((i - 255) * (i - 255));
    return t;
}

}  // namespace

const std::array<uint32_t, 511> squareTable = makeSquares();
uint32_t pixelTable[256];

uint32_t colourToPixel(uint8_t red, uint8_t green, uint8_t blue, uint32_t depth) {
    switch (depth) {
        case 8:
            // Entries 1 to 254 only, so that no colour becomes 0 (transparent) or 255.
            return nearestColour(screenPalette + 3, red, green, blue, 254) + 1;
        case 15:
            // Red 0xFF gives 0xF8 << 7 = 0x7C00, the top five of the 15 bits.
            return (red & 0xF8u) << 7 | (green & 0xF8u) << 2 | blue >> 3;
        case 16:
            return (red & 0xF8u) << 8 | (green & 0xFCu) << 3 | blue >> 3;
        default:
            return 0;
    }
}

uint32_t colourToPixel(const uint8_t* rgb, uint32_t depth) { return colourToPixel(rgb[0], rgb[1], rgb[2], depth); }

void paletteToPixels(uint32_t* table, const uint8_t* palette, uint32_t depth) {
    for (uint32_t i = 0; i < 256; ++i) table[i] = colourToPixel(palette + 3 * i, depth);
}

uint32_t nearestColour(const uint8_t* palette, uint8_t red, uint8_t green, uint8_t blue, uint32_t count) {
    uint32_t best = 0, bestDistance = 0xFFFFFFFF;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = palette + 3 * i;
        uint32_t d = squareTable[blue - e[2] + 255] + squareTable[green - e[1] + 255] + squareTable[red - e[0] + 255];
        // The largest distance is 3 x 65025 = 195075, so the first entry always replaces the start
        // value. The strict comparison leaves a tie with the lower index.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
            if (d == 0) break;
        }
    }
    return best;
}

void buildRemapTable(uint8_t* out, const uint8_t* targetPalette, const uint8_t* sourcePalette) {
    out[0] = 0;
    for (uint32_t i = 1; i < 256; ++i) {
        const uint8_t* c = sourcePalette + 3 * i;
        // The search starts at entry 1, so its result of 0 to 253 is moved up by one to name the
        // real entry.
        out[i] = static_cast<uint8_t>(nearestColour(targetPalette + 3, c[0], c[1], c[2], 254) + 1);
    }
}

void imageColourTable(uint32_t* table, const uint8_t* palette) {
    paletteToPixels(table, palette, pixelDepth);
    // Set after the conversion, which gave index 0 its palette colour. At 16 bits the colour 7, 3,
    // 7 packs to 0 and becomes 1 below.
    table[0] = 0;
    // A colour dark enough to pack to 0 shows as the darkest blue instead of a hole.
    if (pixelDepth != 8)
        for (uint32_t i = 1; i < 256; ++i)
            if (table[i] == 0) table[i] = 1;
}
