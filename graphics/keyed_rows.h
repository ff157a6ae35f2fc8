// One row of a keyed draw: every pixel of src but 0 goes over dest, without a branch per
// pixel (and below, the same for values keyed by their index). Every form gives the same pixels: AVX2 where the processor has it, SSE2, which
// every x86-64 processor has, and plain C++ words for other machines; keyedRow takes the
// best the machine has. The keyed blits, the keyed stretched draw and the firing line's
// masked draws all end in it.
#pragma once
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "graphics/processor.h"

namespace keyed_rows {

// The pixel where src is not 0, else dest's.
template <typename Pixel>
inline void keyedPixel(Pixel* dest, Pixel src) {
    const Pixel hole = static_cast<Pixel>(-static_cast<int32_t>(src == 0));
    *dest = static_cast<Pixel>(src | (*dest & hole));
}

// Eight bytes at a time: each word is merged with the frame under a mask of its non-zero
// pixels.
template <typename Pixel>
constexpr uint64_t lanes(uint64_t perLane) {
    uint64_t v = 0;
    for (uint32_t i = 0; i < 8 / sizeof(Pixel); ++i) v = v << (8 * sizeof(Pixel)) | perLane;
    return v;
}

template <typename Pixel>
inline uint64_t nonZeroMask(uint64_t v) {
    constexpr uint32_t bits = 8 * sizeof(Pixel);
    constexpr uint64_t low = lanes<Pixel>((uint64_t{1} << (bits - 1)) - 1), ones = lanes<Pixel>(1);
    // The top bit of each lane is set exactly when the lane is not 0.
    uint64_t top = ((v & low) + low) | v;
    return (top >> (bits - 1) & ones) * ((uint64_t{1} << bits) - 1);
}

template <typename Pixel>
inline void keyedRowPlain(Pixel* dest, const Pixel* src, int32_t w) {
    constexpr int32_t perWord = 8 / sizeof(Pixel);
    int32_t i = 0;
    for (; i + perWord <= w; i += perWord) {
        uint64_t v, under;
        std::memcpy(&v, src + i, 8);
        std::memcpy(&under, dest + i, 8);
        v |= under & ~nonZeroMask<Pixel>(v);
        std::memcpy(dest + i, &v, 8);
    }
    for (; i < w; ++i) keyedPixel(dest + i, src[i]);
}

#if defined(__SSE2__)
// Sixteen bytes at a time: the frame shows through where the source compares equal to 0.
template <typename Pixel>
inline void keyedRowSse2(Pixel* dest, const Pixel* src, int32_t w) {
    constexpr int32_t perVector = 16 / sizeof(Pixel);
    const __m128i zero = _mm_setzero_si128();
    int32_t i = 0;
    for (; i + perVector <= w; i += perVector) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
        __m128i hole = sizeof(Pixel) == 1 ? _mm_cmpeq_epi8(v, zero) : _mm_cmpeq_epi16(v, zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_or_si128(v, _mm_and_si128(under, hole)));
    }
    keyedRowPlain(dest + i, src + i, w - i);
}
#endif

// The indexed blits' key: 16-bit values go over dest where their 8-bit index is not 0
// (a value itself may be 0, black).
inline void indexKeyedRowPlain(uint16_t* dest, const uint16_t* values, const uint8_t* indices, int32_t w) {
    for (int32_t i = 0; i < w; ++i) {
        const auto hole = static_cast<uint16_t>(-static_cast<int32_t>(indices[i] == 0));
        dest[i] = static_cast<uint16_t>((dest[i] & hole) | (values[i] & ~hole));
    }
}

#if defined(__SSE2__)
inline void indexKeyedRowSse2(uint16_t* dest, const uint16_t* values, const uint8_t* indices, int32_t w) {
    const __m128i zero = _mm_setzero_si128();
    int32_t i = 0;
    for (; i + 8 <= w; i += 8) {
        __m128i index = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(indices + i)), zero);
        __m128i hole = _mm_cmpeq_epi16(index, zero);
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i));
        __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_or_si128(_mm_and_si128(under, hole), _mm_andnot_si128(hole, v)));
    }
    indexKeyedRowPlain(dest + i, values + i, indices + i, w - i);
}
#endif

inline void indexKeyedRow(uint16_t* dest, const uint16_t* values, const uint8_t* indices, int32_t w) {
#if defined(__SSE2__)
    indexKeyedRowSse2(dest, values, indices, w);
#else
    indexKeyedRowPlain(dest, values, indices, w);
#endif
}

// A masked row: pixels go over dest where shown is 0xFF (not 0), and, keyed, where they are
// not 0 either.
template <typename Pixel, bool Keyed>
inline void maskedRowPlain(Pixel* dest, const Pixel* src, const uint8_t* shown, int32_t w) {
    for (int32_t i = 0; i < w; ++i) {
        const bool hidden = shown[i] == 0 || (Keyed && src[i] == 0);
        const auto hole = static_cast<Pixel>(-static_cast<int32_t>(hidden));
        dest[i] = static_cast<Pixel>((dest[i] & hole) | (src[i] & ~hole));
    }
}

#if defined(__SSE2__)
template <typename Pixel, bool Keyed>
inline void maskedRowSse2(Pixel* dest, const Pixel* src, const uint8_t* shown, int32_t w) {
    constexpr int32_t perVector = 16 / sizeof(Pixel);
    const __m128i zero = _mm_setzero_si128();
    int32_t i = 0;
    for (; i + perVector <= w; i += perVector) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
        __m128i hole;
        if constexpr (sizeof(Pixel) == 1) {
            hole = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(shown + i)), zero);
            if constexpr (Keyed) hole = _mm_or_si128(hole, _mm_cmpeq_epi8(v, zero));
        } else {
            __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(shown + i));
            hole = _mm_cmpeq_epi16(_mm_unpacklo_epi8(bytes, bytes), zero);
            if constexpr (Keyed) hole = _mm_or_si128(hole, _mm_cmpeq_epi16(v, zero));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_or_si128(_mm_and_si128(under, hole), _mm_andnot_si128(hole, v)));
    }
    maskedRowPlain<Pixel, Keyed>(dest + i, src + i, shown + i, w - i);
}
#endif

template <typename Pixel, bool Keyed>
inline void maskedRow(Pixel* dest, const Pixel* src, const uint8_t* shown, int32_t w) {
#if defined(__SSE2__)
    maskedRowSse2<Pixel, Keyed>(dest, src, shown, w);
#else
    maskedRowPlain<Pixel, Keyed>(dest, src, shown, w);
#endif
}

#if defined(RANZER_X86_FORMS)
// Thirty-two bytes at a time; only on a processor that has AVX2.
void keyedRowAvx2(uint16_t* dest, const uint16_t* src, int32_t w);
void keyedRowAvx2(uint8_t* dest, const uint8_t* src, int32_t w);
#endif

// The best form for this machine.
void keyedRow(uint16_t* dest, const uint16_t* src, int32_t w);
void keyedRow(uint8_t* dest, const uint8_t* src, int32_t w);

}  // namespace keyed_rows
