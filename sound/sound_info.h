// Sound images: WAVE and AIFF files (or resources) read into the description a voice plays.
#pragma once
#include <cstdint>

// Format bits. The sample width comes from the low byte: 2 or 3 mean 16 bits.
enum SoundFormat : uint32_t {
    SoundAiff = 0x1,
    Sound16Bit = 0x2,
    SoundStereo = 0x8000,
};

struct SoundInfo {
    uint8_t* samples;
    uint32_t length;  // bytes of sample data
    uint32_t loopStart;
    uint32_t loopLength;
    uint32_t format;
    uint32_t rate;  // Hz
};

inline uint32_t sampleBits(uint32_t format) {
    uint32_t width = format & 0xFF;
    return width == 2 || width == 3 ? 16 : 8;
}

// 0 on success, 1 when the image is neither WAVE nor AIFF. The sample data are bounded
// by the image: a header that claims more than the image holds is cut to what is there.
int parseSound(SoundInfo* info, const void* image, uint32_t size);
// The same, but the data length stays as the header gives it (the samples must still
// start inside the image): a stream reads the rest of its data from the file.
int parseSoundHeader(SoundInfo* info, const void* image, uint32_t size);
