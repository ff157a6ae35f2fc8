// The generated sound effects as the game and the player meet them: every sound of the
// catalogue is a WAVE the sound parser reads (format chunk first, data straight after,
// 16-bit mono at 22050 Hz); none clips; each kind sits at its level (gunfire loudest,
// breath and spent cases quietest); reloads and action cycles last as long as the
// loading and the rate of fire they pace; each weapon's report has its character; and
// no effect is a copy of another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "game/catalogue.h"
#include "game/layouts/scene_materials.h"
#include "generated_set.h"

namespace assets_test {
namespace {

struct Wave {
    uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int> samples;
    double seconds() const { return double(samples.size()) / rate; }
};

// Reads a sound the way the game's parser does, refusing anything it would misread.
::testing::AssertionResult readWave(const Bytes& b, Wave& w) {
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return ::testing::AssertionFailure() << "not a RIFF WAVE";
    if (std::string(b.begin() + 12, b.begin() + 16) != "fmt ") return ::testing::AssertionFailure() << "fmt is not the first chunk";
    const size_t f = le32(b, 16);
    if (24 + f + 4 > b.size() || std::string(b.begin() + 20 + long(f), b.begin() + 24 + long(f)) != "data")
        return ::testing::AssertionFailure() << "data does not follow fmt directly";
    w.format = le16(b, 20);
    w.channels = le16(b, 22);
    w.rate = le32(b, 24);
    w.bits = le16(b, 34);
    const size_t start = 28 + f, length = le32(b, 24 + f);
    if (start + length > b.size()) return ::testing::AssertionFailure() << "data runs past the end";
    if (start + length + (length & 1) != b.size()) return ::testing::AssertionFailure() << "bytes after the data";
    if (le32(b, 4) + 8 != b.size()) return ::testing::AssertionFailure() << "RIFF size is not the file's";
    for (size_t i = start; i + 1 < start + length; i += 2) w.samples.push_back(int16_t(le16(b, i)));
    return ::testing::AssertionSuccess();
}

std::vector<int> catalogueSounds() {
    std::vector<int> out;
    for (const CatalogueRange& r : catalogueRanges)
        if (r.kind == ResourceKind::Sound)
            for (int n = r.first; n <= r.last; ++n) out.push_back(n);
    return out;
}

class GeneratedSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (generatedGameDir().empty()) return;
        const auto resources = readResourceFile(readWholeFile(generatedGameDir() + "/Target.Rez"));
        waves_ = new std::map<int, Wave>;
        for (int n : catalogueSounds()) {
            auto found = resources.find(n);
            if (found == resources.end()) continue;
            Wave w;
            const auto read = readWave(found->second.data, w);
            if (!read) ADD_FAILURE() << "sound " << n << ": " << read.message();
            (*waves_)[n] = std::move(w);
        }
    }
    static void TearDownTestSuite() {
        delete waves_;
        waves_ = nullptr;
    }
    void SetUp() override {
        if (!waves_) GTEST_SKIP() << "this build generates no asset set";
    }
    static const Wave& wave(int number) {
        static const Wave none;
        auto found = waves_->find(number);
        return found == waves_->end() ? none : found->second;
    }
    static std::map<int, Wave>* waves_;
};

std::map<int, Wave>* GeneratedSounds::waves_ = nullptr;

double toDb(double fraction) { return 20 * std::log10(std::max(fraction, 1e-9)); }

double peakDb(const Wave& w) {
    int peak = 0;
    for (int s : w.samples) peak = std::max(peak, std::abs(s));
    return toDb(peak / 32768.0);
}

// The RMS of the loudest 50 ms, in dB of full scale.
double loudestDb(const Wave& w) {
    const size_t window = w.rate / 20;
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < w.samples.size(); ++i) {
        sum += double(w.samples[i]) * w.samples[i];
        if (i >= window) sum -= double(w.samples[i - window]) * w.samples[i - window];
        loudest = std::max(loudest, sum);
    }
    return toDb(std::sqrt(loudest / double(window)) / 32768.0);
}

