/*
 * Copies rows of pixels over the frame except where the source is 0, using the widest vectors the
 * processor offers. The AVX2 loop lives here and passes its remainder down to the narrower forms
 * of the header. keyedRow goes through a pointer chosen at static initialisation, so it must not
 * be called before that.
 */
#include "graphics/keyed_rows.h"

#if defined(RANZER_X86_FORMS)
#include <immintrin.h>
#endif

namespace keyed_rows {

namespace {

template <typename Pixel>
using RowForm = void (*)(Pixel*, const Pixel*, int32_t);

#if defined(RANZER_X86_FORMS)
template <typename Pixel>
__attribute__((target("avx2"))) void avx2Row(Pixel* dest, const Pixel* src, int32_t w) {
    constexpr int32_t perVector = 32 / sizeof(Pixel);
    const __m256i zero = _mm256_setzero_si256();
    int32_t i = 0;
    for (; i + perVector <= w; i += perVector) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dest + i));
        __m256i hole = sizeof(Pixel) == 1 ? _mm256_cmpeq_epi8(v, zero) : _mm256_cmpeq_epi16(v, zero);
        // The source is already 0 in every hole, so it can be merged without masking.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), _mm256_or_si256(v, _mm256_and_si256(under, hole)));
    }
    // For 45 16-bit pixels, AVX2 takes 32, SSE2 8, the word loop 4 and the pixel loop 1.
    keyedRowSse2(dest + i, src + i, w - i);
}
#endif

template <typename Pixel>
RowForm<Pixel> bestForm() {
#if defined(RANZER_X86_FORMS)
    if (processorHasAvx2()) return avx2Row<Pixel>;
#endif
#if defined(__SSE2__)
    return keyedRowSse2<Pixel>;
#else
    return keyedRowPlain<Pixel>;
#endif
}

// Chosen once; the processor does not change while the game runs.
const RowForm<uint16_t> row16 = bestForm<uint16_t>();
const RowForm<uint8_t> row8 = bestForm<uint8_t>();

}  // namespace

#if defined(RANZER_X86_FORMS)
void keyedRowAvx2(uint16_t* dest, const uint16_t* src, int32_t w) { avx2Row(dest, src, w); }
void keyedRowAvx2(uint8_t* dest, const uint8_t* src, int32_t w) { avx2Row(dest, src, w); }
#endif

void keyedRow(uint16_t* dest, const uint16_t* src, int32_t w) { row16(dest, src, w); }
void keyedRow(uint8_t* dest, const uint8_t* src, int32_t w) { row8(dest, src, w); }

}  // namespace keyed_rows
