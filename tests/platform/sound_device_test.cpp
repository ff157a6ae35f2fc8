#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/headless/harness.h"
#include "platform/platform.h"
#include "sound/sound_info.h"
#include "tools/authoring/byte_writer.h"

namespace {

using platform::SoundBuffer;
using platform::WaveFormat;

WaveFormat pcm(uint32_t rate, uint16_t channels, uint16_t bits) {
    uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return WaveFormat{platform::PcmFormatTag, channels, rate, rate * align, align, bits};
}

SoundBuffer* bufferWith(const WaveFormat& format, const std::vector<uint8_t>& bytes) {
    SoundBuffer* b = platform::createSoundBuffer(format, static_cast<uint32_t>(bytes.size()));
    platform::SoundRegions r;
    EXPECT_TRUE(platform::lockSoundBuffer(b, 0, static_cast<uint32_t>(bytes.size()), &r));
    std::memcpy(r.first, bytes.data(), r.firstBytes);
    platform::unlockSoundBuffer(b, r);
    return b;
}

std::vector<uint8_t> le16(std::initializer_list<int16_t> samples) {
    std::vector<uint8_t> out;
    for (int16_t s : samples) authoring::putLe16(out, static_cast<uint16_t>(s));
    return out;
}

// Left and right samples of the frames mixed since the last clear.
std::vector<std::pair<int, int>> mixed() {
    size_t frames = 0;
    const int16_t* a = headless::mixedAudio(&frames);
    std::vector<std::pair<int, int>> out;
    for (size_t i = 0; i < frames; ++i) out.emplace_back(a[2 * i], a[2 * i + 1]);
    return out;
}

class SoundDevice : public ::testing::Test {
protected:
    void SetUp() override {
        headless::reset();
        ASSERT_TRUE(platform::openSoundDevice());
        headless::clearMixedAudio();
    }
    void TearDown() override {
        for (SoundBuffer* b : made) platform::releaseSoundBuffer(b);
        platform::closeSoundDevice();
    }
    SoundBuffer* make(const WaveFormat& f, const std::vector<uint8_t>& bytes) {
        made.push_back(bufferWith(f, bytes));
        return made.back();
    }
    std::vector<SoundBuffer*> made;
};

TEST_F(SoundDevice, EveryFormatIsConvertedToStereoAtTheMixRate) {
    struct Case {
        const char* name;
        WaveFormat format;
        std::vector<uint8_t> bytes;
        std::vector<std::pair<int, int>> expected;  // then silence
    };
    const Case cases[] = {
        {"16-bit mono", pcm(22050, 1, 16), le16({1000, -2000, 3000}), {{1000, 1000}, {-2000, -2000}, {3000, 3000}}},
        {"16-bit stereo", pcm(22050, 2, 16), le16({1000, -1000, 2000, -2000}), {{1000, -1000}, {2000, -2000}}},
        {"8-bit mono, unsigned", pcm(22050, 1, 8), {0x80 + 10, 0x80 - 10, 0x80}, {{2560, 2560}, {-2560, -2560}, {0, 0}}},
        {"8-bit stereo", pcm(22050, 2, 8), {0xFF, 0x00}, {{127 << 8, -32768}}},
        {"half rate, interpolated", pcm(11025, 1, 16), le16({0, 1000}), {{0, 0}, {500, 500}, {1000, 1000}, {1000, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        headless::clearMixedAudio();
        SoundBuffer* b = make(c.format, c.bytes);
        ASSERT_TRUE(platform::playSoundBuffer(b, false));
        headless::advanceClock(10);
        auto out = mixed();
        ASSERT_GE(out.size(), c.expected.size() + 10);
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(out[i], c.expected[i]) << "frame " << i;
        for (size_t i = c.expected.size(); i < out.size(); ++i) ASSERT_EQ(out[i], std::make_pair(0, 0)) << "frame " << i;
        uint32_t status = 99, position = 99;
        ASSERT_TRUE(platform::getSoundBufferStatus(b, &status));
        EXPECT_EQ(status, 0u) << "a one-shot stops at its end";
        ASSERT_TRUE(platform::getSoundBufferPosition(b, &position));
        EXPECT_EQ(position, 0u) << "and is back at the start";
    }
}

TEST_F(SoundDevice, LoopingWrapsWithoutAGapAndReportsItsPosition) {
    std::vector<uint8_t> ramp;
    for (int i = 0; i < 100; ++i) {
        auto two = le16({static_cast<int16_t>(i * 10 + 1)});
        ramp.insert(ramp.end(), two.begin(), two.end());
    }
    SoundBuffer* b = make(pcm(22050, 1, 16), ramp);
    ASSERT_TRUE(platform::playSoundBuffer(b, true));
    uint32_t status = 0;
    ASSERT_TRUE(platform::getSoundBufferStatus(b, &status));
    EXPECT_EQ(status, platform::SoundPlaying | platform::SoundLooping);
    headless::advanceClock(100);  // 2205 frames: 22 loops and 5 frames
    auto out = mixed();
    ASSERT_EQ(out.size(), 2205u);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i].first, static_cast<int>(i % 100) * 10 + 1) << "frame " << i;
    uint32_t position = 0;
    ASSERT_TRUE(platform::getSoundBufferPosition(b, &position));
    EXPECT_EQ(position, 5u * 2);
    ASSERT_TRUE(platform::stopSoundBuffer(b));
    headless::clearMixedAudio();
    headless::advanceClock(10);
    for (auto f : mixed()) ASSERT_EQ(f, std::make_pair(0, 0));
    ASSERT_TRUE(platform::setSoundBufferPosition(b, 50 * 2));
    EXPECT_FALSE(platform::setSoundBufferPosition(b, 200));
    ASSERT_TRUE(platform::playSoundBuffer(b, false));
    headless::clearMixedAudio();
    headless::advanceClock(10);
    auto rest = mixed();
    EXPECT_EQ(rest[0].first, 501) << "play resumes at the set position";
    EXPECT_EQ(rest[49].first, 991);
    EXPECT_EQ(rest[50].first, 0);
}

TEST_F(SoundDevice, VolumeIsInHundredthsOfADecibelAndSumsSaturate) {
    SoundBuffer* a = make(pcm(22050, 1, 16), le16({10000, 30000}));
    SoundBuffer* b = make(pcm(22050, 1, 16), le16({10000, 30000}));
    ASSERT_TRUE(platform::setSoundBufferVolume(a, -600));  // half the amplitude
    ASSERT_TRUE(platform::setSoundBufferVolume(b, platform::SilentVolume));
    EXPECT_FALSE(platform::setSoundBufferVolume(b, 1));
    EXPECT_FALSE(platform::setSoundBufferVolume(b, -10001));
    platform::playSoundBuffer(a, false);
    platform::playSoundBuffer(b, false);
    headless::advanceClock(1);
    auto out = mixed();
    EXPECT_NEAR(out[0].first, 5012, 1);
    EXPECT_NEAR(out[1].first, 15036, 2);

    SoundBuffer* c = make(pcm(22050, 1, 16), le16({30000, -30000}));
    SoundBuffer* d = make(pcm(22050, 1, 16), le16({30000, -30000}));
    platform::playSoundBuffer(c, false);
    platform::playSoundBuffer(d, false);
    headless::clearMixedAudio();
    headless::advanceClock(1);
    out = mixed();
    EXPECT_EQ(out[0], std::make_pair(32767, 32767));
    EXPECT_EQ(out[1], std::make_pair(-32768, -32768));
}

TEST_F(SoundDevice, LocksWrapAtTheEndAndRefuseWhatDoesNotFit) {
    SoundBuffer* b = make(pcm(22050, 2, 16), std::vector<uint8_t>(400, 0));
    platform::SoundRegions r;
    ASSERT_TRUE(platform::lockSoundBuffer(b, 300, 200, &r));
    EXPECT_EQ(r.firstBytes, 100u);
    EXPECT_EQ(r.secondBytes, 100u);
    EXPECT_EQ(r.second + 300, r.first);
    platform::unlockSoundBuffer(b, r);
    ASSERT_TRUE(platform::lockSoundBuffer(b, 0, 400, &r));
    EXPECT_EQ(r.firstBytes, 400u);
    EXPECT_EQ(r.secondBytes, 0u);
    EXPECT_FALSE(platform::lockSoundBuffer(b, 0, 401, &r));
    EXPECT_FALSE(platform::lockSoundBuffer(b, 400, 4, &r));
    EXPECT_FALSE(platform::lockSoundBuffer(b, 0, 0, &r));
}

TEST_F(SoundDevice, OnlyPcmFormatsTheMixerKnowsAreAccepted) {
    WaveFormat bad[] = {pcm(22050, 3, 16), pcm(22050, 1, 24), pcm(99, 1, 16), pcm(200001, 1, 8), pcm(22050, 1, 16)};
    bad[4].blockAlign = 4;
    for (const WaveFormat& f : bad) EXPECT_EQ(platform::createSoundBuffer(f, 1000), nullptr);
    EXPECT_EQ(platform::createSoundBuffer(pcm(22050, 2, 16), 3), nullptr) << "less than one frame";
    // A new buffer is silent: 8-bit silence is the middle value.
    SoundBuffer* b = platform::createSoundBuffer(pcm(8000, 1, 8), 800);
    made.push_back(b);
    platform::playSoundBuffer(b, true);
    headless::advanceClock(50);
    for (auto f : mixed()) ASSERT_EQ(f, std::make_pair(0, 0));
}

TEST_F(SoundDevice, TheMixedAudioIsWrittenAsAWaveFile) {
    SoundBuffer* b = make(pcm(22050, 2, 16), le16({1234, -4321, 999, -999}));
    platform::playSoundBuffer(b, true);
    headless::advanceClock(100);
    const char* path = "ranzer-sound-device-mixed.wav";
    ASSERT_TRUE(headless::writeMixedAudioWave(path));
    FILE* f = std::fopen(path, "rb");
    ASSERT_TRUE(f);
    std::vector<uint8_t> file(1 << 16);
    file.resize(std::fread(file.data(), 1, file.size(), f));
    std::fclose(f);
    // An independent reader decodes the same samples.
    std::vector<uint8_t> decoded(1 << 16);
    FILE* sox = popen((std::string("sox ") + path + " -t raw -e signed-integer -b 16 -L -").c_str(), "r");
    ASSERT_TRUE(sox);
    decoded.resize(std::fread(decoded.data(), 1, decoded.size(), sox));
    ASSERT_EQ(pclose(sox), 0);
    std::remove(path);
    setErrorsFatal(0);
    SoundInfo info;
    ASSERT_EQ(parseSound(&info, file.data(), static_cast<uint32_t>(file.size())), 0);
    EXPECT_EQ(info.rate, 22050u);
    EXPECT_EQ(info.format, Sound16Bit | SoundStereo);
    size_t frames = 0;
    const int16_t* mixed = headless::mixedAudio(&frames);
    ASSERT_EQ(info.length, frames * 4);
    EXPECT_EQ(std::memcmp(info.samples, mixed, info.length), 0);
    ASSERT_EQ(decoded.size(), info.length);
    EXPECT_EQ(std::memcmp(decoded.data(), mixed, info.length), 0);
    EXPECT_EQ(std::memcmp(info.samples, le16({1234, -4321, 999, -999, 1234}).data(), 10), 0);
}

TEST(SoundDeviceOpening, ClosedOrRefusedDeviceMakesNoBuffers) {
    headless::reset();
    platform::closeSoundDevice();
    EXPECT_EQ(platform::createSoundBuffer(pcm(22050, 1, 16), 100), nullptr);
    headless::refuseSoundDevice(true);
    EXPECT_FALSE(platform::openSoundDevice());
    headless::refuseSoundDevice(false);
    EXPECT_TRUE(platform::openSoundDevice());
    SoundBuffer* b = platform::createSoundBuffer(pcm(22050, 1, 16), 100);
    EXPECT_NE(b, nullptr);
    platform::releaseSoundBuffer(b);
    platform::closeSoundDevice();
}

struct TimerLog {
    std::vector<size_t> framesAtCall;
};

void logCall(void* argument) {
    size_t frames = 0;
    headless::mixedAudio(&frames);
    static_cast<TimerLog*>(argument)->framesAtCall.push_back(frames);
}

TEST_F(SoundDevice, TimersFireAsTheClockPassesThemWithTheAudioMixedUpToThatPoint) {
    TimerLog log;
    uint32_t timer = platform::startPeriodicTimer(250, logCall, &log);
    ASSERT_NE(timer, 0u);
    headless::advanceClock(100);
    EXPECT_TRUE(log.framesAtCall.empty());
    headless::advanceClock(900);  // to 1000 ms: due at 250, 500, 750, 1000
    ASSERT_EQ(log.framesAtCall.size(), 4u);
    EXPECT_EQ(log.framesAtCall[0], 5512u);
    EXPECT_EQ(log.framesAtCall[3], 22050u);
    platform::stopPeriodicTimer(timer);
    headless::advanceClock(1000);
    EXPECT_EQ(log.framesAtCall.size(), 4u);
    EXPECT_EQ(platform::startPeriodicTimer(0, logCall, &log), 0u);
}

}  // namespace
