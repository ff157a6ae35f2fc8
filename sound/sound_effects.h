// Sound effects on 16 voices of the sound device, and the device's start and end, which
// the music stream shares.
#pragma once
#include <cstdint>

struct ResourceFile;

// Sound references: a sound (resource) number, or a voice number with VoiceNumber set.
constexpr uint32_t VoiceNumber = 0x40000000;
// playSound: stop every copy of the sound before starting the new one.
constexpr uint32_t Restart = 0x80000000;

// audioStarted and audioOptions bits.
enum AudioBits : uint8_t {
    MusicOutput = 0x1,
    EffectsOutput = 0x2,
};
// audioOptions bits: what the volumes ask for.
enum AudioWanted : uint8_t {
    EffectsWanted = 0x1,
    MusicWanted = 0x2,
};

extern uint8_t audioStarted;
extern uint8_t audioOptions;
extern uint32_t soundVolume;
extern uint32_t musicVolume;
// Volume of the next sound started; callers put 255 back afterwards.
extern uint32_t nextSoundVolume;
// The next sound (or song) started loops; every start clears it.
extern uint32_t loopNextSound;
// Receives the voice number of the next playSound (-1 when nothing played), then cleared.
extern int32_t* voiceNotify;
// Where playSound takes its sounds from (gameResources unless a player's target plays).
extern ResourceFile* soundFile;

using AudioShutdown = void (*)();
enum ShutdownSlot { MusicShutdownSlot, EffectsShutdownSlot, ShutdownSlotCount = 3 };
// Run in order by the audio exit handler.
extern AudioShutdown audioShutdownSlots[ShutdownSlotCount];

void startSoundEffects();
void startMusicOutput();
void stopSoundEffects();
void stopMusicOutput();

void playSound(uint32_t reference);
void stopSound(uint32_t reference);
// Stops every sound playing from that file, which holds none of them afterwards.
void stopSoundsOf(const ResourceFile* file);
int isSoundPlaying(uint32_t reference);
void setVoiceVolume(uint32_t reference, uint32_t volume);
void setSoundVolume(uint32_t volume);
void setMusicVolume(uint32_t volume);
uint32_t getSoundVolume();
uint32_t getMusicVolume();

// The idle task that frees the voices whose sounds have finished.
void serviceVoices(uint32_t);
