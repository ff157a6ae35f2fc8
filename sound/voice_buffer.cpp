// Filling a voice's buffer.
#include <cstring>

#include "sound/sample_order.h"
#include "sound/voices.h"

// A 16-bit stereo sound at 22050 Hz gets a blockAlign of 4 and 88200 bytes per second.
platform::WaveFormat waveFormatFor(uint32_t format, uint32_t rate) {
    platform::WaveFormat f{};
    f.formatTag = platform::PcmFormatTag;
    f.channels = format & SoundStereo ? 2 : 1;
    f.bitsPerSample = static_cast<uint16_t>(sampleBits(format));
    f.blockAlign = static_cast<uint16_t>(f.bitsPerSample / 8 * f.channels);
    f.samplesPerSecond = rate;
    f.averageBytesPerSecond = rate * f.blockAlign;
    return f;
}

uint32_t writeSoundBuffer(platform::SoundBuffer* buffer, uint32_t offset, const uint8_t* data, uint32_t bytes,
                          uint32_t format) {
    platform::SoundRegions r;
    if (!platform::lockSoundBuffer(buffer, offset, bytes, &r)) return 0;
    // A write that passes the buffer's end comes back as two regions, the second starting over at
    // the front, so data moves on by the first region's size before the second is filled.
    uint8_t* regions[2] = {r.first, r.second};
    uint32_t sizes[2] = {r.firstBytes, r.secondBytes};
    for (int i = 0; i < 2; ++i) {
        if (!sizes[i]) continue;
        if (data) {
            std::memcpy(regions[i], data, sizes[i]);
            // Conversion works on the copy in the buffer, so the caller's samples keep their order
            // and can be played again.
            convertAiffSamples(regions[i], sizes[i], format);
            data += sizes[i];
        } else {
            // 8-bit PCM is unsigned with its midpoint at 0x80, while 16-bit PCM is signed around
            // 0.
            std::memset(regions[i], sampleBits(format) == 8 ? 0x80 : 0, sizes[i]);
        }
    }
    platform::unlockSoundBuffer(buffer, r);
    return r.firstBytes + r.secondBytes;
}
