// The voices: 16 for effects and one for the music stream, each holding one buffer of the
// sound device.
#pragma once
#include <cstdint>

#include "platform/platform.h"
#include "sound/sound_info.h"

struct ResourceFile;

struct Voice {
    uint8_t* samples;  // non-null while the voice is in use
    uint32_t length;
    uint32_t loopStart;
    uint32_t loopLength;  // non-zero: the voice loops
    ResourceFile* resourceFile;
    int32_t* notify;      // receives -1 when the voice stops
    int32_t soundNumber;  // -1 for none
    uint32_t format;
    uint32_t rate;
    uint32_t volume;  // 0..255
    platform::SoundBuffer* buffer;
    platform::WaveFormat waveFormat;
};

constexpr uint32_t EffectVoiceCount = 16;
constexpr uint32_t musicVoice = 16;

extern Voice voices[EffectVoiceCount + 1];
extern uint32_t voiceCount;
// Recency of each effect voice: the most recently started has 15.
extern uint32_t voiceAges[EffectVoiceCount];

// Starts a sound on a free voice, or on the oldest one-shot voice; -1 when none.
int32_t startVoice(const SoundInfo& info);
// Frees a voice, releasing its buffer and its sound, and tells its notify word.
void stopVoice(uint32_t voice);
// Gives the voice's buffer its own volume scaled by the effects or music volume.
void applyVoiceVolume(uint32_t voice);

platform::WaveFormat waveFormatFor(uint32_t format, uint32_t rate);
// Writes bytes into the buffer from offset on, wrapping at its end, converting AIFF
// samples of the format to the device's order; null data writes silence. The bytes
// written, 0 when the buffer cannot be locked.
uint32_t writeSoundBuffer(platform::SoundBuffer* buffer, uint32_t offset, const uint8_t* data, uint32_t bytes,
                          uint32_t format);
