// Sixteen looping voices mixed into ten seconds of device audio, in the device's chunks of
// 512 frames: our mixer (format conversion, resampling step, volume) against SDL2_mixer
// mixing the same sixteen sounds, loaded as chunks in the device's format.
//
// SDL2_mixer mixes in the callback it gives the audio device it opens; this program stands
// in for that device (the opening below is taken before SDL's), so the callback can be
// called directly, without an audio thread.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/ratio_reporter.h"
#include "core/errors.h"
#include "platform/posix/mixer.h"
#include "sound/sound_info.h"
#include "sound/voices.h"
#include "tools/authoring/wave_writer.h"

namespace {

constexpr uint32_t Voices = 16;
constexpr uint32_t ChunkFrames = 512;
constexpr uint32_t TotalFrames = 10 * platform::MixRate;
constexpr int32_t HalfVolume = -600;  // hundredths of a decibel; SDL2_mixer's 64 of 128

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

void mixTenSeconds(void (*mixChunk)(int16_t*, uint32_t)) {
    static int16_t out[2 * ChunkFrames];
    for (uint32_t done = 0; done < TotalFrames; done += ChunkFrames) {
        uint32_t n = TotalFrames - done < ChunkFrames ? TotalFrames - done : ChunkFrames;
        mixChunk(out, n);
        benchmark::DoNotOptimize(out);
    }
}

void OurMixer(benchmark::State& state) {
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
    for (auto _ : state) mixTenSeconds(platform::mixSoundBuffers);
    for (platform::SoundBuffer* b : buffers) platform::releaseSoundBuffer(b);
    platform::closeSoundDevice();
}
BENCHMARK(OurMixer)->Unit(benchmark::kMillisecond);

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
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("16 voices, 10 s of audio:", "OurMixer", "SdlMixer");
    benchmark::Shutdown();
    return 0;
}
