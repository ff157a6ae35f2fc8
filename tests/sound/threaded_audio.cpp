// The sound system on real threads: SDL's audio thread mixing (on SDL's dummy driver, so
// no hardware is needed) and the music timer's own thread refilling the stream, while the
// main thread plays effects, changes songs and volumes and polls. Built with
// -DRANZER_TSAN=ON this is the check that the threads share only what they may.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/poll.h"
#include "sound/music_stream.h"
#include "sound/voices.h"
#include "sound_samples.h"

namespace {

using namespace sound_test;
using Clock = std::chrono::steady_clock;
constexpr auto Patience = std::chrono::minutes(5);

class ThreadedAudio : public SoundFolder {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SoundFolder::SetUp();
        ASSERT_EQ(setPrefix(20, "Installed"), 0);
        ASSERT_EQ(setPrefix(21, "Installed"), 0);
        startSoundEffects();
        startMusicOutput();
        ASSERT_EQ(audioStarted, MusicOutput | EffectsOutput);
    }
    void TearDown() override {
        stopSoundEffects();
        stopMusicOutput();
        EXPECT_EQ(audioStarted, 0);
        SoundFolder::TearDown();
    }
    // Runs the main thread's side until the other threads have made the condition true:
    // polls, and starts an effect now and then. False when they have not within a limit
    // that only a hung thread misses.
    template <typename Condition>
    static bool runUntil(Condition condition, uint32_t effect = 0) {
        auto end = Clock::now() + Patience;
        for (int i = 0; !condition(); ++i) {
            if (Clock::now() > end) return false;
            poll();
            if (effect && i % 20 == 0) playSound(effect);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    static bool streamPlaying() { return isSoundPlaying(VoiceNumber | musicVoice); }
    static uint32_t streamPosition() {
        uint32_t p = 0;
        platform::getSoundBufferPosition(voices[musicVoice].buffer, &p);
        return p;
    }
};

TEST_F(ThreadedAudio, MusicStreamsAndEffectsMixWhileTheMainThreadWorks) {
    makeBank(10, {authoring::encodeWave(level(1000, 80)), authoring::encodeAiff(scattered(2000, 2, 16))});
    putSong("Installed", "Song03.Aif", authoring::encodeWave(scattered(static_cast<uint32_t>(framesIn(2500)), 2, 16)));
    putSong("Installed", "Song04.Aif", authoring::encodeAiff(scattered(static_cast<uint32_t>(framesIn(2300)), 1, 8)));
    loopSong(3);
    ASSERT_TRUE(runUntil(streamPlaying, 10)) << "waited for the timer to start the stream";
    EXPECT_EQ(currentSong(), 3u);
    uint32_t before = streamPosition();
    EXPECT_TRUE(runUntil([&] { return streamPosition() != before; }, 11))
        << "waited for the audio thread to play the stream on from " << before;

    setMusicVolume(100);
    loopSong(4);  // the stop handshake with the running timer
    EXPECT_EQ(music.timerState.load(), static_cast<uint32_t>(MusicTimerRunning));
    EXPECT_TRUE(runUntil([] { return currentSong() == 4 && streamPlaying(); }, 10))
        << "waited for the next song to play; song " << currentSong() << ", playing " << streamPlaying();
    setSoundVolume(0);
    auto effectsFreed = [] {
        for (uint32_t v = 0; v < EffectVoiceCount; ++v)
            if (voices[v].samples) return false;
        return true;
    };
    EXPECT_TRUE(runUntil(effectsFreed, 10)) << "waited for the finished effects to be freed, with none started";
    setSoundVolume(255);
}

TEST_F(ThreadedAudio, ASongThatDoesNotLoopEndsOnTheTimersThread) {
    putSong("Installed", "Song07.Aif", authoring::encodeWave(scattered(static_cast<uint32_t>(framesIn(2200)), 1, 16)));
    selectSong(7);
    EXPECT_TRUE(runUntil([] { return currentSong() != 7; })) << "waited for the song to end";
    EXPECT_EQ(currentSong(), 0u);
    EXPECT_FALSE(streamPlaying());
    selectSong(0);
}

// The firing line sets positions and restarts buffers while SDL's audio thread mixes
// them: a position set and a restart must hold against a mixing pass that was under way,
// which would otherwise write back where it had got to. The main thread acts on the buffer
// without pause, so that its changes land inside passes, until the audio thread has mixed
// three seconds, as a second buffer that nobody touches tells.
TEST_F(ThreadedAudio, PositionsAndRestartsMadeDuringAMixingPassWin) {
    // A minute of sound: from either half, the mixer needs half a minute to reach the other.
    const platform::WaveFormat format = waveFormatFor(0x2, platform::MixRate);
    const uint32_t bytes = 2 * 60 * platform::MixRate, half = bytes / 2, second = 2 * platform::MixRate;
    platform::SoundBuffer* b = platform::createSoundBuffer(format, bytes);
    platform::SoundBuffer* clock = platform::createSoundBuffer(format, second);
    ASSERT_TRUE(b && clock);
    ASSERT_TRUE(platform::playSoundBuffer(b, false));
    ASSERT_TRUE(platform::playSoundBuffer(clock, true));
    uint64_t mixed = 0;
    uint32_t clockAt = 0, target = 0;
    const auto end = Clock::now() + std::chrono::minutes(2);
    for (uint32_t i = 0; mixed < 3 * uint64_t{second} && Clock::now() < end; ++i) {
        uint32_t now = 0, at = 0, status = 0;
        platform::getSoundBufferPosition(clock, &now);
        mixed += (now + second - clockAt) % second;
        clockAt = now;
        target = i % 2 ? half : 0;
        if (i % 3 == 0) {
            platform::stopSoundBuffer(b);
            platform::setSoundBufferPosition(b, target);
            platform::playSoundBuffer(b, false);
        } else {
            platform::setSoundBufferPosition(b, target);
        }
        platform::getSoundBufferPosition(b, &at);
        platform::getSoundBufferStatus(b, &status);
        ASSERT_TRUE(status & platform::SoundPlaying) << "a restart was undone, " << mixed / 2 << " frames into the run";
        ASSERT_TRUE(at >= target && at < target + half) << "position " << at << " right after setting " << target << ", " << mixed / 2 << " frames into the run";
    }
    platform::releaseSoundBuffer(b);
    platform::releaseSoundBuffer(clock);
    EXPECT_GE(mixed, 3 * uint64_t{second}) << "the audio thread mixed less than three seconds in two minutes";
}

struct TimerCount {
    std::atomic<int> calls{0};
    // A timer that stops itself on its third call, or on the first after the starter has
    // stored its number here.
    std::atomic<uint32_t> self{0};
    std::atomic<int> stoppedAfter{0};
};

void countCall(void* argument) {
    auto* count = static_cast<TimerCount*>(argument);
    int calls = ++count->calls;
    uint32_t self = count->self.load();
    if (calls >= 3 && self && count->stoppedAfter.load() == 0) {
        count->stoppedAfter = calls;
        platform::stopPeriodicTimer(self);
    }
}

// True once the timer's thread has raised the value to at least the given number, within a
// limit that only a timer that stopped calling misses.
bool waitForAtLeast(const std::atomic<int>& value, int least) {
    auto end = Clock::now() + Patience;
    while (value.load() < least)
        if (Clock::now() > end) return false;
        else std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return true;
}

TEST(PeriodicTimer, RunsOnItsOwnThreadUntilStoppedEvenByItself) {
    // Any call after the stop returned would land within a few periods.
    constexpr auto Afterwards = std::chrono::milliseconds(100);
    TimerCount counted;
    uint32_t timer = platform::startPeriodicTimer(20, countCall, &counted);
    ASSERT_NE(timer, 0u);
    EXPECT_TRUE(waitForAtLeast(counted.calls, 5)) << "waited for 5 calls, saw " << counted.calls.load();
    platform::stopPeriodicTimer(timer);
    int calls = counted.calls.load();
    std::this_thread::sleep_for(Afterwards);
    EXPECT_EQ(counted.calls.load(), calls) << "no call after the stop returned";

    TimerCount selfStopping;
    selfStopping.self = platform::startPeriodicTimer(10, countCall, &selfStopping);
    ASSERT_TRUE(waitForAtLeast(selfStopping.stoppedAfter, 3)) << "waited for the timer to stop itself";
    int stoppedAfter = selfStopping.stoppedAfter.load();
    std::this_thread::sleep_for(Afterwards);
    EXPECT_EQ(selfStopping.calls.load(), stoppedAfter) << "no call after it stopped itself";
}

}  // namespace
