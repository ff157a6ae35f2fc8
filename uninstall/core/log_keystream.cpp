/*
 * Computes every keystream byte from its file offset alone, so scrambling can start anywhere in a
 * file.
 */
#include "log_keystream.h"

using namespace LogKeystream;

namespace {

uint32_t MultiplyMod(uint32_t a, uint32_t b)
{
    return uint32_t(uint64_t(a) * b % Modulus);
}

} // namespace

uint32_t LogKeystreamValue(uint32_t offset)
{
    uint32_t q = 1;
    uint32_t r = offset % Period;
    // Offset 250 takes two steps of a hundred, leaving 50, then four of ten, leaving 10, then ten
    // single ones.
    if (r > 100) {
        for (uint32_t n = (r - 1) / 100; n > 0; --n) q = MultiplyMod(q, Hundreds);
        r -= (r - 1) / 100 * 100;
    }
    if (r > 10) {
        for (uint32_t n = (r - 1) / 10; n > 0; --n) q = MultiplyMod(q, Tens);
        r -= (r - 1) / 10 * 10;
    }
    for (; r > 0; --r) q = MultiplyMod(q, Root);
    return q;
}

void ScrambleLogBody(unsigned char* bytes, uint32_t size, uint32_t firstOffset)
{
    for (uint32_t i = 0; i < size; ++i) bytes[i] ^= static_cast<unsigned char>(LogKeystreamValue(firstOffset + i));
}
