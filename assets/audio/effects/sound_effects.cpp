/*
 * Gathers the recipes of the effect families, refuses a number claimed twice, then synthesises and
 * levels the effects in parallel into one list sorted by number. Levelling sets each effect by its
 * heard loudness for its class, within a ceiling on its peak. Callers with samples of their own
 * can use the levelling step alone.
 */
#include "assets/audio/effects/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "assets/audio/effects/effect_design.h"
#include "assets/audio/loudness.h"
#include "assets/stable_math.h"
#include "assets/work/parallel_jobs.h"

namespace {

constexpr double peakCeiling = 0.94;

// The loudness of each class as heard (audio/loudness.h), in dB of full scale.
double loudnessOf(Loudness loudness) {
    switch (loudness) {
        case Loudness::Gunfire: return -8;
        case Loudness::Impact: return -17;
        case Loudness::Signal: return -16;
        case Loudness::Voice: return -16;
        case Loudness::Interface: return -22;
        case Loudness::Mechanism: return -21;
        case Loudness::Quiet: return -25;
    }
    return -20;
}

std::vector<EffectDesign> allDesigns() {
    std::vector<EffectDesign> all;
    // A new family is made only once it is listed here; the order is free, since the result is
    // sorted later.
    for (auto family : {weaponReports, weaponActions, reloads, spentCases, sceneryImpacts, ricochets, steelRings, bystanderCries, breathing, rangeSignals, targetMachinery, clayBreak})
        for (EffectDesign& d : family()) all.push_back(std::move(d));
    return all;
}

}  // namespace

std::vector<int16_t> levelledEffect(const Samples& s, Loudness loudness) {
    double peak = 0;
    for (float v : s) peak = std::max(peak, double(std::fabs(v)));
    const double rms = heardLoudness(s);
    // Empty samples leave the peak at 0 and stop here too, before the division by rms.
    if (peak <= 0 || rms <= 0) throw std::runtime_error("a synthesised effect is silent");
    const double wanted = stablePow(10, loudnessOf(loudness) / 20);
    // The peak that a gain of wanted / rms would give, capped: for Impact wanted is about 0.141,
    // so peak 1 with rms 0.1 asks for 1.41 and gets 0.94.
    return toPcm16(s, float(std::min(peakCeiling, peak * wanted / rms)));
}

std::vector<SoundEffect> soundEffects() {
    const std::vector<EffectDesign> designs = allDesigns();
    std::set<uint32_t> numbers;
    for (const EffectDesign& d : designs)
        if (!numbers.insert(d.number).second) throw std::logic_error("sound " + std::to_string(d.number) + " is made twice");
    // Each effect depends on its recipe alone, so they are made side by side, each into
    // its own place.
    std::vector<SoundEffect> out(designs.size());
    runJobs(designs.size(), [&](size_t i) {
        const EffectDesign& d = designs[i];
        out[i] = {int(d.number), levelledEffect(d.make(), d.loudness), d.name};
    });
    // Numbers are unique by now, so the order is fully determined.
    std::sort(out.begin(), out.end(), [](const SoundEffect& a, const SoundEffect& b) { return a.number < b.number; });
    return out;
}
