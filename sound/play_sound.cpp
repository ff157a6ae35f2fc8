// Playing, stopping and asking after sounds by sound number or voice number.
#include "core/errors.h"
#include "core/memory.h"
#include "files/resource_file.h"
#include "sound/music.h"
#include "sound/song_numbers.h"
#include "sound/sound_effects.h"
#include "sound/voices.h"

uint32_t nextSoundVolume = 255;
uint32_t loopNextSound = 0;
// Serves one playSound call, which writes the voice number or -1 through it and then clears it.
int32_t* voiceNotify = nullptr;
ResourceFile* soundFile = &gameResources;

namespace {

bool isVoiceReference(uint32_t reference) { return (reference & VoiceNumber) != 0; }
uint32_t voiceOf(uint32_t reference) { return reference & ~VoiceNumber; }

bool voicePlaying(uint32_t voice) {
    uint32_t status = 0;
    // Samples mark a voice as in use, so a free voice's buffer is not asked. A failed status query
    // counts as not playing.
    return voices[voice].samples && platform::getSoundBufferStatus(voices[voice].buffer, &status) &&
           (status & (platform::SoundPlaying | platform::SoundLooping));
}

bool hasSound(uint32_t voice, uint32_t reference) {
    return voices[voice].samples && voices[voice].soundNumber == static_cast<int32_t>(reference);
}

}  // namespace

void playSound(uint32_t reference) {
    int32_t result = -1;
    if (reference & Restart) {
        // The flag has to go before the number is used, or it would match neither the soundNumber
        // stored in a voice nor the resource.
        reference &= ~Restart;
        stopSound(reference);
    }
    if ((audioStarted & EffectsOutput) && (audioOptions & EffectsWanted) && voiceCount && reference) {
        // A missing sound must not end the program, so errors are made non-fatal around the
        // loading and the earlier setting is restored below.
        int fatal = setErrorsFatal(0);
        // Kept in a local so that the voice records, or the release below names, the very file the
        // sound was loaded from.
        ResourceFile* file = soundFile;
        if (Handle sound = getResource(file, reference)) {
            SoundInfo info;
            if (parseSound(&info, lockHandle(sound), handleSize(sound)) == 0) result = startVoice(info);
            if (result != -1) {
                Voice& v = voices[result];
                v.soundNumber = static_cast<int32_t>(reference);
                v.resourceFile = file;
                v.notify = voiceNotify;
            } else {
                // A started voice holds on to the resource; when parsing or starting fails, no
                // voice does, so it is given back here.
                releaseResource(file, reference);
            }
        }
        setErrorsFatal(fatal);
    }
    // Reached on every path, so the caller also gets -1 when effects are off or reference is 0.
    if (voiceNotify) {
        *voiceNotify = result;
        voiceNotify = nullptr;
    }
}

void stopSound(uint32_t reference) {
    if (isVoiceReference(reference)) {
        uint32_t v = voiceOf(reference);
        // The stream is dismantled only the music's own way, with its timer stopped first.
        if (v == musicVoice)
            selectSong(NoSong);
        else if (v < voiceCount)
            stopVoice(v);
        return;
    }
    // The same sound can be on several voices at once, and all of them are stopped.
    for (uint32_t v = 0; v < voiceCount; ++v)
        if (hasSound(v, reference)) stopVoice(v);
}

void stopSoundsOf(const ResourceFile* file) {
    for (uint32_t v = 0; v < voiceCount; ++v)
        if (voices[v].samples && voices[v].resourceFile == file) stopVoice(v);
}

int isSoundPlaying(uint32_t reference) {
    if (isVoiceReference(reference)) {
        uint32_t v = voiceOf(reference);
        // The range is checked before voices is indexed; the music's voice is accepted as well as
        // the effect voices.
        return (v < voiceCount || v == musicVoice) && voicePlaying(v);
    }
    for (uint32_t v = 0; v < voiceCount; ++v)
        if (hasSound(v, reference)) return voicePlaying(v);
    return 0;
}

void setVoiceVolume(uint32_t reference, uint32_t volume) {
    if (volume > 255) volume = 255;
    // The loop runs on to musicVoice so that a voice reference can reach the stream, while a sound
    // number is compared only with voices below voiceCount.
    for (uint32_t v = 0; v <= musicVoice; ++v) {
        bool matches = isVoiceReference(reference) ? v == voiceOf(reference)
                                                   : v < voiceCount && hasSound(v, reference);
        if (!matches) continue;
        voices[v].volume = volume;
        applyVoiceVolume(v);
    }
}

// Runs as an idle task and frees voices whose sound has finished. A looping voice counts as
// playing and stays until it is stopped.
void serviceVoices(uint32_t) {
    for (uint32_t v = 0; v < voiceCount; ++v)
        if (voices[v].samples && !voicePlaying(v)) stopVoice(v);
}
