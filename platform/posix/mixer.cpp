// Mixing: each playing buffer is converted to 16-bit stereo at MixRate (linear
// interpolation between source frames), scaled by its gain and summed with saturation.
#include <algorithm>
#include <cstring>

#include "platform/posix/mixer.h"

namespace platform {

namespace {

// Bounds the accumulator that mixBlock keeps on its stack. mixSoundBuffers cuts longer requests
// into blocks of at most this many frames, so mixBlock must not be called with more.
constexpr uint32_t BlockFrames = 512;

// Brings a sample to the signed 16-bit range. 8-bit samples are unsigned with silence at 128, so 0
// becomes -32768, 128 becomes 0 and 255 becomes 32512.
template <int Bits>
inline int32_t sampleAt(const uint8_t* p) {
    if constexpr (Bits == 8) {
        return (static_cast<int32_t>(*p) - 128) << 8;
    } else {
        int16_t v;
        // Copied byte by byte, so the sample data need not be aligned for 16-bit reads.
        std::memcpy(&v, p, 2);
        return v;
    }
}

// Linear interpolation with a 16-bit fraction. The fraction is halved to 15 bits because the
// widest difference, 65535 times 32767, then still fits in an int32_t. From 0 to 1000 at fraction
// 0x8000 this gives 1000 * 16384 >> 15 = 500.
inline int32_t between(int32_t a, int32_t b, uint32_t fraction) {
    return a + (((b - a) * static_cast<int32_t>(fraction >> 1)) >> 15);
}

// Adds frames of one buffer into acc from pos on; false when a one-shot buffer ran out.
// Without Resample the buffer is at the mix rate and pos on a whole frame.
template <int Bits, int Channels, bool Resample>
bool mixInto(const SoundBuffer& b, int32_t* acc, uint32_t frames, uint64_t& pos, int32_t gain, bool looping) {
    constexpr uint32_t bytesPerFrame = Channels * Bits / 8;
    const uint8_t* data = b.data.get();
    const uint32_t n = b.frames;
    // Positions are fixed point: the source frame in the upper bits, 16 bits of fraction below. 64
    // bits keep the shifted frame count from overflowing.
    const uint64_t end = static_cast<uint64_t>(n) << 16;
    for (uint32_t i = 0; i < frames; ++i) {
        if (pos >= end) {
            if (!looping) return false;
            pos %= end;
        }
        uint32_t index = static_cast<uint32_t>(pos >> 16);
        const uint8_t* a = data + index * bytesPerFrame;
        int32_t left = sampleAt<Bits>(a);
        int32_t right = Channels == 2 ? sampleAt<Bits>(a + Bits / 8) : left;
        if constexpr (Resample) {
            uint32_t fraction = static_cast<uint32_t>(pos & 0xFFFF);
            // The last frame has no successor: a looping buffer blends into its first frame, a
            // one-shot holds its last value.
            uint32_t next = index + 1 < n ? index + 1 : (looping ? 0 : index);
            const uint8_t* c = data + next * bytesPerFrame;
            left = between(left, sampleAt<Bits>(c), fraction);
            right = Channels == 2 ? between(right, sampleAt<Bits>(c + Bits / 8), fraction) : left;
        }
        // Gain is 16-bit fixed point: 65536 leaves a sample unchanged and 32768 halves it. A
        // larger gain than 65536 could overflow the product at full scale.
        acc[2 * i] += (left * gain) >> 16;
        acc[2 * i + 1] += (right * gain) >> 16;
        pos += b.step;
    }
    // Checked again after the loop, so a one-shot that ends exactly with the block is reported
    // now, and a looping position is left below end.
    if (pos >= end) {
        if (!looping) return false;
        pos %= end;
    }
    return true;
}

// A silent buffer still plays: only its position moves.
bool advanceOnly(const SoundBuffer& b, uint32_t frames, uint64_t& pos, bool looping) {
    const uint64_t end = static_cast<uint64_t>(b.frames) << 16;
    pos += static_cast<uint64_t>(b.step) * frames;
    if (pos < end) return true;
    if (!looping) return false;
    pos %= end;
    return true;
}

// Picks the sample format once per block, which keeps these decisions out of the per-frame loop.
// Any depth other than 8 is read as 16 bits, and any channel count other than 2 as mono.
template <bool Resample>
bool mixFormat(const SoundBuffer& b, int32_t* acc, uint32_t frames, uint64_t& pos, int32_t gain, bool looping) {
    bool stereo = b.format.channels == 2;
    if (b.format.bitsPerSample == 8)
        return stereo ? mixInto<8, 2, Resample>(b, acc, frames, pos, gain, looping)
                      : mixInto<8, 1, Resample>(b, acc, frames, pos, gain, looping);
    return stereo ? mixInto<16, 2, Resample>(b, acc, frames, pos, gain, looping)
                  : mixInto<16, 1, Resample>(b, acc, frames, pos, gain, looping);
}

bool mixBuffer(const SoundBuffer& b, int32_t* acc, uint32_t frames, uint64_t& pos, int32_t gain, bool looping) {
    if (gain == 0) return advanceOnly(b, frames, pos, looping);
    // A step of one whole frame never creates a fraction, so if the position starts on a whole
    // frame, interpolation can be skipped for the entire block.
    if (b.step == 1 << 16 && (pos & 0xFFFF) == 0) return mixFormat<false>(b, acc, frames, pos, gain, looping);
    return mixFormat<true>(b, acc, frames, pos, gain, looping);
}

void mixBlock(SoundBuffer* const* held, uint32_t count, int16_t* out, uint32_t frames) {
    // Sums are kept in 32 bits and clamped after the last buffer, so loud sounds that cancel each
    // other are not clipped on the way.
    int32_t acc[2 * BlockFrames] = {};
    for (uint32_t k = 0; k < count; ++k) {
        SoundBuffer& b = *held[k];
        uint32_t status = b.status.load(std::memory_order_acquire);
        if (!(status & SoundPlaying)) continue;
        // The value is dropped; the acquire order is what counts, keeping the reads below from
        // moving ahead of this load.
        b.writes.load(std::memory_order_acquire);
        uint64_t pos = b.position.load(std::memory_order_relaxed);
        int32_t gain = b.gain.load(std::memory_order_relaxed);
        bool playing = mixBuffer(b, acc, frames, pos, gain, (status & SoundLooping) != 0);
        // A finished one-shot goes back to position 0, so playing it again starts from the
        // beginning.
        b.position.store(playing ? pos : 0, std::memory_order_release);
        // A one-shot that ran out stops, unless its owner changed its state meanwhile.
        if (!playing) b.status.compare_exchange_strong(status, 0, std::memory_order_acq_rel);
    }
    for (uint32_t i = 0; i < 2 * frames; ++i) out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
}

}  // namespace

void mixSoundBuffers(int16_t* out, uint32_t frames) {
    // The buffers are held once for the whole request and dropped after its last block, so each
    // block mixes the same set.
    SoundBuffer* held[MaxSoundBuffers];
    uint32_t count = holdSoundBuffers(held, MaxSoundBuffers);
    // A request for 1200 frames is mixed as 512, 512 and 176. Output advances by two samples per
    // frame because left and right are interleaved.
    for (uint32_t done = 0; done < frames;) {
        uint32_t n = std::min(BlockFrames, frames - done);
        mixBlock(held, count, out + 2 * done, n);
        done += n;
    }
    for (uint32_t k = 0; k < count; ++k) dropSoundBuffer(held[k]);
}

}  // namespace platform
