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
#include "sound_samples.h"

namespace {

using namespace sound_test;
using Clock = std::chrono::steady_clock;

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
    // Runs the main thread's side for a while: polls, and starts an effect now and then.
    static void runFor(std::chrono::milliseconds time, uint32_t effect = 0) {
        auto end = Clock::now() + time;
        for (int i = 0; Clock::now() < end; ++i) {
            poll();
            if (effect && i % 20 == 0) playSound(effect);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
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
    runFor(std::chrono::milliseconds(1200), 10);
    EXPECT_EQ(currentSong(), 3u);
    EXPECT_TRUE(isSoundPlaying(VoiceNumber | musicVoice)) << "the timer started the stream";
    uint32_t before = streamPosition();
    runFor(std::chrono::milliseconds(300), 11);
    EXPECT_NE(streamPosition(), before) << "the audio thread plays it";

    setMusicVolume(100);
    loopSong(4);  // the stop handshake with the running timer
    EXPECT_EQ(music.timerState.load(), static_cast<uint32_t>(MusicTimerRunning));
    runFor(std::chrono::milliseconds(800), 10);
    EXPECT_EQ(currentSong(), 4u);
    EXPECT_TRUE(isSoundPlaying(VoiceNumber | musicVoice));
    setSoundVolume(0);
    runFor(std::chrono::milliseconds(200), 10);
    for (uint32_t v = 0; v < EffectVoiceCount; ++v) EXPECT_EQ(voices[v].samples, nullptr) << "finished effects are freed";
    setSoundVolume(255);
}

TEST_F(ThreadedAudio, ASongThatDoesNotLoopEndsOnTheTimersThread) {
    putSong("Installed", "Song07.Aif", authoring::encodeWave(scattered(static_cast<uint32_t>(framesIn(2200)), 1, 16)));
    selectSong(7);
    auto end = Clock::now() + std::chrono::seconds(6);
    while (currentSong() == 7 && Clock::now() < end) runFor(std::chrono::milliseconds(50));
    EXPECT_EQ(currentSong(), 0u);
    EXPECT_FALSE(isSoundPlaying(VoiceNumber | musicVoice));
    selectSong(0);
}

struct TimerCount {
    std::atomic<int> calls{0};
    std::atomic<uint32_t> self{0};  // a timer that stops itself on its third call
};

void countCall(void* argument) {
    auto* count = static_cast<TimerCount*>(argument);
    if (++count->calls == 3 && count->self.load()) platform::stopPeriodicTimer(count->self.load());
}

TEST(PeriodicTimer, RunsOnItsOwnThreadUntilStoppedEvenByItself) {
    TimerCount counted;
    uint32_t timer = platform::startPeriodicTimer(20, countCall, &counted);
    ASSERT_NE(timer, 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    platform::stopPeriodicTimer(timer);
    int calls = counted.calls.load();
    EXPECT_GE(calls, 5);
    EXPECT_LE(calls, 13);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(counted.calls.load(), calls) << "no call after the stop returned";

    TimerCount selfStopping;
    selfStopping.self = platform::startPeriodicTimer(10, countCall, &selfStopping);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(selfStopping.calls.load(), 3);
}

}  // namespace
