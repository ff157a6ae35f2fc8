// The sound tests on the headless backend: the sound device and music started, and the
// mixed output read back by time.
#pragma once
#include "platform/headless/harness.h"
#include "sound_samples.h"

namespace sound_test {

class SoundTest : public SoundFolder {
protected:
    void SetUp() override {
        headless::reset();
        SoundFolder::SetUp();
        startSoundEffects();
        startMusicOutput();
        nextSoundVolume = 255;
        headless::clearMixedAudio();
    }
    void TearDown() override {
        stopSoundEffects();
        stopMusicOutput();
        SoundFolder::TearDown();
    }

    // Left samples mixed since the last clear, one per frame.
    static std::vector<int> left() {
        size_t frames = 0;
        const int16_t* a = headless::mixedAudio(&frames);
        std::vector<int> out(frames);
        for (size_t i = 0; i < frames; ++i) out[i] = a[2 * i];
        return out;
    }
    // The output level ms milliseconds after the last clear.
    static int levelAt(uint32_t ms) {
        auto l = left();
        size_t i = framesIn(ms);
        return i < l.size() ? l[i] : INT32_MIN;
    }
    // Whether every frame from one time to another is silent.
    static bool silentBetween(uint32_t fromMs, uint32_t toMs) {
        auto l = left();
        for (size_t i = framesIn(fromMs); i < framesIn(toMs) && i < l.size(); ++i)
            if (l[i] != 0) return false;
        return framesIn(toMs) <= l.size();
    }
};

}  // namespace sound_test
