// Sixteen looping voices mixed into ten seconds of device audio, in the device's chunks of
// 512 frames: our mixer (format conversion, resampling step, volume) against SDL2_mixer
// mixing the same sixteen sounds, loaded as chunks in the device's format, and against the
// floor of that work: the same sum written plainly and with SSE2, with output identical to
// ours sample for sample.
//
// SDL2_mixer mixes in the callback it gives the audio device it opens; this program stands
// in for that device (the opening below is taken before SDL's), so the callback can be
// called directly, without an audio thread.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "bench/ratio_reporter.h"
#include "core/errors.h"
#include "platform/mixer/mixer.h"
#include "sound/sound_info.h"
#include "sound/voices.h"
#include "tools/authoring/wave_writer.h"

namespace {

constexpr uint32_t Voices = 16;
constexpr uint32_t ChunkFrames = 512;
constexpr uint32_t TotalFrames = 10 * platform::MixRate;
constexpr int32_t HalfVolume = -600;  // hundredths of a decibel; SDL2_mixer's 64 of 128
const int32_t HalfGain = static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, HalfVolume / 2000.0)));  // 16.16, as the mixer scales

SDL_AudioCallback peerCallback = nullptr;
void* peerUserdata = nullptr;

// Sixteen sounds of 0.3 to 1.8 seconds, 16-bit mono, with noisy content.
std::vector<authoring::Bytes> makeSounds() {
    std::vector<authoring::Bytes> sounds;
    uint32_t seed = 1;
    for (uint32_t k = 0; k < Voices; ++k) {
        authoring::PcmSound s;
        s.samples.resize(platform::MixRate * (3 + k) / 10);
        for (int16_t& v : s.samples) {
            seed = seed * 1664525u + 1013904223u;
            v = static_cast<int16_t>(seed >> 19) - 4096;
        }
        sounds.push_back(authoring::encodeWave(s));
    }
    return sounds;
}

const std::vector<authoring::Bytes>& sounds() {
    static const std::vector<authoring::Bytes> s = makeSounds();
    return s;
}

// Mixes ten seconds in device chunks; keeps them in `kept` when given.
void mixTenSeconds(void (*mixChunk)(int16_t*, uint32_t), std::vector<int16_t>* kept = nullptr) {
    static int16_t out[2 * ChunkFrames];
    for (uint32_t done = 0; done < TotalFrames; done += ChunkFrames) {
        uint32_t n = TotalFrames - done < ChunkFrames ? TotalFrames - done : ChunkFrames;
        mixChunk(out, n);
        benchmark::DoNotOptimize(out);
        if (kept) kept->insert(kept->end(), out, out + 2 * n);
    }
}

// The floor: each sound's 16-bit mono samples, scaled by the gain, summed into both
// channels of a 32-bit sum and saturated, exactly as our mixer rounds.
struct PlainVoice {
    std::vector<int16_t> samples;
    uint32_t position = 0;
};
std::vector<PlainVoice> plainVoices;

void startPlainVoices() {
    plainVoices.clear();
    for (const auto& wave : sounds()) {
        SoundInfo info;
        parseSound(&info, wave.data(), static_cast<uint32_t>(wave.size()));
        PlainVoice v;
        v.samples.resize(info.length / 2);
        std::memcpy(v.samples.data(), info.samples, info.length);
        plainVoices.push_back(std::move(v));
    }
}

// One voice's run of contiguous samples added into both channels of the sum.
void addRunPlainly(const int16_t* s, uint32_t count, int32_t* sum) {
    for (uint32_t k = 0; k < count; ++k) {
        int32_t scaled = (s[k] * HalfGain) >> 16;
        sum[2 * k] += scaled;
        sum[2 * k + 1] += scaled;
    }
}

#if defined(__SSE2__)
// Eight samples at a time: (s x gain) >> 16 for a gain of 32768 or more is the signed high
// half of s x (gain - 65536), plus s.
void addRunSse2(const int16_t* s, uint32_t count, int32_t* sum) {
    const __m128i gain = _mm_set1_epi16(static_cast<int16_t>(HalfGain - 65536));
    uint32_t k = 0;
    for (; k + 8 <= count; k += 8) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k));
        __m128i scaled = _mm_add_epi16(_mm_mulhi_epi16(x, gain), x);
        __m128i low = _mm_srai_epi32(_mm_unpacklo_epi16(scaled, scaled), 16);
        __m128i high = _mm_srai_epi32(_mm_unpackhi_epi16(scaled, scaled), 16);
        __m128i* acc = reinterpret_cast<__m128i*>(sum + 2 * k);
        _mm_storeu_si128(acc, _mm_add_epi32(_mm_loadu_si128(acc), _mm_unpacklo_epi32(low, low)));
        _mm_storeu_si128(acc + 1, _mm_add_epi32(_mm_loadu_si128(acc + 1), _mm_unpackhi_epi32(low, low)));
        _mm_storeu_si128(acc + 2, _mm_add_epi32(_mm_loadu_si128(acc + 2), _mm_unpacklo_epi32(high, high)));
        _mm_storeu_si128(acc + 3, _mm_add_epi32(_mm_loadu_si128(acc + 3), _mm_unpackhi_epi32(high, high)));
    }
    addRunPlainly(s + k, count - k, sum + 2 * k);
}
#endif

