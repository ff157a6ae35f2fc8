// The Music folder the generator made: every song the game selects is there, in the
// form the music stream reads (its samples within the first 256 bytes), 40 to 100
// seconds long, at one common loudness without clipping, DC or harsh highs, and loops
// without a seam or a gap; the title song's sections stay set apart in level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "generated_set.h"
#include "sound/sound_info.h"

namespace assets_test {
namespace {

// The songs the game selects (song 0 is silence; 7, 8 and 10 are never selected).
const int songNumbers[] = {1, 2, 3, 4, 5, 6, 9, 11, 12, 13, 14, 15, 16};
constexpr double rate = 22050;

std::string songFile(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "Song%02d.Aif", number);
    return name;
}

struct Loop {
    Bytes file;
    size_t samplesAt = 0;  // where the music stream finds the first sample
    std::vector<float> left, right;
    double seconds() const { return double(left.size()) / rate; }
};

// Read with its own chunk walk, independent of the generator's writer and the engine.
Loop read(int number) {
    Loop loop;
    loop.file = readWholeFile(generatedGameDir() + "/Music/" + songFile(number));
    const Bytes& b = loop.file;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "FORM" || std::string(b.begin() + 8, b.begin() + 12) != "AIFF")
        return loop;
    size_t comm = 0, ssnd = 0;
    for (size_t at = 12; at + 8 <= b.size(); at += 8 + ((be32(b, at + 4) + 1) & ~1u)) {
        const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        if (id == "COMM") comm = at;
        if (id == "SSND") ssnd = at;
    }
    if (!comm || !ssnd || be16(b, comm + 8) != 2 || be16(b, comm + 14) != 16) return loop;
    loop.samplesAt = ssnd + 16 + be32(b, ssnd + 8);
    const size_t frames = be32(b, comm + 10);
    for (size_t i = 0; i < frames && loop.samplesAt + i * 4 + 3 < b.size(); ++i) {
        loop.left.push_back(float(int16_t(be16(b, loop.samplesAt + i * 4))) / 32768);
        loop.right.push_back(float(int16_t(be16(b, loop.samplesAt + i * 4 + 2))) / 32768);
    }
    return loop;
}

// Each song is read once for all the tests.
const Loop& readLoop(int number) {
    static std::map<int, Loop> loops;
    auto found = loops.find(number);
    if (found == loops.end()) found = loops.emplace(number, read(number)).first;
    return found->second;
}

double decibels(double meanSquare) { return 10 * std::log10(std::max(meanSquare, 1e-20)); }

double meanSquare(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return sum / double(std::max<size_t>(1, to - from));
}

// Level in dBFS as a listener hears a whole loop: the lows that the ear hardly hears
// taken out (a one-pole high-pass at 100 Hz), then the mean power of 400 ms blocks,
// leaving out blocks more than 10 dB under the loop's mean (its pauses).
double heardLevel(const Loop& loop) {
    auto heard = [](const std::vector<float>& s) {
        std::vector<float> out(s.size());
        const double a = std::exp(-2 * M_PI * 100 / rate);
        double previousIn = 0, previousOut = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            previousOut = a * (previousOut + s[i] - previousIn);
            previousIn = s[i];
            out[i] = float(previousOut);
        }
        return out;
    };
    const std::vector<float> left = heard(loop.left), right = heard(loop.right);
    const size_t block = size_t(0.4 * rate);
    std::vector<double> powers;
    for (size_t at = 0; at + block <= left.size(); at += block / 4)
        powers.push_back((meanSquare(left, at, at + block) + meanSquare(right, at, at + block)) / 2);
    double mean = 0;
    for (double p : powers) mean += p / double(powers.size());
    double gated = 0;
    int count = 0;
    for (double p : powers)
        if (decibels(p) > decibels(mean) - 10) {
            gated += p;
            ++count;
        }
    return decibels(gated / std::max(1, count));
}

// The step across the wrap from the last sample to the first, against the 99.9th
// percentile of the steps the signal makes anywhere else: a click is an outlier.
struct Seam {
    double step, typical;
};

Seam seamOf(const std::vector<float>& s) {
    std::vector<double> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    const size_t k = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + long(k), steps.end());
    return {std::fabs(s.front() - s.back()), steps[k]};
}

// The share of a signal's power at or above `from` Hz, in dB: Hann windows of 2048
// samples, half overlapped.
double shareAbove(const std::vector<float>& s, double from) {
    constexpr size_t size = 2048;
    double above = 0, all = 1e-30;
    std::vector<std::complex<double>> a(size), twiddle(size / 2), window(size);
    for (size_t k = 0; k < size / 2; ++k) twiddle[k] = std::polar(1.0, -2 * M_PI * double(k) / size);
    for (size_t i = 0; i < size; ++i) window[i] = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / size);
    for (size_t at = 0; at + size <= s.size(); at += size / 2) {
        for (size_t i = 0; i < size; ++i) a[i] = double(s[at + i]) * window[i];
        for (size_t i = 1, j = 0; i < size; ++i) {
            size_t bit = size >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(a[i], a[j]);
        }
        for (size_t length = 2; length <= size; length <<= 1)
            for (size_t i = 0; i < size; i += length)
                for (size_t k = 0; k < length / 2; ++k) {
                    const std::complex<double> u = a[i + k], v = a[i + k + length / 2] * twiddle[k * (size / length)];
                    a[i + k] = u + v;
                    a[i + k + length / 2] = u - v;
                }
        for (size_t k = 1; k <= size / 2; ++k) {
            const double p = std::norm(a[k]);
            all += p;
            if (double(k) * rate / size >= from) above += p;
        }
    }
    return decibels(above / all);
}

