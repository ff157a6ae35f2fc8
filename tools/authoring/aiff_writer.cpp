#include "tools/authoring/aiff_writer.h"

namespace authoring {

namespace {

// The sample rate as an 80-bit IEEE 754 extended value: sign and exponent, then a 64-bit
// mantissa with its integer bit explicit.
void putExtended(Bytes& out, uint32_t value) {
    if (value == 0) {
        out.insert(out.end(), 10, 0);
        return;
    }
    uint64_t mantissa = value;
    uint32_t exponent = 16383 + 63;
    while (!(mantissa & (uint64_t{1} << 63))) {
        mantissa <<= 1;
        --exponent;
    }
    putBe16(out, exponent);
    putBe32(out, static_cast<uint32_t>(mantissa >> 32));
    putBe32(out, static_cast<uint32_t>(mantissa));
}

}  // namespace

Bytes encodeAiff(const PcmSound& sound) {
    checkSound(sound);
    const uint32_t bytesPerSample = sound.bitsPerSample / 8;
    const uint32_t sampleCount = static_cast<uint32_t>(sound.samples.size());
    const uint32_t dataSize = sampleCount * bytesPerSample;
    const uint32_t frames = sampleCount / sound.channels;
    Bytes out;
    putText(out, "FORM");
    putBe32(out, 4 + (8 + 18) + (8 + 8 + dataSize + (dataSize & 1)));
    putText(out, "AIFF");
    putText(out, "COMM");
    putBe32(out, 18);
    putBe16(out, sound.channels);
    putBe32(out, frames);
    putBe16(out, sound.bitsPerSample);
    putExtended(out, sound.sampleRate);
    putText(out, "SSND");
    putBe32(out, 8 + dataSize);
    putBe32(out, 0);  // offset
    putBe32(out, 0);  // block size
    for (int16_t sample : sound.samples) {
        if (bytesPerSample == 1)
            putByte(out, static_cast<uint32_t>(sample >> 8));  // 8-bit AIFF is signed
        else
            putBe16(out, static_cast<uint16_t>(sample));
    }
    if (dataSize & 1) putByte(out, 0);
    return out;
}

}  // namespace authoring
