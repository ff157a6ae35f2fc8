/*
 * Lays out picture and font resources as byte images, each in one pass, except that glyph bitmaps
 * are gathered separately because the table of their offsets goes before them.
 */
#include "tools/authoring/game_resources.h"

#include <stdexcept>

namespace authoring {

// The palette must point to 768 readable bytes. Offsets may be negative: -1 is stored as FF FF.
Bytes encodePictureResource(const uint8_t* palette, int32_t x, int32_t y, uint32_t width, uint32_t height,
                            const Bytes& indices) {
    Bytes out(palette, palette + 768);
    putLe16(out, static_cast<uint32_t>(x));
    putLe16(out, static_cast<uint32_t>(y));
    putLe16(out, width);
    putLe16(out, height);
    out.insert(out.end(), indices.begin(), indices.end());
    return out;
}

Bytes encodeFontResource(const BitmapFont& font) {
    const size_t count = font.widths.size();
    Bytes out;
    putLe16(out, font.height);
    putLe16(out, static_cast<uint32_t>(count));
    putLe16(out, font.first);
    out.insert(out.end(), font.widths.begin(), font.widths.end());
    Bytes bitmaps;
    std::vector<size_t> offsets;
    // Offsets count from the start of the table itself. The extra entry tells where the colour
    // list begins.
    const size_t tableSize = 2 * (count + 1);
    for (size_t g = 0; g < count; ++g) {
        offsets.push_back(tableSize + bitmaps.size());
        const size_t width = font.widths[g];
        const Bytes& nibbles = font.glyphs[g];
        for (size_t row = 0; row < font.height; ++row)
            for (size_t x = 0; x < width; x += 2) {
                const size_t at = row * width + x;
                const uint8_t high = at < nibbles.size() ? nibbles[at] : 0;
                // An odd width leaves the last low half zero instead of taking the next row's
                // first pixel. Missing glyph values also read as zero.
                const uint8_t low = x + 1 < width && at + 1 < nibbles.size() ? nibbles[at + 1] : 0;
                bitmaps.push_back(static_cast<uint8_t>(high << 4 | (low & 15)));
            }
    }
    offsets.push_back(tableSize + bitmaps.size());
    // Offsets never decrease, so checking the last one covers them all.
    if (offsets.back() > 0xFFFF) throw std::invalid_argument("font too large for its 16-bit offsets");
    for (size_t offset : offsets) putLe16(out, static_cast<uint32_t>(offset));
    out.insert(out.end(), bitmaps.begin(), bitmaps.end());
    out.insert(out.end(), font.colours.begin(), font.colours.end());
    return out;
}

}  // namespace authoring
