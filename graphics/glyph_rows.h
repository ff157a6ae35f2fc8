// The two steps of drawing a row of text: the glyphs' nibbles laid out one byte per pixel
// along the row, then the row coloured into the frame through the font's 16 colours,
// leaving the frame as it is under the transparent value. The colouring has a form for
// processors with SSSE3, whose byte shuffle looks sixteen colours up at once, and a plain
// one; both give the same pixels.
#pragma once
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "graphics/processor.h"

namespace glyph_rows {

// The nibbles of rows rows of a glyph (rowBytes bytes each, the left pixel of a byte in its
// high nibble) as bytes, a row at out, the next at out + outStride, each with room for 15
// bytes more than 2 x rowBytes. The font's bytes end at end, which nothing reads past.
inline void spreadGlyph(const uint8_t* glyph, uint32_t rowBytes, int32_t rows, const uint8_t* end, uint8_t* out, int32_t outStride) {
    int32_t row = 0;
#if defined(__SSE2__)
    // A row of up to eight bytes in one step: eight bytes to sixteen, high nibbles and low
    // ones interleaved (bytes past the row are spread past its end).
    const __m128i fifteen = _mm_set1_epi8(0x0F);
    if (rowBytes <= 8)
        for (; row < rows && glyph + 8 <= end; ++row, glyph += rowBytes, out += outStride) {
            const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(glyph));
            const __m128i highs = _mm_and_si128(_mm_srli_epi16(b, 4), fifteen), lows = _mm_and_si128(b, fifteen);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(highs, lows));
        }
#endif
    for (; row < rows; ++row, glyph += rowBytes, out += outStride)
        for (uint32_t k = 0; k < rowBytes; ++k) {
            out[2 * k] = glyph[k] >> 4;
            out[2 * k + 1] = glyph[k] & 0x0F;
        }
}

// n pixels: colours[v] for every value v of values but clear, which leaves dest alone.
void colourRowPlain(uint16_t* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear);
void colourRowPlain(uint8_t* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear);
#if defined(RANZER_X86_FORMS)
void colourRowSsse3(uint16_t* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear);
void colourRowSsse3(uint8_t* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear);
#endif
// The best form for this machine.
void colourRow(uint16_t* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear);
void colourRow(uint8_t* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear);

}  // namespace glyph_rows