class Songs : public ::testing::Test {
protected:
    void SetUp() override {
        if (generatedGameDir().empty()) GTEST_SKIP() << "this build generates no asset set";
    }
};

TEST_F(Songs, EverySongIsAStereoLoopTheMusicStreamReads) {
    for (int number : songNumbers) {
        SCOPED_TRACE(songFile(number));
        const Loop& loop = readLoop(number);
        ASSERT_FALSE(loop.left.empty()) << "not a 16-bit stereo AIFF file";
        EXPECT_LE(loop.samplesAt, 256u) << "the music stream parses only the first 256 bytes";
        SoundInfo info{};
        ASSERT_EQ(parseSoundHeader(&info, loop.file.data(), 256), 0);
        EXPECT_EQ(info.format & (SoundAiff | SoundStereo), uint32_t(SoundAiff | SoundStereo));
        EXPECT_EQ(sampleBits(info.format), 16u);
        EXPECT_EQ(info.rate, 22050u);
        EXPECT_EQ(size_t(info.samples - loop.file.data()), loop.samplesAt);
        EXPECT_EQ(info.length, loop.left.size() * 4) << "the header's length is the whole loop";
        EXPECT_EQ(loop.samplesAt + info.length, loop.file.size());
        EXPECT_GE(loop.seconds(), 40.0);
        EXPECT_LE(loop.seconds(), 100.0);
    }
}

TEST_F(Songs, AllSongsShareOneLoudnessWithoutClippingOrOffset) {
    std::vector<double> levels;
    for (int number : songNumbers) {
        SCOPED_TRACE(songFile(number));
        const Loop& loop = readLoop(number);
        ASSERT_FALSE(loop.left.empty());
        const double level = heardLevel(loop);
        EXPECT_GE(level, -24.0) << "too quiet";
        EXPECT_LE(level, -12.0) << "too loud";
        levels.push_back(level);
        for (const std::vector<float>* channel : {&loop.left, &loop.right}) {
            float peak = 0;
            double sum = 0;
            for (float v : *channel) {
                peak = std::max(peak, std::fabs(v));
                sum += v;
            }
            EXPECT_LT(peak, 0.97f) << "clips";
            EXPECT_GT(peak, 0.3f) << "barely audible";
            EXPECT_LT(std::fabs(sum / double(channel->size())), 0.001) << "a DC offset";
        }
    }
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_NEAR(levels[i], median, 2.5) << songFile(songNumbers[i]) << " stands out in loudness";
}

TEST_F(Songs, EverySongWrapsWithoutAClickOrAGap) {
    for (int number : songNumbers) {
        SCOPED_TRACE(songFile(number));
        const Loop& loop = readLoop(number);
        ASSERT_FALSE(loop.left.empty());
        const size_t edge = size_t(0.05 * rate), n = loop.left.size();
        for (const std::vector<float>* channel : {&loop.left, &loop.right}) {
            const Seam seam = seamOf(*channel);
            EXPECT_LE(seam.step, seam.typical) << "the wrap from the last sample to the first clicks";
            // A loop that ends or starts in silence would leave a gap when it wraps.
            EXPECT_GT(decibels(meanSquare(*channel, n - edge, n)), -50.0) << "silence before the wrap";
            EXPECT_GT(decibels(meanSquare(*channel, 0, edge)), -50.0) << "silence after the wrap";
        }
    }
}

// The seam check itself: a sine cut after whole periods wraps smoothly; one cut a
// quarter of a period early or late jumps at the wrap.
TEST(SeamCheck, FindsTheClickOfABadlyCutLoop) {
    const struct {
        double periods;
        bool clicks;
    } cases[] = {{1000, false}, {1000.25, true}, {999.75, true}, {2000, false}};
    for (const auto& c : cases) {
        std::vector<float> sine;
        const size_t n = 220500;
        for (size_t i = 0; i < n; ++i) sine.push_back(float(0.5 * std::sin(2 * M_PI * c.periods * double(i) / double(n))));
        const Seam seam = seamOf(sine);
        EXPECT_EQ(seam.step > seam.typical, c.clicks) << c.periods << " periods: step " << seam.step << ", typical " << seam.typical;
    }
}

// Nothing hisses or ticks: the band above 9 kHz stays far under the music. The title's
// old hat on every eighth note put it at 29 dB under the whole.
TEST_F(Songs, NoSongHasHarshHighs) {
    for (int number : songNumbers) {
        SCOPED_TRACE(songFile(number));
        const Loop& loop = readLoop(number);
        ASSERT_FALSE(loop.left.empty());
        EXPECT_LT(shareAbove(loop.left, 9000), -38.0);
        EXPECT_LT(shareAbove(loop.right, 9000), -38.0);
    }
}

TEST_F(Songs, TitleSongsSectionsDifferInLevel) {
    const Loop& title = readLoop(3);
    ASSERT_FALSE(title.left.empty());
    // 32 bars of 2.4 s: the opening (bars 0-7) and the bridge (16-23) are well under
    // the last statement of the theme (24-31), and the opening under the first (8-15).
    auto level = [&](int fromBar, int toBar) {
        const size_t from = size_t(fromBar * 2.4 * rate), to = size_t(toBar * 2.4 * rate);
        return decibels((meanSquare(title.left, from, to) + meanSquare(title.right, from, to)) / 2);
    };
    const double opening = level(0, 8), theme = level(8, 16), bridge = level(16, 24), last = level(24, 32);
    EXPECT_LT(opening, last - 5) << "opening " << opening << " dB, last theme " << last << " dB";
    EXPECT_LT(bridge, last - 4) << "bridge " << bridge << " dB, last theme " << last << " dB";
    EXPECT_LT(opening, theme - 2) << "opening " << opening << " dB, theme " << theme << " dB";
}

}  // namespace
}  // namespace assets_test
