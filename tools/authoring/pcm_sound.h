// A sound for the WAVE and AIFF writers.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace authoring {

struct PcmSound {
    uint32_t sampleRate = 22050;
    uint16_t channels = 1;        // 1 or 2
    uint16_t bitsPerSample = 16;  // 8 or 16; 8-bit files keep each sample's high byte
    std::vector<int16_t> samples;  // interleaved by channel, full 16-bit scale
};

// Refuses (std::invalid_argument) a sound the writers cannot store.
inline void checkSound(const PcmSound& sound) {
    if ((sound.channels != 1 && sound.channels != 2) || (sound.bitsPerSample != 8 && sound.bitsPerSample != 16))
        throw std::invalid_argument("sounds have 1 or 2 channels of 8 or 16 bits");
    if (sound.samples.size() % sound.channels != 0) throw std::invalid_argument("a sample frame is incomplete");
}

}  // namespace authoring
