// Mixing: each playing buffer is converted to 16-bit stereo at MixRate (linear
// interpolation between source frames), scaled by its gain and summed with saturation.
// A buffer is mixed in runs of frames that need no check for its end; a run at the mix rate
// in 16-bit or 8-bit goes eight samples at a time where the machine has SSE2, with the
// same rounding as the plain per-sample sum: (sample x gain) >> 16.
#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/mixer/mixer.h"
#include "platform/mixer/play_state.h"

namespace platform {

namespace {

constexpr uint32_t BlockFrames = 512;

template <int Bits>
inline int32_t sampleAt(const uint8_t* p) {
    if constexpr (Bits == 8) {
        return (static_cast<int32_t>(*p) - 128) << 8;
    } else {
        int16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
}

inline int32_t between(int32_t a, int32_t b, uint32_t fraction) {
    return a + (((b - a) * static_cast<int32_t>(fraction >> 1)) >> 15);
}

inline int32_t scaled(int32_t sample, int32_t gain) { return (sample * gain) >> 16; }

#if defined(__SSE2__)
// (s x gain) >> 16 for eight 16-bit samples, exactly: the signed high half of the product
// for a gain below 32768; above, the high half of s x (gain - 65536), plus s; a gain of
// 65536 is s itself.
struct VectorGain {
    __m128i factor;
    bool addBack, unity;
    explicit VectorGain(int32_t gain)
        : factor(_mm_set1_epi16(static_cast<int16_t>(gain >= 32768 ? gain - 65536 : gain))), addBack(gain >= 32768), unity(gain == 65536) {}
    __m128i apply(__m128i s) const {
        if (unity) return s;
        __m128i high = _mm_mulhi_epi16(s, factor);
        return addBack ? _mm_add_epi16(high, s) : high;
    }
};

// Adds eight scaled 16-bit values into eight 32-bit sums (four frames of both channels).
inline void addStereo(int32_t* acc, __m128i v) {
    __m128i low = _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16), high = _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16);
    auto* a = reinterpret_cast<__m128i*>(acc);
    _mm_storeu_si128(a, _mm_add_epi32(_mm_loadu_si128(a), low));
    _mm_storeu_si128(a + 1, _mm_add_epi32(_mm_loadu_si128(a + 1), high));
}

// Eight samples as 16-bit values: 8-bit samples become (v - 128) << 8.
template <int Bits>
inline __m128i eightSamples(const uint8_t* p) {
    if constexpr (Bits == 8) {
        __m128i bytes = _mm_xor_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_set1_epi8(static_cast<char>(0x80)));
        return _mm_unpacklo_epi8(_mm_setzero_si128(), bytes);
    } else {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
}
#endif

// count frames from source frame `index` on, at the mix rate, added into acc.
template <int Bits, int Channels>
void addRun(const uint8_t* data, uint32_t index, uint32_t count, int32_t gain, int32_t* acc) {
    constexpr uint32_t bytesPerSample = Bits / 8;
    const uint8_t* p = data + size_t{index} * Channels * bytesPerSample;
    uint32_t samples = count * Channels, k = 0;
#if defined(__SSE2__)
    const VectorGain vector(gain);
    for (; k + 8 <= samples; k += 8) {
        __m128i v = vector.apply(eightSamples<Bits>(p + k * bytesPerSample));
        if constexpr (Channels == 2) {
            // Already left, right, left, right: eight sums of four frames.
            auto* a = reinterpret_cast<__m128i*>(acc + k);
            _mm_storeu_si128(a, _mm_add_epi32(_mm_loadu_si128(a), _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16)));
            _mm_storeu_si128(a + 1, _mm_add_epi32(_mm_loadu_si128(a + 1), _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16)));
        } else {
            // One channel into both: sixteen sums of eight frames.
            addStereo(acc + 2 * k, _mm_unpacklo_epi16(v, v));
            addStereo(acc + 2 * k + 8, _mm_unpackhi_epi16(v, v));
        }
    }
#endif
    for (; k < samples; ++k) {
        int32_t s = scaled(sampleAt<Bits>(p + k * bytesPerSample), gain);
        if constexpr (Channels == 2) {
            acc[k] += s;
        } else {
            acc[2 * k] += s;
            acc[2 * k + 1] += s;
        }
    }
}

// count output frames from pos on with interpolation; every frame read and the one after
// it lie inside the buffer.
template <int Bits, int Channels>
void addResampledRun(const uint8_t* data, uint64_t& pos, uint32_t step, uint32_t count, int32_t gain, int32_t* acc) {
    constexpr uint32_t bytesPerFrame = Channels * Bits / 8;
    for (uint32_t i = 0; i < count; ++i, pos += step) {
        const uint8_t* a = data + (pos >> 16) * bytesPerFrame;
        const uint32_t fraction = static_cast<uint32_t>(pos & 0xFFFF);
        int32_t left = between(sampleAt<Bits>(a), sampleAt<Bits>(a + bytesPerFrame), fraction);
        int32_t right = Channels == 2 ? between(sampleAt<Bits>(a + Bits / 8), sampleAt<Bits>(a + bytesPerFrame + Bits / 8), fraction) : left;
        acc[2 * i] += scaled(left, gain);
        acc[2 * i + 1] += scaled(right, gain);
    }
}

