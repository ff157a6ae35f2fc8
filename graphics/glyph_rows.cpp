/*
 * Colours rows of nibble values into 8 or 16-bit pixels through a 16-colour table, keeping the
 * frame's own pixel under the transparent value. The public overloads are thin entries to two
 * templates, a pixel loop and an SSSE3 loop that hands its last pixels to the plain one. Function
 * pointers set at start-up decide which of them colourRow runs, while the Plain and Ssse3 entries
 * bypass that choice.
 */
#include "graphics/glyph_rows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(RANZER_X86_FORMS)
#include <tmmintrin.h>
#endif

namespace glyph_rows {

namespace {

template <typename Pixel>
void plainRow(Pixel* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear) {
    for (int32_t i = 0; i < n; ++i) {
        // A transparent value gives 1, negated to all ones, so the mask keeps dest; any other
        // value gives an all-zero mask and the colour is stored. The colour is looked up even for
        // a transparent value, so every value must index inside colours.
        const auto hole = static_cast<Pixel>(-static_cast<int32_t>(values[i] == clear));
        dest[i] = static_cast<Pixel>((dest[i] & hole) | (static_cast<Pixel>(colours[values[i]]) & ~hole));
    }
}

#if defined(RANZER_X86_FORMS)
// The byte the transparent value compares as: none of 0 to 15 when it is no nibble value.
int8_t clearByte(uint32_t clear) { return static_cast<int8_t>(clear < 16 ? clear : 0xFF); }

// Sixteen pixels at a time: the low and the high bytes of their colours looked up by one
// shuffle each.
template <typename Pixel>
__attribute__((target("ssse3"))) void ssse3Row(Pixel* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear) {
    // Each colour is split because the shuffle looks up single bytes: 0x1234 puts 0x34 in lowBytes
    // and 0x12 in highBytes. All 16 colours are read, whatever values occur.
    alignas(16) uint8_t lowBytes[16], highBytes[16];
    for (int i = 0; i < 16; ++i) {
        lowBytes[i] = static_cast<uint8_t>(colours[i]);
        highBytes[i] = static_cast<uint8_t>(colours[i] >> 8);
    }
    const __m128i low = _mm_load_si128(reinterpret_cast<const __m128i*>(lowBytes));
    const __m128i high = _mm_load_si128(reinterpret_cast<const __m128i*>(highBytes));
    const __m128i transparent = _mm_set1_epi8(clearByte(clear));
    int32_t i = 0;
    // Only whole groups of 16 are taken, so no load or store passes n; with n = 37 two rounds
    // cover 32 pixels.
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i));
        const __m128i hole = _mm_cmpeq_epi8(v, transparent);
        const __m128i lows = _mm_shuffle_epi8(low, v);
        auto* d = reinterpret_cast<__m128i*>(dest + i);
        // An 8-bit pixel is the low byte of its colour alone, as in the cast of plainRow.
        if constexpr (sizeof(Pixel) == 1) {
            _mm_storeu_si128(d, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(d), hole), _mm_andnot_si128(hole, lows)));
        } else {
            const __m128i highs = _mm_shuffle_epi8(high, v);
            // Interleaving low byte first rebuilds little-endian 16-bit pixels, eight per vector.
            // The mask bytes are doubled in the same order so that each covers a whole pixel.
            const __m128i pixels[2] = {_mm_unpacklo_epi8(lows, highs), _mm_unpackhi_epi8(lows, highs)};
            const __m128i holes[2] = {_mm_unpacklo_epi8(hole, hole), _mm_unpackhi_epi8(hole, hole)};
            for (int k = 0; k < 2; ++k)
                _mm_storeu_si128(d + k, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(d + k), holes[k]), _mm_andnot_si128(holes[k], pixels[k])));
        }
    }
    // The remaining 0 to 15 pixels.
    plainRow(dest + i, values + i, n - i, colours, clear);
}
#endif

template <typename Pixel>
using RowForm = void (*)(Pixel*, const uint8_t*, int32_t, const uint16_t*, uint32_t);

template <typename Pixel>
RowForm<Pixel> bestForm() {
#if defined(RANZER_X86_FORMS)
    if (processorHasSsse3()) return ssse3Row<Pixel>;
#endif
    return plainRow<Pixel>;
}

// Chosen once; the processor does not change while the game runs.
const RowForm<uint16_t> row16 = bestForm<uint16_t>();
// Both pointers may still be null before this file's static initialisation, so colourRow must not
// be called from another file's static initialiser.
const RowForm<uint8_t> row8 = bestForm<uint8_t>();

}  // namespace

void colourRowPlain(uint16_t* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear) {
    plainRow(dest, values, n, colours, clear);
}
void colourRowPlain(uint8_t* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear) {
    plainRow(dest, values, n, colours, clear);
}
#if defined(RANZER_X86_FORMS)
void colourRowSsse3(uint16_t* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear) {
    ssse3Row(dest, values, n, colours, clear);
}
void colourRowSsse3(uint8_t* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear) {
    ssse3Row(dest, values, n, colours, clear);
}
#endif
void colourRow(uint16_t* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear) {
    row16(dest, values, n, colours, clear);
}
void colourRow(uint8_t* dest, const uint8_t* values, int32_t n, const uint16_t* colours, uint32_t clear) {
    row8(dest, values, n, colours, clear);
}

}  // namespace glyph_rows
