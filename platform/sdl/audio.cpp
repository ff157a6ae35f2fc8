// The sound device on SDL audio: SDL's audio thread asks for the stream and the shared
// mixer fills it from the playing buffers.
#include <SDL.h>

#include "platform/mixer/mixer.h"

namespace platform {

namespace {

SDL_AudioDeviceID device = 0;

void fillStream(void*, Uint8* stream, int bytes) {
    mixSoundBuffers(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(bytes) / 4);
}

}  // namespace

bool openSoundDevice() {
    if (device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = MixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    wanted.callback = fillStream;
    // SDL converts to whatever the hardware takes, so the mixer always sees this format.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    setMixerOpen(true);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void closeSoundDevice() {
    if (!device) return;
    setMixerOpen(false);
    SDL_CloseAudioDevice(device);  // returns once the audio thread has ended
    device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
