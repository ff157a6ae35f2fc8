// Sound buffers: creation, locking, play state, position and volume. Only the buffer list
// has a lock, held for a list change or for the mixer's copy of the list, never while a
// caller writes samples.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "platform/mixer/mixer.h"
#include "platform/mixer/play_state.h"

namespace platform {

namespace {

// Guards liveBuffers and liveCount together. The first liveCount slots are in use, in no fixed
// order, because a release moves the last entry into the gap.
std::mutex listLock;
SoundBuffer* liveBuffers[MaxSoundBuffers];
uint32_t liveCount = 0;
// Read only when a buffer is created, so closing the mixer refuses new buffers and leaves existing
// ones listed.
std::atomic<bool> mixerOpen{false};

// Applies an owner's change to the play state, whatever a mixing pass does meanwhile.
template <typename Change>
void changeState(SoundBuffer* buffer, Change change) {
    // A failed exchange reloads now, so the change is worked out again from the newest state and a
    // mixing pass's update is not overwritten. The change may run several times and must depend
    // only on its argument.
    uint64_t now = buffer->state.load(std::memory_order_acquire);
    while (!buffer->state.compare_exchange_weak(now, change(now), std::memory_order_acq_rel)) {
    }
}

bool validFormat(const WaveFormat& f) {
    return f.formatTag == PcmFormatTag && (f.channels == 1 || f.channels == 2) &&
           (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
           f.blockAlign == f.channels * f.bitsPerSample / 8 && f.samplesPerSecond >= 100 &&
           f.samplesPerSecond <= 200000;
}

}  // namespace

void setMixerOpen(bool open) { mixerOpen.store(open); }

SoundBuffer* createSoundBuffer(const WaveFormat& format, uint32_t bytes) {
    // Requiring one whole frame keeps frames at 1 or more, which the frames - 1 in the position
    // calls relies on.
    if (!mixerOpen.load() || !validFormat(format) || bytes < format.blockAlign) return nullptr;
    auto* buffer = new SoundBuffer;
    buffer->format = format;
    buffer->bytes = bytes;
    buffer->frames = bytes / format.blockAlign;
    buffer->data.reset(new uint8_t[bytes]);
    // Unsigned 8-bit samples rest at the midpoint 0x80, signed 16-bit ones at 0.
    std::memset(buffer->data.get(), format.bitsPerSample == 8 ? 0x80 : 0, bytes);
    // Source frames per output frame in 16.16 fixed point: 44100 Hz gives 131072, or 2.0. The
    // shift is done in 64 bits because rates from 65536 Hz up would overflow 32.
    buffer->step = static_cast<uint32_t>((static_cast<uint64_t>(format.samplesPerSecond) << 16) / MixRate);
    std::lock_guard<std::mutex> lock(listLock);
    // Tested under the same lock as the append, so two threads cannot both take the last slot.
    if (liveCount == MaxSoundBuffers) {
        delete buffer;
        return nullptr;
    }
    liveBuffers[liveCount++] = buffer;
    return buffer;
}

void releaseSoundBuffer(SoundBuffer* buffer) {
    if (!buffer) return;
    {
        std::lock_guard<std::mutex> lock(listLock);
        SoundBuffer** end = liveBuffers + liveCount;
        SoundBuffer** found = std::find(liveBuffers, end, buffer);
        // The search compares pointers without reading the buffer, so null aside, a pointer that
        // is not listed is ignored.
        if (found == end) return;
        *found = liveBuffers[--liveCount];
    }
    // A mixing pass may still hold a reference; whichever side drops the last one deletes the
    // buffer.
    dropSoundBuffer(buffer);
}

uint32_t holdSoundBuffers(SoundBuffer** held, uint32_t max) {
    std::lock_guard<std::mutex> lock(listLock);
    uint32_t n = std::min(liveCount, max);
    for (uint32_t i = 0; i < n; ++i) {
        // Counted while the lock keeps the buffer listed, so a release cannot delete it first. The
        // caller owes one dropSoundBuffer for each entry returned.
        liveBuffers[i]->references.fetch_add(1, std::memory_order_relaxed);
        held[i] = liveBuffers[i];
    }
    return n;
}

void dropSoundBuffer(SoundBuffer* buffer) {
    if (buffer->references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete buffer;
}

bool lockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, SoundRegions* regions) {
    if (!buffer || !regions || bytes == 0 || offset >= buffer->bytes || bytes > buffer->bytes) return false;
    regions->first = buffer->data.get() + offset;
    // With 1000 bytes, offset 900 and a request for 300, first gets 100 bytes and second gets 200
    // from the start.
    regions->firstBytes = std::min(bytes, buffer->bytes - offset);
    regions->secondBytes = bytes - regions->firstBytes;
    regions->second = regions->secondBytes ? buffer->data.get() : nullptr;
    return true;
}

void unlockSoundBuffer(SoundBuffer* buffer, const SoundRegions&) {
    // The release order lets a mixer that reads the new count with acquire see the samples written
    // before it.
    if (buffer) buffer->writes.fetch_add(1, std::memory_order_release);
}

bool playSoundBuffer(SoundBuffer* buffer, bool looping) {
    if (!buffer) return false;
    changeState(buffer, [looping](uint64_t s) { return play_state::withStatus(s, true, looping); });
    return true;
}

bool stopSoundBuffer(SoundBuffer* buffer) {
    if (!buffer) return false;
    changeState(buffer, [](uint64_t s) { return play_state::withStatus(s, false, false); });
    return true;
}

bool getSoundBufferStatus(SoundBuffer* buffer, uint32_t* status) {
    if (!buffer || !status) return false;
    *status = play_state::status(buffer->state.load(std::memory_order_acquire));
    return true;
}

bool getSoundBufferPosition(SoundBuffer* buffer, uint32_t* playPosition) {
    if (!buffer || !playPosition) return false;
    uint64_t frame = play_state::position(buffer->state.load(std::memory_order_acquire)) >> 16;
    *playPosition = static_cast<uint32_t>(std::min<uint64_t>(frame, buffer->frames - 1)) * buffer->format.blockAlign;
    return true;
}

bool setSoundBufferPosition(SoundBuffer* buffer, uint32_t playPosition) {
    if (!buffer || playPosition >= buffer->bytes) return false;
    // Rounds down to a frame: with 4-byte frames, offset 10 becomes frame 2 and reads back as 8.
    // The minimum catches leftover bytes after the last whole frame.
    uint64_t frame = std::min(playPosition / buffer->format.blockAlign, buffer->frames - 1);
    changeState(buffer, [frame](uint64_t s) { return play_state::withPosition(s, frame << 16); });
    return true;
}

bool setSoundBufferVolume(SoundBuffer* buffer, int32_t volume) {
    if (!buffer || volume < SilentVolume || volume > 0) return false;
    // Gain is 16.16, so 0 gives 65536 and -2000 gives 6554. SilentVolume needs its own case
    // because the formula would round to 1 there, not 0.
    int32_t gain = volume == SilentVolume ? 0 : static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, volume / 2000.0)));
    buffer->gain.store(gain, std::memory_order_relaxed);
    return true;
}

}  // namespace platform
