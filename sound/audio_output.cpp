// The sound device's start and end, shared by the effects and the music, and the volumes.
#include "core/errors.h"
#include "core/exit_handlers.h"
#include "core/poll.h"
#include "sound/music.h"
#include "sound/song_numbers.h"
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

// Starts one of the two outputs on the shared device; false (the output stopped again)
// when the device cannot be opened.
bool startOutput(AudioBits output, ShutdownSlot slot, AudioShutdown stop) {
    if (!startAudioOutput()) {
        stop();
        return false;
    }
    audioShutdownSlots[slot] = stop;
    audioStarted |= output;
    addAudioExitHandler();
    return true;
}

void stopOutput(AudioBits output, ShutdownSlot slot) {
    audioShutdownSlots[slot] = nullptr;
    audioStarted &= ~output;
    releaseAudioOutput();
}

// A volume of 0 means the output is not wanted at all.
uint32_t setWanted(AudioWanted wanted, uint32_t volume) {
    volume = clampVolume(volume);
    if (volume)
        audioOptions |= wanted;
    else
        audioOptions &= ~wanted;
    return volume;
}

}  // namespace

void startSoundEffects() {
    if (!startOutput(EffectsOutput, EffectsShutdownSlot, stopSoundEffects)) return;
    loopNextSound = 0;
    voiceNotify = nullptr;
    setSoundVolume(255);
}

void startMusicOutput() {
    if (startOutput(MusicOutput, MusicShutdownSlot, stopMusicOutput)) setMusicVolume(255);
}

void stopSoundEffects() {
    for (uint32_t v = 0; v < EffectVoiceCount; ++v) stopVoice(v);
    stopOutput(EffectsOutput, EffectsShutdownSlot);
}

void stopMusicOutput() {
    selectSong(NoSong);
    stopOutput(MusicOutput, MusicShutdownSlot);
}

void setSoundVolume(uint32_t volume) { soundVolume = setWanted(EffectsWanted, volume); }

void setMusicVolume(uint32_t volume) {
    musicVolume = setWanted(MusicWanted, volume);
    setVoiceVolume(VoiceNumber | musicVoice, musicVolume);
}

uint32_t getSoundVolume() { return soundVolume; }
uint32_t getMusicVolume() { return musicVolume; }
