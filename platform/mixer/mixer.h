// The software mixer every backend shares: sound buffers and the mixing of every playing
// buffer into the device's 16-bit stereo stream at MixRate.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/platform.h"

namespace platform {

struct SoundBuffer {
    WaveFormat format;
    uint32_t bytes;
    uint32_t frames;  // whole frames in the buffer
    std::unique_ptr<uint8_t[]> data;
    uint32_t step;  // source frames per output frame, 16.16 fixed point
    // Playing and looping, and the next source frame in 16.16 fixed point (play_state.h).
    // The mixer stores the position after reading the samples before it, so a writer that
    // reads it may reuse everything below.
    std::atomic<uint64_t> state{0};
    std::atomic<int32_t> gain{1 << 16};  // 16.16 linear factor
    // Bumped by every unlock: the mixer reads it first, which makes the bytes written
    // before the unlock visible to it.
    std::atomic<uint32_t> writes{0};
    // The owner's reference and one per mixing pass that holds the buffer.
    std::atomic<uint32_t> references{1};
};

// Whether the backend's device is open; buffers are made only while it is.
void setMixerOpen(bool open);

// The mixer's hold on the buffer list: copies up to max live buffers, each with a
// reference taken, which dropSoundBuffer gives back. The list lock is held for the copy only.
constexpr uint32_t MaxSoundBuffers = 64;
uint32_t holdSoundBuffers(SoundBuffer** held, uint32_t max);
void dropSoundBuffer(SoundBuffer* buffer);

// Mixes every playing buffer into frames stereo frames (overwriting out) and moves their
// positions on. One thread at a time.
void mixSoundBuffers(int16_t* out, uint32_t frames);

}  // namespace platform
