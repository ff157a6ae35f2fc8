// A sound for the WAVE and AIFF writers.
#pragma once
#include <cstdint>
#include <vector>

namespace authoring {

struct PcmSound {
    uint32_t sampleRate = 22050;
    uint16_t channels = 1;        // 1 or 2
    uint16_t bitsPerSample = 16;  // 8 or 16; 8-bit files keep each sample's high byte
    std::vector<int16_t> samples;  // interleaved by channel, full 16-bit scale
};

}  // namespace authoring