// How bright a sound's first 100 ms are: its RMS frequency (Hz), from the energy of its
// slope against its own.
double brightness(const Wave& w) {
    const size_t n = std::min(w.samples.size(), size_t(w.rate / 10));
    double level = 0, slope = 0;
    for (size_t i = 1; i < n; ++i) {
        level += double(w.samples[i]) * w.samples[i];
        slope += double(w.samples[i] - w.samples[i - 1]) * (w.samples[i] - w.samples[i - 1]);
    }
    return w.rate / (2 * M_PI) * std::sqrt(slope / std::max(level, 1.0));
}

enum class Kind { Gunfire, Impact, Signal, Voice, Interface, Mechanism, Quiet };

const char* kindName(Kind k) {
    const char* names[] = {"gunfire", "impact", "signal", "voice", "interface", "mechanism", "quiet"};
    return names[int(k)];
}

// What each sound is, by its uses in the game.
Kind kindOf(int n) {
    const int gunfire[] = {146, 147, 148, 154, 155, 172, 193, 197, 218, 230, 236};
    const int interface[] = {167, 173, 245};
    const int quiet[] = {174, 191, 231, 232};
    const int mechanism[] = {149, 150, 152, 153, 156, 170, 171, 186, 187, 188, 192,
                             194, 196, 216, 217, 233, 234, 235, 238, 241, 242};
    auto in = [n](const auto& list) { return std::find(std::begin(list), std::end(list), n) != std::end(list); };
    if (in(gunfire)) return Kind::Gunfire;
    if (in(interface)) return Kind::Interface;
    if (in(quiet)) return Kind::Quiet;
    if (in(mechanism)) return Kind::Mechanism;
    if (n == 158 || n == 159 || n == 160) return Kind::Signal;
    if (n >= 161 && n <= 163) return Kind::Voice;
    return Kind::Impact;  // scenery, ricochets, steel rings, clay, trap, target down
}

TEST_F(GeneratedSounds, EverySoundOfTheCatalogueIsAMono16BitWaveAt22050Hz) {
    const std::vector<int> numbers = catalogueSounds();
    int made = 0;
    for (int n : numbers) {
        if (!waves_->count(n)) {
            ADD_FAILURE() << "sound " << n << " is missing";
            continue;
        }
        ++made;
        const Wave& w = wave(n);
        EXPECT_EQ(w.format, 1u) << n;
        EXPECT_EQ(w.channels, 1u) << n;
        EXPECT_EQ(w.bits, 16u) << n;
        EXPECT_EQ(w.rate, 22050u) << n;
        EXPECT_GT(w.samples.size(), w.rate / 50) << n << " is too short to hear";
    }
    EXPECT_EQ(made, 86);
}

