// The sound device's start and end, shared by the effects and the music, and the volumes.
#include "core/errors.h"
#include "core/exit_handlers.h"
#include "core/main_loop.h"
#include "sound/music.h"
#include "sound/sound_effects.h"
#include "sound/voices.h"

uint8_t audioStarted = 0;
uint8_t audioOptions = EffectsWanted | MusicWanted;
uint32_t soundVolume = 255;
uint32_t musicVolume = 255;
AudioShutdown audioShutdownSlots[ShutdownSlotCount];

namespace {

bool exitHandlerAdded = false;

void audioExitHandler() {
    for (AudioShutdown& slot : audioShutdownSlots)
        if (slot) slot();
}

void addAudioExitHandler() {
    if (exitHandlerAdded) return;
    exitHandlerAdded = true;
    addExitHandler(audioExitHandler);
}

// 1 when the device is open (already, or now).
int startAudioOutput() {
    if (audioStarted) return 1;
    if (!platform::openSoundDevice()) {
        reportError("Direct sound cannot be started!\n");
        return 0;
    }
    addIdleTask(serviceVoices, 0);
    return 1;
}

void releaseAudioOutput() {
    if (audioStarted & (MusicOutput | EffectsOutput)) return;
    removeIdleTask(serviceVoices, 0);
    platform::closeSoundDevice();
}

uint32_t clampVolume(uint32_t volume) { return volume > 255 ? 255 : volume; }

}  // namespace

void startSoundEffects() {
    if (!startAudioOutput()) {
        stopSoundEffects();
        return;
    }
    audioShutdownSlots[EffectsShutdownSlot] = stopSoundEffects;
    audioStarted |= EffectsOutput;
    loopNextSound = 0;
    voiceNotify = nullptr;
    setSoundVolume(255);
    addAudioExitHandler();
}

void startMusicOutput() {
    if (!startAudioOutput()) {
        stopMusicOutput();
        return;
    }
    audioShutdownSlots[MusicShutdownSlot] = stopMusicOutput;
    audioStarted |= MusicOutput;
    setMusicVolume(255);
    addAudioExitHandler();
}

void stopSoundEffects() {
    for (uint32_t v = 0; v < EffectVoiceCount; ++v) stopVoice(v);
    audioShutdownSlots[EffectsShutdownSlot] = nullptr;
    audioStarted &= ~EffectsOutput;
    releaseAudioOutput();
}

void stopMusicOutput() {
    selectSong(0);
    audioShutdownSlots[MusicShutdownSlot] = nullptr;
    audioStarted &= ~MusicOutput;
    releaseAudioOutput();
}

void setSoundVolume(uint32_t volume) {
    soundVolume = clampVolume(volume);
    if (soundVolume)
        audioOptions |= EffectsWanted;
    else
        audioOptions &= ~EffectsWanted;
}

void setMusicVolume(uint32_t volume) {
    musicVolume = clampVolume(volume);
    if (musicVolume)
        audioOptions |= MusicWanted;
    else
        audioOptions &= ~MusicWanted;
    setVoiceVolume(VoiceNumber | musicVoice, musicVolume);
}

uint32_t getSoundVolume() { return soundVolume; }
uint32_t getMusicVolume() { return musicVolume; }