// One output frame from the buffer's last source frame, whose successor is the first frame
// again (looping) or itself.
template <int Bits, int Channels>
void addLastFrame(const SoundBuffer& b, uint64_t pos, bool looping, int32_t gain, int32_t* acc) {
    constexpr uint32_t bytesPerFrame = Channels * Bits / 8;
    const uint8_t* data = b.data.get();
    const uint32_t index = static_cast<uint32_t>(pos >> 16), next = looping ? 0 : index;
    const uint32_t fraction = static_cast<uint32_t>(pos & 0xFFFF);
    const uint8_t *a = data + size_t{index} * bytesPerFrame, *c = data + size_t{next} * bytesPerFrame;
    int32_t left = between(sampleAt<Bits>(a), sampleAt<Bits>(c), fraction);
    int32_t right = Channels == 2 ? between(sampleAt<Bits>(a + Bits / 8), sampleAt<Bits>(c + Bits / 8), fraction) : left;
    acc[0] += scaled(left, gain);
    acc[1] += scaled(right, gain);
}

// Adds frames of one buffer into acc from pos on; false when a one-shot buffer ran out.
template <int Bits, int Channels>
bool mixInto(const SoundBuffer& b, int32_t* acc, uint32_t frames, uint64_t& pos, int32_t gain, bool looping) {
    const uint64_t end = static_cast<uint64_t>(b.frames) << 16;
    const uint64_t lastFrame = end - 0x10000;  // where interpolation needs the wrap
    const uint32_t step = b.step;
    for (uint32_t i = 0; i < frames;) {
        if (pos >= end) {
            if (!looping) return false;
            pos %= end;
        }
        if (step == 0x10000 && (pos & 0xFFFF) == 0) {
            // At the mix rate on a whole frame: samples are taken as they are.
            const uint32_t index = static_cast<uint32_t>(pos >> 16);
            const uint32_t run = std::min(frames - i, b.frames - index);
            addRun<Bits, Channels>(b.data.get(), index, run, gain, acc + 2 * i);
            pos += uint64_t{run} << 16;
            i += run;
        } else if (pos < lastFrame) {
            // Frames whose successor is in the buffer: as many as stay before the last frame.
            const uint64_t run = std::min<uint64_t>(frames - i, (lastFrame - pos + step - 1) / step);
            addResampledRun<Bits, Channels>(b.data.get(), pos, step, static_cast<uint32_t>(run), gain, acc + 2 * i);
            i += static_cast<uint32_t>(run);
        } else {
            addLastFrame<Bits, Channels>(b, pos, looping, gain, acc + 2 * i);
            pos += step;
            ++i;
        }
    }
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

bool mixBuffer(const SoundBuffer& b, int32_t* acc, uint32_t frames, uint64_t& pos, int32_t gain, bool looping) {
    if (gain == 0) return advanceOnly(b, frames, pos, looping);
    bool stereo = b.format.channels == 2;
    if (b.format.bitsPerSample == 8)
        return stereo ? mixInto<8, 2>(b, acc, frames, pos, gain, looping) : mixInto<8, 1>(b, acc, frames, pos, gain, looping);
    return stereo ? mixInto<16, 2>(b, acc, frames, pos, gain, looping) : mixInto<16, 1>(b, acc, frames, pos, gain, looping);
}

void saturate(const int32_t* acc, int16_t* out, uint32_t samples) {
    uint32_t i = 0;
#if defined(__SSE2__)
    for (; i + 8 <= samples; i += 8) {
        __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(acc + i));
        __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(acc + i + 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(low, high));
    }
#endif
    for (; i < samples; ++i) out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
}

void mixBlock(SoundBuffer* const* held, uint32_t count, int16_t* out, uint32_t frames) {
    int32_t acc[2 * BlockFrames] = {};
    for (uint32_t k = 0; k < count; ++k) {
        SoundBuffer& b = *held[k];
        const uint64_t before = b.state.load(std::memory_order_acquire);
        if (!play_state::playing(before)) continue;
        b.writes.load(std::memory_order_acquire);
        uint64_t pos = play_state::position(before);
        int32_t gain = b.gain.load(std::memory_order_relaxed);
        bool ranOut = !mixBuffer(b, acc, frames, pos, gain, play_state::looping(before));
        // What the owner changed meanwhile stays; a one-shot that ran out goes back to 0.
        uint64_t now = before;
        while (!b.state.compare_exchange_weak(now, play_state::afterPass(before, now, ranOut ? 0 : pos, ranOut), std::memory_order_acq_rel)) {
        }
    }
    saturate(acc, out, 2 * frames);
}

}  // namespace

void mixSoundBuffers(int16_t* out, uint32_t frames) {
    SoundBuffer* held[MaxSoundBuffers];
    uint32_t count = holdSoundBuffers(held, MaxSoundBuffers);
    for (uint32_t done = 0; done < frames;) {
        uint32_t n = std::min(BlockFrames, frames - done);
        mixBlock(held, count, out + 2 * done, n);
        done += n;
    }
    for (uint32_t k = 0; k < count; ++k) dropSoundBuffer(held[k]);
}

}  // namespace platform