TEST_F(GeneratedSounds, NoneClipsOrStopsWithAClick) {
    for (const auto& [n, w] : *waves_) {
        EXPECT_LT(peakDb(w), -0.1) << n << " reaches full scale";
        int run = 0, longest = 0;
        for (int s : w.samples) {
            run = std::abs(s) >= 32000 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_LT(longest, 3) << n << " is flat-topped";
        ASSERT_FALSE(w.samples.empty());
        EXPECT_LT(std::abs(w.samples.back()), 100) << n << " ends away from silence";
    }
}

TEST_F(GeneratedSounds, EachKindPlaysAtItsLevel) {
    // Bounds of the loudest 50 ms (dB of full scale) by kind.
    const std::map<Kind, std::pair<double, double>> bounds = {
        {Kind::Gunfire, {-21, -6}},   {Kind::Impact, {-27, -12}},    {Kind::Signal, {-25, -10}},
        {Kind::Voice, {-25, -10}},    {Kind::Interface, {-30, -14}}, {Kind::Mechanism, {-32, -15}},
        {Kind::Quiet, {-38, -20}},
    };
    std::map<Kind, std::vector<double>> levels;
    for (const auto& [n, w] : *waves_) {
        const Kind k = kindOf(n);
        const double db = loudestDb(w);
        levels[k].push_back(db);
        EXPECT_GE(db, bounds.at(k).first) << n << " is too quiet for " << kindName(k);
        EXPECT_LE(db, bounds.at(k).second) << n << " is too loud for " << kindName(k);
        if (k == Kind::Gunfire) {
            EXPECT_GT(peakDb(w), -1.5) << n << ": a shot uses the whole range";
        }
    }
    auto median = [&](Kind k) {
        std::vector<double> v = levels[k];
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    EXPECT_GT(median(Kind::Gunfire), median(Kind::Impact) + 3);
    EXPECT_GT(median(Kind::Impact), median(Kind::Mechanism));
    EXPECT_GT(median(Kind::Mechanism), median(Kind::Quiet));
    EXPECT_GT(median(Kind::Gunfire), median(Kind::Interface) + 6) << "menus are quieter than shots";
}

TEST_F(GeneratedSounds, ReloadsAndActionCyclesLastAsLongAsWhatTheyPace) {
    // The weapon comes back up when its reload sound ends: every weapon's takes 1 to 3 s.
    for (const WeaponRecord& weapon : weaponRecords) {
        const double s = wave(weapon.ReloadSound).seconds();
        EXPECT_GE(s, 1.0) << weapon.ShortName << " reloads in " << s << " s";
        EXPECT_LE(s, 3.0) << weapon.ShortName << " reloads in " << s << " s";
    }
    // The next shot waits for the action cycle.
    const struct {
        int sound;
        double shortest, longest;
    } cycles[] = {{156, 0.6, 0.9}, {235, 0.5, 0.7}, {188, 0.35, 0.5}};
    for (const auto& c : cycles) {
        EXPECT_GE(wave(c.sound).seconds(), c.shortest) << c.sound;
        EXPECT_LE(wave(c.sound).seconds(), c.longest) << c.sound;
    }
    // The carrier steps every 15 ticks while a button is held; the machine gun fires every
    // 7 ticks and its voices must come free; the click sits under every button.
    EXPECT_LE(wave(241).seconds(), 0.3);
    EXPECT_LE(wave(242).seconds(), 0.3);
    EXPECT_LE(wave(197).seconds(), 1.0);
    EXPECT_LE(wave(245).seconds(), 0.1);
}

TEST_F(GeneratedSounds, EachReportHasItsWeaponsCharacter) {
    // A rimfire is the quietest and brightest shot; a 12-gauge booms where the rifles and
    // the service pistol crack; a magnum rifle rolls on longer than a pistol.
    const Wave& rimfire = wave(146);
    for (int n : {147, 148, 154, 155, 172, 193, 197, 218, 230, 236}) {
        EXPECT_LT(loudestDb(rimfire), loudestDb(wave(n))) << "the .22 is not quieter than " << n;
        EXPECT_GT(brightness(rimfire), brightness(wave(n))) << "the .22 is not brighter than " << n;
    }
    for (int n : {147, 154, 193, 197, 218, 230})
        EXPECT_GT(brightness(wave(n)), brightness(wave(236))) << n << " is darker than the shotgun";
    EXPECT_GT(wave(147).seconds(), wave(218).seconds());
    EXPECT_GT(brightness(wave(193)), brightness(wave(230))) << "5.56 mm is sharper than .308";
}

TEST_F(GeneratedSounds, NoEffectIsACopyOfAnother) {
    // Two sounds of the same length that correlate almost perfectly are the same recipe.
    for (auto a = waves_->begin(); a != waves_->end(); ++a)
        for (auto b = std::next(a); b != waves_->end(); ++b) {
            const size_t n = std::min(a->second.samples.size(), b->second.samples.size());
            double ab = 0, aa = 0, bb = 0;
            for (size_t i = 0; i < n; ++i) {
                ab += double(a->second.samples[i]) * b->second.samples[i];
                aa += double(a->second.samples[i]) * a->second.samples[i];
                bb += double(b->second.samples[i]) * b->second.samples[i];
            }
            EXPECT_LT(std::fabs(ab) / std::sqrt(aa * bb + 1), 0.9) << a->first << " and " << b->first << " are alike";
        }
}

TEST_F(GeneratedSounds, EveryMaterialOfTheScenesHasItsImpactSounds) {
    for (int m = 1; m <= 9; ++m)
        for (uint32_t n = materialImpacts[m].sounds.first; n <= materialImpacts[m].sounds.last(); ++n)
            EXPECT_TRUE(waves_->count(int(n))) << "material " << m << " lacks sound " << n;
    for (uint32_t n = ricochetSounds.first; n <= ricochetSounds.last(); ++n) EXPECT_TRUE(waves_->count(int(n)));
}

}  // namespace
}  // namespace assets_test
