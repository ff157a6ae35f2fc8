// Voice allocation: a new sound takes the first free voice, or the voice of the oldest
// sound that does not loop.
#include "sound/voices.h"

#include "files/resource_file.h"
#include "sound/sound_effects.h"
#include "sound/volume_table.h"

// The extra last entry is the music voice, which has no age.
Voice voices[EffectVoiceCount + 1];
uint32_t voiceCount = EffectVoiceCount;
uint32_t voiceAges[EffectVoiceCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

namespace {

// A free voice is taken whatever its age. With none free, the lowest age among the voices that do
// not loop wins, and -1 means that all of them loop.
int32_t chooseVoice() {
    for (uint32_t v = 0; v < voiceCount; ++v)
        if (!voices[v].samples) return static_cast<int32_t>(v);
    int32_t oldest = -1;
    for (uint32_t v = 0; v < voiceCount; ++v)
        if (voices[v].loopLength == 0 && (oldest < 0 || voiceAges[v] < voiceAges[oldest])) oldest = static_cast<int32_t>(v);
    return oldest;
}

void makeNewest(uint32_t voice) {
    uint32_t age = voiceAges[voice];
    for (uint32_t v = 0; v < voiceCount; ++v)
        if (voiceAges[v] >= age) --voiceAges[v];
    voiceAges[voice] = EffectVoiceCount - 1;
}

// Fills the voice's buffer and starts it; false (the voice left free) when the device
// refuses the buffer.
bool playOnVoice(Voice& voice) {
    voice.buffer = platform::createSoundBuffer(voice.waveFormat, voice.length);
    if (voice.buffer && writeSoundBuffer(voice.buffer, 0, voice.samples, voice.length, voice.format)) {
        platform::playSoundBuffer(voice.buffer, voice.loopLength != 0);
        return true;
    }
    platform::releaseSoundBuffer(voice.buffer);
    voice.buffer = nullptr;
    // Null samples are what mark the voice as free for chooseVoice.
    voice.samples = nullptr;
    return false;
}

}  // namespace

int32_t startVoice(const SoundInfo& info) {
    int32_t result = -1;
    if ((audioStarted & EffectsOutput) && (audioOptions & EffectsWanted) && voiceCount && info.samples) {
        int32_t chosen = chooseVoice();
        if (chosen >= 0) {
            uint32_t v = static_cast<uint32_t>(chosen);
            // Must come before the fields are overwritten, since it needs the old buffer, sound
            // number and notify word to release and report the sound being replaced.
            stopVoice(v);
            Voice& voice = voices[v];
            voice.samples = info.samples;
            voice.length = info.length;
            voice.loopStart = info.loopLength ? info.loopStart : 0;
            // The sound's own loop comes first. Without one, loopNextSound makes the whole length
            // the loop, so 40000 bytes give a loopLength of 40000.
            voice.loopLength = info.loopLength ? info.loopLength : (loopNextSound ? info.length : 0);
            voice.format = info.format;
            voice.rate = info.rate;
            voice.volume = nextSoundVolume;
            voice.notify = nullptr;
            // With -1 here, stopVoice releases no resource unless a number is set after the start.
            voice.soundNumber = -1;
            voice.resourceFile = nullptr;
            voice.waveFormat = waveFormatFor(info.format, info.rate);
            if (playOnVoice(voice)) {
                applyVoiceVolume(v);
                result = chosen;
            }
            makeNewest(v);
        }
    }
    // Cleared on the failing paths too, or a looping request that could not be played would pass
    // to the next sound.
    loopNextSound = 0;
    return result;
}

void stopVoice(uint32_t voice) {
    Voice& v = voices[voice];
    if (!v.samples) return;
    platform::stopSoundBuffer(v.buffer);
    platform::releaseSoundBuffer(v.buffer);
    v.buffer = nullptr;
    v.samples = nullptr;
    // A free voice keeps no sound, so it never answers for a sound another voice plays.
    if (v.soundNumber != -1) releaseResource(v.resourceFile, static_cast<uint32_t>(v.soundNumber));
    v.soundNumber = -1;
    if (v.notify) *v.notify = -1;
    v.notify = nullptr;
}

void applyVoiceVolume(uint32_t voice) {
    Voice& v = voices[voice];
    if (!v.samples) return;
    uint32_t scale = voice == musicVoice ? musicVolume : soundVolume;
    // Both factors stay within 0..255, so the index does too: volume 128 at scale 128 gives 16384
    // / 255 = 64, and entry 64 is -2000, or -20 dB.
    platform::setSoundBufferVolume(v.buffer, volumeTable[v.volume * scale / 255]);
}
