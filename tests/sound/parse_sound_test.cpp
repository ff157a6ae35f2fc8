/*
 * Checks that WAVE and AIFF images in memory are parsed into a format, a rate and a sample range
 * that stays inside the image. Valid images come from the authoring encoders; damaged ones are
 * copies with header bytes overwritten or the end cut off. The tests rely on the offsets at which
 * the encoders place their chunks, so a change of that layout has to be followed here.
 */
#include "sound_fixture.h"
#include "tools/authoring/byte_writer.h"

namespace {

using namespace sound_test;

authoring::PcmSound pcm(uint32_t rate, uint16_t channels, uint16_t bits, size_t frames) {
    // Only the stated rate changes afterwards; the number of samples stays, so expected lengths
    // follow from the frame count alone.
    authoring::PcmSound s = scattered(static_cast<uint32_t>(frames), channels, bits);
    s.sampleRate = rate;
    return s;
}

// Overwrites four bytes in place, highest first. The caller must make sure that at + 4 does not
// pass the end.
void putBe32At(authoring::Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// AIFF files from the writer: COMM at 12 (data at 20), SSND at 38, samples at 54.
constexpr size_t AiffSsnd = 38, AiffSamples = 54;

TEST(ParseSound, ReadsTheFormatOfWaveAndAiffImages) {
    struct Case {
        const char* name;
        authoring::Bytes image;
        size_t samplesAt;
        uint32_t length, format, rate;
    };
    const Case cases[] = {
        {"WAVE 16-bit mono", authoring::encodeWave(pcm(22050, 1, 16, 100)), 44, 200, Sound16Bit, 22050},
        {"WAVE 8-bit stereo", authoring::encodeWave(pcm(11025, 2, 8, 100)), 44, 200, SoundStereo, 11025},
        {"AIFF 16-bit stereo", authoring::encodeAiff(pcm(44100, 2, 16, 100)), AiffSamples, 400,
         SoundAiff | Sound16Bit | SoundStereo, 44100},
        {"AIFF 8-bit mono", authoring::encodeAiff(pcm(8000, 1, 8, 100)), AiffSamples, 100, SoundAiff, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundInfo info;
        // A field that parseSound leaves unset keeps its 0xAB bytes and cannot pass for 0 by
        // chance.
        std::memset(&info, 0xAB, sizeof info);
        ASSERT_EQ(parseSound(&info, c.image.data(), static_cast<uint32_t>(c.image.size())), 0);
        // The samples are not copied: info points into the image, which has to outlive it.
        EXPECT_EQ(info.samples, c.image.data() + c.samplesAt);
        EXPECT_EQ(info.length, c.length);
        EXPECT_EQ(info.format, c.format);
        EXPECT_EQ(info.rate, c.rate);
        EXPECT_EQ(info.loopStart, 0u);
        EXPECT_EQ(info.loopLength, 0u);
    }
}

TEST(ParseSound, SampleDataNeverReachPastTheImage) {
    setErrorsFatal(0);
    auto wave = authoring::encodeWave(pcm(22050, 1, 16, 100));
    auto aiff = authoring::encodeAiff(pcm(22050, 1, 16, 100));
    auto longWave = wave;
    authoring::patchLe32(longWave, 40, 0x7FFFFFFF);
    auto longAiff = aiff;
    // Added to an offset in 32 bits this length would wrap: 46 + 0xFFFFFFF0 gives 30, which would
    // seem to fit.
    putBe32At(longAiff, AiffSsnd + 4, 0xFFFFFFF0);
    auto shortAiff = aiff;
    // An SSND length includes 8 bytes of offset and block size before the samples. Taking 8 from 4
    // would go below zero, so the expected result is no samples.
    putBe32At(shortAiff, AiffSsnd + 4, 4);
    auto farFormat = wave;
    authoring::patchLe32(farFormat, 16, 0xFFFFFFF0);
    auto cutComm = aiff;
    // The cut at byte 34 falls inside the sample rate, which takes bytes 28 to 37.
    cutComm.resize(AiffSsnd - 4);
    auto noSsnd = aiff;
    std::memcpy(noSsnd.data() + AiffSsnd, "ANNO", 4);
    authoring::Bytes avi = wave;
    std::memcpy(avi.data() + 8, "AVI ", 4);
    authoring::Bytes shortWave(wave.begin(), wave.begin() + 43);

    struct Case {
        const char* name;
        const authoring::Bytes& image;
        int result;
        uint32_t length;
    };
    const Case cases[] = {
        {"WAVE data length past the end", longWave, 0, 200},
        {"AIFF SSND length past the end", longAiff, 0, 200},
        {"AIFF SSND shorter than its own words", shortAiff, 0, 0},
        {"WAVE format chunk reaching past the end", farFormat, 1, 0},
        {"AIFF cut inside COMM", cutComm, 1, 0},
        {"AIFF without SSND", noSsnd, 1, 0},
        {"RIFF that is not WAVE", avi, 1, 0},
        {"WAVE shorter than its header", shortWave, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundInfo info;
        EXPECT_EQ(parseSound(&info, c.image.data(), static_cast<uint32_t>(c.image.size())), c.result);
        EXPECT_EQ(info.length, c.length);
        if (c.result == 0) {
            EXPECT_LE(info.samples + info.length, c.image.data() + c.image.size());
        } else {
            EXPECT_EQ(info.samples, nullptr);
        }
    }
    // A stream keeps the length its header gives: the rest lies in the file.
    SoundInfo header;
    // The same image gave 200 through parseSound, which limits the length to the bytes present.
    ASSERT_EQ(parseSoundHeader(&header, longWave.data(), 256 < longWave.size() ? 256 : static_cast<uint32_t>(longWave.size())), 0);
    EXPECT_EQ(header.length, 0x7FFFFFFFu);
}

TEST(ParseSound, AiffRatesAreTruncatedToWholeHertz) {
    auto aiff = authoring::encodeAiff(pcm(22050, 1, 16, 10));
    // 22050.75 as an 80-bit extended value: exponent 16383 + 14, mantissa 22050.75 x 2^49.
    aiff[28] = 0x40;
    aiff[29] = 0x0D;
    // The shift by 47 puts the top bit of 88203 at bit 63, the leading one that the extended
    // format stores explicitly. Rounding would give 22051.
    uint64_t mantissa = uint64_t{88203} << 47;  // 22050.75 x 4 = 88203
    for (int i = 0; i < 8; ++i) aiff[30 + i] = static_cast<uint8_t>(mantissa >> (56 - 8 * i));
    SoundInfo info;
    ASSERT_EQ(parseSound(&info, aiff.data(), static_cast<uint32_t>(aiff.size())), 0);
    EXPECT_EQ(info.rate, 22050u);
}

}  // namespace
