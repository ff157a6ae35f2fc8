/*
 * Turns a checked sound into a WAVE image in memory, computing the sizes first because they stand
 * ahead of the samples.
 */
#include "tools/authoring/wave_writer.h"

namespace authoring {

Bytes encodeWave(const PcmSound& sound) {
    checkSound(sound);
    const uint32_t bytesPerSample = sound.bitsPerSample / 8;
    const uint32_t dataSize = static_cast<uint32_t>(sound.samples.size()) * bytesPerSample;
    const uint32_t blockAlign = bytesPerSample * sound.channels;
    Bytes out;
    putText(out, "RIFF");
    // Counts what follows this field, pad byte included: three 8-bit mono samples give 4 + 8 + 16
    // + 8 + 3 + 1 = 40. The data chunk's own size stays 3.
    putLe32(out, 4 + 8 + 16 + 8 + dataSize + (dataSize & 1));
    putText(out, "WAVE");
    putText(out, "fmt ");
    putLe32(out, 16);
    putLe16(out, 1);  // PCM
    putLe16(out, sound.channels);
    putLe32(out, sound.sampleRate);
    putLe32(out, sound.sampleRate * blockAlign);
    putLe16(out, blockAlign);
    putLe16(out, sound.bitsPerSample);
    putText(out, "data");
    putLe32(out, dataSize);
    for (int16_t sample : sound.samples) {
        // The high byte moves from -128..127 to 0..255, so silence becomes 128.
        if (bytesPerSample == 1)
            putByte(out, static_cast<uint32_t>((sample >> 8) + 128));  // 8-bit WAVE is unsigned
        else
            putLe16(out, static_cast<uint16_t>(sample));
    }
    if (dataSize & 1) putByte(out, 0);  // chunks are padded to an even size
    return out;
}

}  // namespace authoring
