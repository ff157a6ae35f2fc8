/*
 * Plays buffers on the sound device through a headless harness and compares the mixed frames with
 * values worked out by hand. A test fills a buffer, sets its position or volume, starts it,
 * advances the clock itself and reads back interleaved stereo. The fixture opens the device before
 * buffers are made and releases them before closing it. A later test mixes directly, without the
 * clock, and checks the output against a slow sample-by-sample model. The last one works on the
 * packed play state alone and needs no device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/headless/harness.h"
#include "platform/platform.h"
#include "platform/mixer/mixer.h"
#include "platform/mixer/play_state.h"
#include "sound/sound_info.h"
#include "tools/authoring/byte_writer.h"

namespace {

using platform::SoundBuffer;
using platform::WaveFormat;

// Block align and byte rate are derived from the other fields, so the format is consistent even
// for values the mixer refuses: 2 channels of 16 bits give 4 bytes a frame and 88,200 bytes a
// second at 22,050 Hz.
WaveFormat pcm(uint32_t rate, uint16_t channels, uint16_t bits) {
    uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return WaveFormat{platform::PcmFormatTag, channels, rate, rate * align, align, bits};
}

// Locks the whole buffer from offset 0, so nothing wraps and the first region takes all the bytes.
// The caller owns the buffer that comes back.
SoundBuffer* bufferWith(const WaveFormat& format, const std::vector<uint8_t>& bytes) {
    SoundBuffer* b = platform::createSoundBuffer(format, static_cast<uint32_t>(bytes.size()));
    platform::SoundRegions r;
    EXPECT_TRUE(platform::lockSoundBuffer(b, 0, static_cast<uint32_t>(bytes.size()), &r));
    std::memcpy(r.first, bytes.data(), r.firstBytes);
    platform::unlockSoundBuffer(b, r);
    return b;
}

// The cast keeps the bit pattern, so negative samples come out in two's complement, low byte
// first: -2000 is 0xF830 and gives the bytes 30 F8.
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
    // The mixed audio is cleared last, so frame 0 of a test is the first one mixed after the
    // device opened. A device that does not open ends the test before its body.
    void SetUp() override {
        headless::reset();
        ASSERT_TRUE(platform::openSoundDevice());
        headless::clearMixedAudio();
    }
    // A test that releases a buffer itself must take it out of made, or it would be released a
    // second time here.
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
    // Samples are brought to the 16-bit range: an unsigned 8-bit value loses its offset of 128 and
    // is shifted up by 8, so 0x80 + 10 becomes 10 * 256 = 2560 and 0x00 becomes -32768. The 11,025
    // Hz sound advances half a frame per output frame: 0, halfway to 1000, 1000, and then, past
    // the last sample with nothing to blend towards, 1000 again.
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
        // 99 is neither expected result, so a call that succeeds without writing its output fails
        // the checks.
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
        // The + 1 keeps every sample away from 0, so a gap in the loop cannot pass for a quiet
        // sample.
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
    // 200 is the buffer's size in bytes, one past the last valid offset. The refused call must
    // leave the 100 set before it, which is frame 50 with the value 501.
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
    // -600 is -6 dB, a factor of 10^(-6/20) = 0.5012, so 10000 becomes 5012. The silent buffer
    // adds nothing, which also shows that its refused volumes changed nothing.
    EXPECT_NEAR(out[0].first, 5012, 1);
    EXPECT_NEAR(out[1].first, 15036, 2);

    SoundBuffer* c = make(pcm(22050, 1, 16), le16({30000, -30000}));
    SoundBuffer* d = make(pcm(22050, 1, 16), le16({30000, -30000}));
    platform::playSoundBuffer(c, false);
    platform::playSoundBuffer(d, false);
    // The first two sounds held two frames each and have ended, so only the new pair is summed:
    // 60000 and -60000. Without the clamp, 60000 would wrap round to -5536 in 16 bits.
    headless::clearMixedAudio();
    headless::advanceClock(1);
    out = mixed();
    EXPECT_EQ(out[0], std::make_pair(32767, 32767));
    EXPECT_EQ(out[1], std::make_pair(-32768, -32768));
}

TEST_F(SoundDevice, LocksWrapAtTheEndAndRefuseWhatDoesNotFit) {
    SoundBuffer* b = make(pcm(22050, 2, 16), std::vector<uint8_t>(400, 0));
    platform::SoundRegions r;
    // Only 100 bytes remain from offset 300 to the end at 400, so the other 100 come from the
    // start. That makes second the base of the buffer, 300 bytes before first.
    ASSERT_TRUE(platform::lockSoundBuffer(b, 300, 200, &r));
    EXPECT_EQ(r.firstBytes, 100u);
    EXPECT_EQ(r.secondBytes, 100u);
    EXPECT_EQ(r.second + 300, r.first);
    platform::unlockSoundBuffer(b, r);
    ASSERT_TRUE(platform::lockSoundBuffer(b, 0, 400, &r));
    EXPECT_EQ(r.firstBytes, 400u);
    EXPECT_EQ(r.secondBytes, 0u);
    // A lock may wrap once but not cover a byte twice, so 401 bytes are refused, as are an offset
    // equal to the size and an empty range.
    EXPECT_FALSE(platform::lockSoundBuffer(b, 0, 401, &r));
    EXPECT_FALSE(platform::lockSoundBuffer(b, 400, 4, &r));
    EXPECT_FALSE(platform::lockSoundBuffer(b, 0, 0, &r));
}

TEST_F(SoundDevice, OnlyPcmFormatsTheMixerKnowsAreAccepted) {
    // Each entry departs from a usable format in one way: channel count, sample size, a rate too
    // low, a rate too high, and last a block align of 4 where 16-bit mono needs 2. 1000 bytes hold
    // many frames in each, so the size is not what refuses them.
    WaveFormat bad[] = {pcm(22050, 3, 16), pcm(22050, 1, 24), pcm(99, 1, 16), pcm(200001, 1, 8), pcm(22050, 1, 16)};
    bad[4].blockAlign = 4;
    for (const WaveFormat& f : bad) EXPECT_EQ(platform::createSoundBuffer(f, 1000), nullptr);
    EXPECT_EQ(platform::createSoundBuffer(pcm(22050, 2, 16), 3), nullptr) << "less than one frame";
    // A new buffer is silent: 8-bit silence is the middle value.
    SoundBuffer* b = platform::createSoundBuffer(pcm(8000, 1, 8), 800);
    // Not made with make(), since filling the buffer would hide its initial contents. Zero bytes
    // would be mixed as -32768.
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
    // Needs sox on the command path. The options ask for headerless signed 16-bit little-endian
    // samples, the layout in which the bytes are compared below.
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
    // The clock has not moved since the file was written, so the harness still holds the same
    // frames. Lengths are compared before each memcmp to keep it within both blocks.
    const int16_t* mixed = headless::mixedAudio(&frames);
    ASSERT_EQ(info.length, frames * 4);
    EXPECT_EQ(std::memcmp(info.samples, mixed, info.length), 0);
    ASSERT_EQ(decoded.size(), info.length);
    EXPECT_EQ(std::memcmp(decoded.data(), mixed, info.length), 0);
    EXPECT_EQ(std::memcmp(info.samples, le16({1234, -4321, 999, -999, 1234}).data(), 10), 0);
}

// Runs without the fixture, since the device must start out closed; it therefore lifts the refusal
// and closes the device itself.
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

// The argument is the pointer given to startPeriodicTimer, so the log must outlive the timer.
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
    // 250 ms is 5512.5 frames, of which 5512 are whole, and 1000 ms is 22050. If the audio were
    // mixed for the full 900 ms before the timers fired, all four entries would be the same.
    EXPECT_EQ(log.framesAtCall[0], 5512u);
    EXPECT_EQ(log.framesAtCall[3], 22050u);
    platform::stopPeriodicTimer(timer);
    headless::advanceClock(1000);
    EXPECT_EQ(log.framesAtCall.size(), 4u);
    EXPECT_EQ(platform::startPeriodicTimer(0, logCall, &log), 0u);
}

}  // namespace

namespace {

// The mixing rule sample by sample, as the mixer was first written: the model the mixer's
// runs of vectors must match exactly.
struct ModelVoice {
    std::vector<uint8_t> bytes;
    // step and pos are fixed point with 16 fraction bits: a step of 0x10000 is one source frame
    // per output frame, 0x8000 half of one.
    uint32_t bits, channels, frames, step;
    uint64_t pos;
    // Also a factor with 16 fraction bits: products are shifted right by 16, so 0x8000 halves a
    // sample.
    int32_t gain;
    bool looping, playing = true;

    int32_t sample(uint32_t frame, uint32_t channel) const {
        const uint8_t* p = bytes.data() + (size_t{frame} * channels + channel) * (bits / 8);
        if (bits == 8) return (static_cast<int32_t>(*p) - 128) << 8;
        int16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    // One output frame into acc; false when a one-shot ran out.
    bool mixFrame(int32_t* acc, bool resample) {
        const uint64_t end = uint64_t{frames} << 16;
        if (pos >= end) {
            if (!looping) return false;
            // The modulo keeps the part that ran past the end, so a loop that is no multiple of
            // the step stays in phase.
            pos %= end;
        }
        uint32_t index = static_cast<uint32_t>(pos >> 16);
        int32_t left = sample(index, 0), right = channels == 2 ? sample(index, 1) : left;
        if (resample) {
            uint32_t fraction = static_cast<uint32_t>(pos & 0xFFFF);
            // The last frame blends towards the first when looping; a one-shot has nothing after
            // it and blends with itself.
            uint32_t next = index + 1 < frames ? index + 1 : (looping ? 0 : index);
            // Dropping one bit of the fraction keeps the product within 32 bits: the largest
            // difference, 65535, times 32767 is just below 2^31. Halfway between 0 and 1000 the
            // fraction is 0x8000, and (1000 * 0x4000) >> 15 gives 500.
            auto between = [&](int32_t a, int32_t b) { return a + (((b - a) * static_cast<int32_t>(fraction >> 1)) >> 15); };
            left = between(left, sample(next, 0));
            right = channels == 2 ? between(right, sample(next, 1)) : left;
        }
        acc[0] += (left * gain) >> 16;
        acc[1] += (right * gain) >> 16;
        pos += step;
        return true;
    }
    void mixBlock(int32_t* acc, uint32_t count) {
        if (!playing) return;
        const uint64_t end = uint64_t{frames} << 16;
        // A silent voice still moves and can still run out, so its position and status match those
        // of an audible one.
        if (gain == 0) {
            pos += uint64_t{step} * count;
            if (pos >= end) looping ? void(pos %= end) : void(playing = false);
            return;
        }
        // Decided once per block: with a step of exactly one frame from a whole position the
        // fraction stays 0, and blending would return the sample itself.
        bool resample = !(step == 0x10000 && (pos & 0xFFFF) == 0);
        for (uint32_t i = 0; i < count; ++i)
            if (!mixFrame(acc + 2 * i, resample)) {
                playing = false;
                return;
            }
        // A sound that ends exactly with the block is wrapped or stopped now, not in the next
        // block, so pos stays below end between blocks while the voice plays.
        if (pos >= end) looping ? void(pos %= end) : void(playing = false);
    }
};

// Voices are summed in 32 bits and clamped once at the end, so loud ones of opposite sign cancel
// instead of saturating first. 3000 frames take five blocks of 512 and one of 440. The voices are
// changed in place: the caller reads their final pos and playing.
std::vector<int16_t> mixModel(std::vector<ModelVoice>& voices, uint32_t frames) {
    std::vector<int16_t> out;
    for (uint32_t done = 0; done < frames; done += 512) {
        uint32_t n = std::min(512u, frames - done);
        std::vector<int32_t> acc(2 * n, 0);
        for (ModelVoice& v : voices) v.mixBlock(acc.data(), n);
        for (int32_t s : acc) out.push_back(static_cast<int16_t>(std::clamp(s, -32768, 32767)));
    }
    return out;
}

}  // namespace

TEST_F(SoundDevice, EveryFormatRateVolumeAndPositionMixesAsTheSampleBySampleRule) {
    const uint32_t rates[] = {22050, 11025, 44100, 8000, 22051};
    const int32_t volumes[] = {0, -1, -600, -1000, -4000, platform::SilentVolume};
    const uint32_t lengths[] = {1, 7, 1300};
    for (uint32_t bits : {8u, 16u})
        for (uint32_t channels : {1u, 2u})
            for (uint32_t rate : rates) {
                // Every length, volume and start together, half of them looping: their sum
                // saturates here and there too.
                std::vector<ModelVoice> model;
                std::vector<SoundBuffer*> buffers;
                uint32_t seed = bits * 31 + channels * 7 + rate;
                for (uint32_t length : lengths)
                    for (int32_t volume : volumes) {
                        ModelVoice v{{}, bits, channels, length, 0, 0, 0, (seed & 1) != 0};
                        for (uint32_t i = 0; i < length * channels * bits / 8; ++i) {
                            // The seed starts from the format alone, so a failure repeats with the
                            // same data. Unsigned overflow wraps and is part of the generator.
                            seed = seed * 1103515245u + 12345u;
                            v.bytes.push_back(static_cast<uint8_t>(seed >> 16));
                        }
                        SoundBuffer* b = make(pcm(rate, static_cast<uint16_t>(channels), static_cast<uint16_t>(bits)), v.bytes);
                        ASSERT_NE(b, nullptr);
                        ASSERT_TRUE(platform::setSoundBufferVolume(b, volume));
                        uint32_t start = (seed >> 8) % length;
                        ASSERT_TRUE(platform::setSoundBufferPosition(b, start * channels * bits / 8));
                        ASSERT_TRUE(platform::playSoundBuffer(b, v.looping));
                        // Taken from the buffer, not worked out again: this test covers the mixing
                        // and not how a rate becomes a step or a volume a gain.
                        v.step = b->step;
                        v.gain = b->gain.load();
                        v.pos = uint64_t{start} << 16;
                        model.push_back(v);
                        buffers.push_back(b);
                    }
                const uint32_t frames = 3000;
                std::vector<int16_t> got(2 * frames);
                // At 22,050 Hz 3000 frames are more than two passes of the longest sound. At 8000
                // Hz its 1300 frames last about 3583, so one started early is still playing.
                platform::mixSoundBuffers(got.data(), frames);
                std::vector<int16_t> want = mixModel(model, frames);
                ASSERT_EQ(got, want) << bits << " bits, " << channels << " channels, " << rate << " Hz";
                for (size_t k = 0; k < buffers.size(); ++k) {
                    uint32_t status = 0, position = 0;
                    platform::getSoundBufferStatus(buffers[k], &status);
                    platform::getSoundBufferPosition(buffers[k], &position);
                    EXPECT_EQ((status & platform::SoundPlaying) != 0, model[k].playing) << k;
                    // The model leaves pos past the end when a one-shot stops, while the device
                    // goes back to 0, so only playing voices are compared.
                    if (model[k].playing) {
                        EXPECT_EQ(position, (model[k].pos >> 16) * channels * bits / 8) << k;
                    }
                    // Released here so that the next format mixes its own 18 buffers alone.
                    platform::releaseSoundBuffer(buffers[k]);
                    made.erase(std::find(made.begin(), made.end(), buffers[k]));
                }
            }
}

// What a mixing pass writes back when the buffer's owner acted on it during the pass: the
// owner's position and the owner's play or stop stay, the pass's advance and its stop of a
// one-shot that ran out count only where the owner did not act.
TEST(PlayState, APassKeepsWhatTheOwnerChangedDuringIt) {
    using namespace platform::play_state;
    // One 64-bit word holds the position, the status flags and two change counts. This is the
    // state the pass read when it began: at frame 100, playing, not looping.
    const uint64_t playing = make(100 << 16, true, false, 3, 5);
    struct Case {
        const char* name;
        uint64_t (*owner)(uint64_t);
        bool ranOut;
        uint64_t position;
        bool isPlaying;
    } cases[] = {
        {"nothing, the pass advanced", [](uint64_t s) { return s; }, false, 612 << 16, true},
        {"nothing, the one-shot ran out", [](uint64_t s) { return s; }, true, 0, false},
        {"a new position", [](uint64_t s) { return withPosition(s, 7 << 16); }, false, 7 << 16, true},
        {"a new position, and the one-shot ran out", [](uint64_t s) { return withPosition(s, 7 << 16); }, true, 7 << 16, false},
        {"a stop", [](uint64_t s) { return withStatus(s, false, false); }, false, 612 << 16, false},
        {"a stop and a new play", [](uint64_t s) { return withStatus(withStatus(s, false, false), true, false); }, true, 0, true},
        {"a restart from 0", [](uint64_t s) { return withStatus(withPosition(withStatus(s, false, false), 0), true, false); }, true, 0, true},
        {"a restart from 0 while it plays on", [](uint64_t s) { return withStatus(withPosition(withStatus(s, false, false), 0), true, false); }, false, 0, true},
    };
    for (const Case& c : cases) {
        const uint64_t now = c.owner(playing);
        // The pass went from frame 100 to 612, or ran out and returns to 0. A stop followed by a
        // new play leaves the same flags as before, so only the counts show that the owner acted
        // and that the sound must keep playing although the pass ran out.
        const uint64_t after = afterPass(playing, now, c.ranOut ? 0 : 612 << 16, c.ranOut);
        EXPECT_EQ(position(after), c.position) << c.name;
        EXPECT_EQ(platform::play_state::playing(after), c.isPlaying) << c.name;
        // The write-back is not an owner's change, so both counts stay as the owner left them.
        EXPECT_EQ(statusCount(after), statusCount(now)) << c.name;
        EXPECT_EQ(positionCount(after), positionCount(now)) << c.name;
    }
}
