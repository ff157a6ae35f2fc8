// The headless sound device: the mixer runs as the virtual clock moves and everything it
// mixes is kept in memory, so tests and replays can listen to a run. Timers fire at their
// exact times in between, so a run gives the same audio, sample for sample, every time.
#include <cstdio>
#include <vector>

#include "platform/headless/audio_clock.h"
#include "platform/headless/harness.h"
#include "platform/mixer/mixer.h"

namespace {

bool deviceOpen = false;
bool deviceRefused = false;
uint64_t clockMs = 0;
uint64_t framesPassed = 0;
std::vector<int16_t> captured;

// Mixes up to the frame the clock has reached.
void passMixTime(uint32_t ms) {
    clockMs += ms;
    uint64_t target = clockMs * platform::MixRate / 1000;
    uint64_t frames = target - framesPassed;
    framesPassed = target;
    if (!deviceOpen || frames == 0) return;
    size_t at = captured.size();
    captured.resize(at + 2 * frames);
    platform::mixSoundBuffers(captured.data() + at, static_cast<uint32_t>(frames));
}

void clockMoved(uint32_t fromMs, uint32_t toMs) {
    uint32_t left = toMs - fromMs;
    for (uint32_t next = headless::msUntilNextTimer(); next <= left; next = headless::msUntilNextTimer()) {
        passMixTime(next);
        left -= next;
        headless::passTimerTime(next);
    }
    passMixTime(left);
    if (left) headless::passTimerTime(left);
}

void putWord(std::FILE* f, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>(value >> (8 * i) & 0xFF), f);
}

}  // namespace

namespace headless {

void followClockForAudio() {
    static bool following = false;
    if (following) return;
    following = true;
    addClockListener(clockMoved);
}

const int16_t* mixedAudio(size_t* frames) {
    if (frames) *frames = captured.size() / 2;
    return captured.data();
}

void clearMixedAudio() { captured.clear(); }

void refuseSoundDevice(bool refuse) { deviceRefused = refuse; }

bool writeMixedAudioWave(const char* path) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    uint32_t dataBytes = static_cast<uint32_t>(captured.size() * 2);
    std::fputs("RIFF", f);
    putWord(f, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", f);
    putWord(f, 16, 4);
    putWord(f, platform::PcmFormatTag, 2);
    putWord(f, 2, 2);
    putWord(f, platform::MixRate, 4);
    putWord(f, platform::MixRate * 4, 4);
    putWord(f, 4, 2);
    putWord(f, 16, 2);
    std::fputs("data", f);
    putWord(f, dataBytes, 4);
    // Samples go out little-endian, in blocks.
    uint8_t block[8192];
    for (size_t at = 0; at < captured.size();) {
        size_t n = 0;
        for (; n < sizeof block && at < captured.size(); n += 2, ++at) {
            auto v = static_cast<uint16_t>(captured[at]);
            block[n] = static_cast<uint8_t>(v & 0xFF);
            block[n + 1] = static_cast<uint8_t>(v >> 8);
        }
        std::fwrite(block, 1, n, f);
    }
    bool written = !std::ferror(f);
    return std::fclose(f) == 0 && written;
}

}  // namespace headless

namespace platform {

bool openSoundDevice() {
    if (deviceRefused) return false;
    headless::followClockForAudio();
    deviceOpen = true;
    setMixerOpen(true);
    return true;
}

void closeSoundDevice() {
    deviceOpen = false;
    setMixerOpen(false);
}

}  // namespace platform
