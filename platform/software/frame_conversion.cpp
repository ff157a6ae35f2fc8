/*
 * Converts one row at a time from palette indices or 16-bit pixels to 32-bit colour or to RGB
 * bytes. frameRowToXrgb chooses the path from the frame's format, and frameRowToRgb goes through
 * it in pieces, so both agree on every colour. The functions share no state and write into room
 * the caller provides.
 */
#include "platform/software/frame_conversion.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Widens a channel of `bits` bits to 8 bits, repeating its high bits into the low ones so
// that the full value maps to 255.
uint32_t widen(uint32_t value, uint32_t bits) { return value << (8 - bits) | value >> (2 * bits - 8); }

template <bool Is565>
void row16ToXrgb(const uint8_t* row, uint32_t width, uint32_t* out) {
    uint32_t x = 0;
#if defined(__SSE2__)
    // Eight pixels at a time, with the same shifts as pixel16ToXrgb.
    const __m128i five = _mm_set1_epi16(0x1F), six = _mm_set1_epi16(0x3F);
    // Takes whole groups of eight; x carries over to the plain loop below. A width of 13 does
    // pixels 0 to 7 here and 8 to 12 there.
    for (; x + 8 <= width; x += 8) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 2 * x));
        // In 5-6-5 red fills the top five bits, so the shift alone isolates it; in 5-5-5 the mask
        // drops bit 15.
        __m128i r = Is565 ? _mm_srli_epi16(p, 11) : _mm_and_si128(_mm_srli_epi16(p, 10), five);
        __m128i g = _mm_and_si128(_mm_srli_epi16(p, 5), Is565 ? six : five);
        __m128i b = _mm_and_si128(p, five);
        r = _mm_or_si128(_mm_slli_epi16(r, 3), _mm_srli_epi16(r, 2));
        g = Is565 ? _mm_or_si128(_mm_slli_epi16(g, 2), _mm_srli_epi16(g, 4)) : _mm_or_si128(_mm_slli_epi16(g, 3), _mm_srli_epi16(g, 2));
        b = _mm_or_si128(_mm_slli_epi16(b, 3), _mm_srli_epi16(b, 2));
        // Interleaving these lanes with red puts red in the upper half of each 32-bit pixel,
        // giving 0x00RRGGBB.
        __m128i greenBlue = _mm_or_si128(_mm_slli_epi16(g, 8), b);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_unpacklo_epi16(greenBlue, r));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 4), _mm_unpackhi_epi16(greenBlue, r));
    }
#endif
    for (; x < width; ++x) {
        uint16_t p;
        std::memcpy(&p, row + 2 * x, 2);
        out[x] = pixel16ToXrgb(p, Is565);
    }
}

}  // namespace

// For example, 0x8410 in 5-6-5 holds 16, 32 and 16, which widen to 0x84, 0x82 and 0x84: 0x848284.
uint32_t pixel16ToXrgb(uint16_t pixel, bool rgb565) {
    uint32_t r, g, b;
    if (rgb565) {
        r = widen(pixel >> 11 & 0x1F, 5);
        g = widen(pixel >> 5 & 0x3F, 6);
    } else {
        r = widen(pixel >> 10 & 0x1F, 5);
        g = widen(pixel >> 5 & 0x1F, 5);
    }
    b = widen(pixel & 0x1F, 5);
    return r << 16 | g << 8 | b;
}

void frameRowToXrgb(const FrameView& frame, uint32_t y, uint32_t* out) {
    const uint8_t* row = frame.pixels + static_cast<size_t>(y) * frame.pitch;
    if (frame.bitsPerPixel == 8) {
        const uint8_t* pal = frame.palette;
        for (uint32_t x = 0; x < frame.width; ++x) {
            const uint8_t* c = pal + 3 * row[x];
            out[x] = uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2];
        }
        return;
    }
    if (frame.rgb565)
        row16ToXrgb<true>(row, frame.width, out);
    else
        row16ToXrgb<false>(row, frame.width, out);
}

void frameRowToRgb(const FrameView& frame, uint32_t y, uint8_t* out) {
    uint32_t line[2048];
    for (uint32_t x0 = 0; x0 < frame.width; x0 += 2048) {
        FrameView part = frame;
        uint32_t n = frame.width - x0 < 2048 ? frame.width - x0 : 2048;
        part.width = n;
        // With the pitch unchanged, row y of the part begins x0 pixels into row y of the frame.
        part.pixels = frame.pixels + x0 * (frame.bitsPerPixel / 8);
        frameRowToXrgb(part, y, line);
        for (uint32_t x = 0; x < n; ++x) {
            uint8_t* o = out + 3 * (x0 + x);
            o[0] = static_cast<uint8_t>(line[x] >> 16);
            o[1] = static_cast<uint8_t>(line[x] >> 8);
            o[2] = static_cast<uint8_t>(line[x]);
        }
    }
}

}  // namespace platform