template <void (*AddRun)(const int16_t*, uint32_t, int32_t*)>
void sumVoices(int16_t* out, uint32_t frames) {
    int32_t sum[2 * ChunkFrames] = {};
    for (PlainVoice& v : plainVoices) {
        const uint32_t n = static_cast<uint32_t>(v.samples.size());
        for (uint32_t i = 0; i < frames;) {
            uint32_t run = std::min(frames - i, n - v.position);
            AddRun(v.samples.data() + v.position, run, sum + 2 * i);
            i += run;
            v.position = (v.position + run) % n;
        }
    }
    for (uint32_t i = 0; i < 2 * frames; ++i) out[i] = static_cast<int16_t>(std::clamp(sum[i], -32768, 32767));
}

void plainSum(int16_t* out, uint32_t frames) { sumVoices<addRunPlainly>(out, frames); }
#if defined(__SSE2__)
void sse2Sum(int16_t* out, uint32_t frames) { sumVoices<addRunSse2>(out, frames); }
#endif

std::vector<platform::SoundBuffer*> startOurVoices() {
    platform::openSoundDevice();
    std::vector<platform::SoundBuffer*> buffers;
    for (const auto& wave : sounds()) {
        SoundInfo info;
        parseSound(&info, wave.data(), static_cast<uint32_t>(wave.size()));
        platform::SoundBuffer* b = platform::createSoundBuffer(waveFormatFor(info.format, info.rate), info.length);
        writeSoundBuffer(b, 0, info.samples, info.length, info.format);
        platform::setSoundBufferVolume(b, HalfVolume);
        platform::playSoundBuffer(b, true);
        buffers.push_back(b);
    }
    return buffers;
}

void stopOurVoices(const std::vector<platform::SoundBuffer*>& buffers) {
    for (platform::SoundBuffer* b : buffers) platform::releaseSoundBuffer(b);
    platform::closeSoundDevice();
}

void OurMixer(benchmark::State& state) {
    auto buffers = startOurVoices();
    for (auto _ : state) mixTenSeconds(platform::mixSoundBuffers);
    stopOurVoices(buffers);
}
BENCHMARK(OurMixer)->Unit(benchmark::kMillisecond);

void sumPeer(benchmark::State& state, void (*sum)(int16_t*, uint32_t)) {
    startPlainVoices();
    for (auto _ : state) mixTenSeconds(sum);
}
void PlainSum(benchmark::State& state) { sumPeer(state, plainSum); }
BENCHMARK(PlainSum)->Unit(benchmark::kMillisecond);
#if defined(__SSE2__)
void Sse2Sum(benchmark::State& state) { sumPeer(state, sse2Sum); }
BENCHMARK(Sse2Sum)->Unit(benchmark::kMillisecond);
#endif

// Whether a peer's ten seconds equal ours, sample for sample.
bool sameAsOurs(void (*sum)(int16_t*, uint32_t)) {
    std::vector<int16_t> ours, theirs;
    auto buffers = startOurVoices();
    mixTenSeconds(platform::mixSoundBuffers, &ours);
    stopOurVoices(buffers);
    startPlainVoices();
    mixTenSeconds(sum, &theirs);
    return ours == theirs;
}

void SdlMixer(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (Mix_OpenAudio(platform::MixRate, AUDIO_S16SYS, 2, ChunkFrames) != 0 || !peerCallback) {
        state.SkipWithError("SDL2_mixer did not open");
        return;
    }
    Mix_AllocateChannels(Voices);
    std::vector<Mix_Chunk*> chunks;
    for (uint32_t k = 0; k < Voices; ++k) {
        const auto& wave = sounds()[k];
        chunks.push_back(Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1));
        Mix_VolumeChunk(chunks.back(), MIX_MAX_VOLUME / 2);
        Mix_PlayChannel(static_cast<int>(k), chunks.back(), -1);
    }
    for (auto _ : state)
        mixTenSeconds([](int16_t* out, uint32_t frames) {
            peerCallback(peerUserdata, reinterpret_cast<Uint8*>(out), static_cast<int>(frames * 4));
        });
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks) Mix_FreeChunk(c);
    Mix_CloseAudio();
}
BENCHMARK(SdlMixer)->Unit(benchmark::kMillisecond);

}  // namespace

// The audio device SDL2_mixer opens: its callback is kept and called by the benchmark.
extern "C" {
SDL_AudioDeviceID SDL_OpenAudioDevice(const char*, int, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained, int) {
    peerCallback = desired->callback;
    peerUserdata = desired->userdata;
    if (obtained) {
        *obtained = *desired;
        obtained->silence = 0;
        obtained->size = desired->samples * 4;
    }
    return 1;
}
void SDL_PauseAudioDevice(SDL_AudioDeviceID, int) {}
void SDL_LockAudioDevice(SDL_AudioDeviceID) {}
void SDL_UnlockAudioDevice(SDL_AudioDeviceID) {}
void SDL_CloseAudioDevice(SDL_AudioDeviceID) {}
}

int main(int argc, char** argv) {
    setErrorsFatal(0);
    RatioReporter reporter;
    runRepeated(argc, argv, reporter);
    std::printf("\nTime for 10 s of 16-bit stereo at 22,050 Hz from 16 looping 16-bit mono voices at half volume,"
                " medians of the repetitions [fastest-slowest]; below 1: ours is faster\n");
    reporter.printRatio("our mixer against SDL2_mixer's", "OurMixer", "SdlMixer");
    reporter.printRatio(std::string("our mixer against the plain scalar sum (output ") + (sameAsOurs(plainSum) ? "identical" : "DIFFERENT") + ")",
                        "OurMixer", "PlainSum");
#if defined(__SSE2__)
    reporter.printRatio(std::string("our mixer against the SSE2 sum (output ") + (sameAsOurs(sse2Sum) ? "identical" : "DIFFERENT") + ")",
                        "OurMixer", "Sse2Sum");
#endif
    benchmark::Shutdown();
    return 0;
}
