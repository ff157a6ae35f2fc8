// Writes the game's own resource kinds: pictures (palette, screen offset, size, 8-bit
// indices) and bitmap fonts (4-bit glyphs indexing the font's colour list). Sizes are
// taken as given, so that a caller may also write pictures and fonts that do not add up.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/authoring/byte_writer.h"

namespace authoring {

// Palette (768 bytes), x and y offset, width, height (16-bit little-endian), indices.
Bytes encodePictureResource(const uint8_t* palette, int32_t x, int32_t y, uint32_t width, uint32_t height,
                            const Bytes& indices);

struct BitmapFont {
    uint32_t height = 0;
    uint32_t first = 32;                 // the code of the first glyph
    std::vector<uint8_t> widths;         // per glyph
    std::vector<Bytes> glyphs;           // per glyph, height rows of its width nibble values
    Bytes colours;                       // the colour list as stored: count, then red, green, blue
};

// Height, count, first code, widths, offset table, glyph bitmaps (two pixels a byte, the
// left one high, rows padded to whole bytes), colour list. Refuses (std::invalid_argument)
// glyphs whose bitmaps lie beyond the 16-bit offsets.
Bytes encodeFontResource(const BitmapFont& font);

}  // namespace authoring
