/*
 * Swaps the bytes of each 16-bit AIFF sample, leaving an odd last byte alone, and flips the top
 * bit of 8-bit ones, turning -128 into 0.
 */
#include "sound/sample_order.h"

#include "sound/sound_info.h"

void convertAiffSamples(uint8_t* samples, uint32_t bytes, uint32_t format) {
    if (!(format & SoundAiff)) return;
    if (sampleBits(format) == 16) {
        for (uint32_t i = 0; i + 1 < bytes; i += 2) {
            uint8_t high = samples[i];
            samples[i] = samples[i + 1];
            samples[i + 1] = high;
        }
    } else {
        for (uint32_t i = 0; i < bytes; ++i) samples[i] ^= 0x80;
    }
}
