/*
 * Drives sound effects from the playSound call to the mixed samples. A test usually fills a bank
 * with sounds of known values, plays them, advances the headless clock and reads the output back
 * by time. Sounds held at one level add up in the mix, so a sum shows which of them are heard.
 * Times count from the last clear of the mixed audio, and the clock must have passed a time before
 * its level can be read.
 */
#include "sound_fixture.h"

#include "core/poll.h"
#include "sound/volume_table.h"

namespace {

using namespace sound_test;

class SoundEffects : public SoundTest {
protected:
    // Sounds 10..25 hold the levels 100, 200, ... 1600 for a second; 26 holds 5000.
    void makeLevels() {
        std::vector<authoring::Bytes> sounds;
        // A second outlasts the 180 ms these sounds are used for, so a voice goes quiet only by
        // being taken. The highest sum, 18500, still fits a 16-bit sample.
        for (int k = 0; k < 16; ++k) sounds.push_back(authoring::encodeWave(level(static_cast<int16_t>(100 * (k + 1)), 1000)));
        sounds.push_back(authoring::encodeWave(level(5000, 1000)));
        makeBank(10, sounds);
    }
    // The voice's notify word lives on: a stop writes -1 into it later.
    int32_t play(uint32_t reference) {
        // Neither a voice number nor the -1 of a refusal, so a result of -2 means the word was
        // never written.
        notified_ = -2;
        voiceNotify = &notified_;
        playSound(reference);
        EXPECT_EQ(voiceNotify, nullptr) << "voiceNotify is used once";
        return notified_;
    }
    // Shared by every play call, so a later stop can overwrite it. Use the value play returns, or
    // a separate word for each copy.
    int32_t notified_ = 0;
};

TEST_F(SoundEffects, TheSeventeenthSoundTakesTheVoiceOfTheOldest) {
    makeLevels();
    for (uint32_t k = 0; k < 16; ++k) {
        EXPECT_EQ(play(10 + k), static_cast<int32_t>(k));
        // Sound 10 + k starts at 10 * k ms, so the last one starts at 150 and has played for 5 ms
        // when the level at 155 is read.
        headless::advanceClock(10);
    }
    // 100 + 200 + ... + 1600 = 100 * 136 = 13600.
    EXPECT_EQ(levelAt(155), 13600) << "all sixteen sound together";
    EXPECT_EQ(play(26), 0) << "sound 10 was started longest ago";
    headless::advanceClock(10);
    EXPECT_EQ(levelAt(165), 13600 - 100 + 5000);
    EXPECT_FALSE(isSoundPlaying(10));
    EXPECT_TRUE(isSoundPlaying(26));
    // The next one goes to the voice that is now oldest: sound 11's.
    EXPECT_EQ(play(10), 1);
    headless::advanceClock(10);
    // Sound 11's 200 leaves and sound 10's 100 comes back: 18500 - 200 + 100 = 18400.
    EXPECT_EQ(levelAt(175), 13600 - 100 + 5000 - 200 + 100);
    // Ages are ranks, not times: 15 is the voice started last, 14 the one before it, and 0 the
    // next to be taken, here voice 2 with sound 12.
    EXPECT_EQ(voiceAges[1], 15u);
    EXPECT_EQ(voiceAges[0], 14u);
    EXPECT_EQ(voiceAges[2], 0u);
}

TEST_F(SoundEffects, LoopingSoundsPlayUntilStoppedAndAreNeverTaken) {
    makeBank(10, {authoring::encodeWave(level(300, 100)), authoring::encodeWave(level(7, 100))});
    loopNextSound = 1;
    ASSERT_EQ(play(10), 0);
    EXPECT_EQ(loopNextSound, 0u);
    headless::advanceClock(1000);
    poll();
    EXPECT_EQ(levelAt(950), 300) << "still playing after ten lengths";
    for (int k = 1; k < 16; ++k) {
        // The flag serves one playSound and is then 0, so it is set again for each voice.
        loopNextSound = 1;
        EXPECT_EQ(play(10), k);
    }
    EXPECT_EQ(play(11), -1) << "every voice loops";
    headless::clearMixedAudio();
    headless::advanceClock(50);
    EXPECT_EQ(levelAt(20), 16 * 300);
    // One stop by sound number must end all sixteen copies.
    stopSound(10);
    headless::clearMixedAudio();
    headless::advanceClock(50);
    EXPECT_TRUE(silentBetween(0, 50));
    for (const Voice& v : voices) EXPECT_EQ(v.samples, nullptr);
}

TEST_F(SoundEffects, RestartStopsEveryCopyBeforeStartingOne) {
    makeBank(10, {authoring::encodeWave(level(1000, 1000))});
    // Each copy's notify word gets its voice number, and -1 when the copy stops.
    int32_t first = -2, second = -2;
    voiceNotify = &first;
    playSound(10);
    voiceNotify = &second;
    playSound(10);
    ASSERT_EQ(first, 0);
    ASSERT_EQ(second, 1);
    headless::advanceClock(100);
    EXPECT_EQ(levelAt(50), 2000);
    // Voice 0 again, because both copies are stopped before a voice is chosen. Without Restart
    // this would be a third copy on voice 2.
    EXPECT_EQ(play(10 | Restart), 0);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    headless::advanceClock(100);
    EXPECT_EQ(levelAt(150), 1000) << "one copy from the restart on";
    int copies = 0;
    for (uint32_t v = 0; v < EffectVoiceCount; ++v) copies += voices[v].soundNumber == 10;
    EXPECT_EQ(copies, 1);
}

TEST_F(SoundEffects, SoundVolumeZeroBlocksNewSoundsOnly) {
    makeBank(10, {authoring::encodeWave(level(1000, 1000)), authoring::encodeWave(level(30, 1000))});
    ASSERT_EQ(play(10), 0);
    setSoundVolume(0);
    EXPECT_EQ(audioOptions & EffectsWanted, 0);
    EXPECT_EQ(play(11), -1);
    headless::advanceClock(100);
    EXPECT_EQ(levelAt(50), 1000) << "the playing sound keeps its volume";
    setSoundVolume(255);
    EXPECT_EQ(play(11), 1);
    headless::advanceClock(100);
    EXPECT_EQ(levelAt(150), 1030);
}

TEST_F(SoundEffects, AFinishedVoiceStaysBusyUntilThePollAfterIt) {
    makeBank(10, {authoring::encodeWave(level(1000, 100))});
    ASSERT_EQ(play(10), 0);
    headless::advanceClock(300);
    EXPECT_EQ(levelAt(0), 1000);
    EXPECT_EQ(levelAt(99), 1000);
    // The sound ends at 100 ms; starting at 101 keeps the check clear of the boundary frame.
    EXPECT_TRUE(silentBetween(101, 300)) << "the sound ends at its length";
    EXPECT_FALSE(isSoundPlaying(10));
    EXPECT_NE(voices[0].samples, nullptr) << "but its voice is still taken";
    EXPECT_EQ(findResourceEntry(&bank_, 10)->useCount, 1u);
    EXPECT_EQ(play(10), 1) << "so a new sound goes elsewhere";
    poll();
    EXPECT_EQ(voices[0].samples, nullptr) << "the poll's service freed it";
    EXPECT_NE(voices[1].samples, nullptr) << "and left the playing one";
    // The count is 1 as before, but the holder has changed: the finished copy has let go and the
    // one on voice 1 still uses the sound.
    EXPECT_EQ(findResourceEntry(&bank_, 10)->useCount, 1u);
    stopSound(10);
    EXPECT_EQ(findResourceEntry(&bank_, 10)->useCount, 0u);
}

TEST_F(SoundEffects, VolumesGoThroughTheDecibelTable) {
    struct Entry {
        int index, hundredths;
    };
    // Entries are hundredths of a decibel. Those listed from 1 to 254 fit 1000 * log2(index /
    // 256), 10 dB per doubling: 1 gives -8000, 2 gives -7000 and 128 gives -1000. The ends 0 and
    // 255 are set apart from that curve.
    for (Entry e : {Entry{0, -10000}, {1, -8000}, {2, -7000}, {3, -6415}, {128, -1000}, {254, -11}, {255, 0}})
        EXPECT_EQ(volumeTable[e.index], e.hundredths) << "entry " << e.index;
    for (int i = 2; i < 255; ++i) EXPECT_GT(volumeTable[i], volumeTable[i - 1]);

    makeBank(10, {authoring::encodeWave(level(10000, 1000))});
    nextSoundVolume = 128;  // -10 dB
    int32_t v = play(10);
    nextSoundVolume = 255;
    headless::advanceClock(10);
    // -10 dB is a factor of 10^(-10/20) = 0.3162, so 10000 becomes 3162; the 2 allows for
    // rounding.
    EXPECT_NEAR(levelAt(5), 3162, 2);
    setVoiceVolume(10, 255);
    headless::clearMixedAudio();
    headless::advanceClock(10);
    EXPECT_EQ(levelAt(5), 10000);
    // The voice is named by its number here, by its sound number above. Volumes over 255 are held
    // at 255.
    setVoiceVolume(VoiceNumber | v, 300);
    EXPECT_EQ(voices[v].volume, 255u);
    setMusicVolume(300);
    EXPECT_EQ(getMusicVolume(), 255u);
    setSoundVolume(1000);
    EXPECT_EQ(getSoundVolume(), 255u);
}

TEST_F(SoundEffects, AiffEffectsSoundLikeTheSameWave) {
    struct Case {
        const char* name;
        uint16_t channels, bits;
    };
    for (Case c : {Case{"16-bit mono", 1, 16}, {"16-bit stereo", 2, 16}, {"8-bit mono", 1, 8}, {"8-bit stereo", 2, 8}}) {
        SCOPED_TRACE(c.name);
        auto sound = scattered(500, c.channels, c.bits);
        // makeBank opens bank_ anew for each case, so the previous case's file is closed first.
        closeResourceFile(&bank_);
        makeBank(10, {authoring::encodeWave(sound), authoring::encodeAiff(sound)});
        std::vector<int16_t> heard[2];
        for (uint32_t k = 0; k < 2; ++k) {
            headless::clearMixedAudio();
            ASSERT_GE(play(10 + k), 0);
            // 30 ms is 661 frames, enough for the 500 of the sound and the 100 silent ones
            // compared after it.
            headless::advanceClock(30);
            size_t frames = 0;
            const int16_t* mixed = headless::mixedAudio(&frames);
            ASSERT_GE(frames, 600u);
            heard[k].assign(mixed, mixed + 2 * 600);  // the sound and silence after it
            // Frees the finished voice, so none still holds a sound of this bank when the next
            // case closes it.
            poll();
        }
        EXPECT_EQ(heard[0], heard[1]);
        EXPECT_EQ(heard[1][0], sound.samples[0]) << "and both are the samples as made";
        // The mix is interleaved stereo, so index 1 is the first right sample; a mono sound gives
        // both sides the same value.
        EXPECT_EQ(heard[1][1], c.channels == 2 ? sound.samples[1] : sound.samples[0]);
    }
}

TEST_F(SoundEffects, WhatCannotBePlayedPlaysNothing) {
    // A RIFF header whose form is AVI instead of WAVE.
    authoring::Bytes notASound = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
    notASound.resize(100);
    makeBank(10, {notASound});
    EXPECT_EQ(play(10), -1) << "an unreadable image";
    EXPECT_EQ(findResourceEntry(&bank_, 10)->useCount, 0u) << "is released again";
    EXPECT_EQ(play(99), -1) << "a missing resource";
    EXPECT_EQ(play(0), -1) << "sound 0 is none";
    headless::advanceClock(20);
    EXPECT_TRUE(silentBetween(0, 20));
}

TEST_F(SoundEffects, WithoutADeviceNothingPlaysAndTheFailureIsReported) {
    // The bank is there, so the later refusal comes from the lack of a device and not from a
    // missing sound.
    makeBank(10, {authoring::encodeWave(level(1000, 100))});
    stopSoundEffects();
    stopMusicOutput();
    headless::refuseSoundDevice(true);
    errorBuffer[0] = 0;
    startSoundEffects();
    EXPECT_STREQ(errorBuffer, "Direct sound cannot be started!\n");
    startMusicOutput();
    // The device is available again from here on, yet the outputs stay off: a failed start is not
    // retried by playing a sound or selecting a song.
    headless::refuseSoundDevice(false);
    EXPECT_EQ(audioStarted, 0);
    EXPECT_EQ(play(10), -1);
    loopNextSound = 1;
    selectSong(3);
    EXPECT_EQ(currentSong(), 3u) << "a song stays selected, silent";
    headless::advanceClock(500);
    // Starts at 1 so that the 0 checked below must come from mixedAudio.
    size_t frames = 1;
    headless::mixedAudio(&frames);
    EXPECT_EQ(frames, 0u);
}

}  // namespace
