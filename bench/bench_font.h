// A 16-pixel proportional font for the benchmarks that draw text, in the game's font
// resource format.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/authoring/byte_writer.h"

inline constexpr uint32_t GlyphHeight = 16, FirstCode = 32, GlyphCount = 95;

// Glyphs 6 to 10 pixels wide with about half their pixels transparent, 15 colours.
inline authoring::Bytes benchFontResource() {
    authoring::Bytes b, bitmaps;
    authoring::putLe16(b, GlyphHeight);
    authoring::putLe16(b, GlyphCount);
    authoring::putLe16(b, FirstCode);
    std::vector<uint32_t> widths, offsets;
    uint32_t state = 99;
    for (uint32_t i = 0; i < GlyphCount; ++i) {
        // Widths cycle through 6, 7, 8, 9 and 10.
        widths.push_back(6 + i % 5);
        b.push_back(static_cast<uint8_t>(widths.back()));
    }
    for (uint32_t i = 0; i < GlyphCount; ++i) {
        // Offsets count from the start of the offset table, whose 96 two-byte entries put the
        // first glyph at 192.
        offsets.push_back(2 * (GlyphCount + 1) + static_cast<uint32_t>(bitmaps.size()));
        // Two pixels share a byte and rows fill whole bytes: a width of 7 takes 4 bytes a row, 64
        // for the glyph.
        for (uint32_t row = 0; row < GlyphHeight * ((widths[i] + 1) / 2); ++row) {
            state = state * 1103515245u + 12345u;
            // Of the 30 values, 0 to 14 become colours 1 to 15 and the rest become 0.
            uint32_t hi = (state >> 16) % 30, lo = (state >> 24) % 30;
            bitmaps.push_back(static_cast<uint8_t>((hi < 15 ? hi + 1 : 0) << 4 | (lo < 15 ? lo + 1 : 0)));
        }
    }
    // One more offset marks the end of the last bitmap.
    offsets.push_back(2 * (GlyphCount + 1) + static_cast<uint32_t>(bitmaps.size()));
    for (uint32_t o : offsets) authoring::putLe16(b, o);
    b.insert(b.end(), bitmaps.begin(), bitmaps.end());
    b.push_back(16);
    for (uint32_t i = 0; i < 48; ++i) b.push_back(static_cast<uint8_t>(i * 5));
    return b;
}
