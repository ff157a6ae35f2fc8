#include "assets/audio/effects/spent_brass.h"

#include <cmath>

#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "assets/stable_math.h"
#include "sound/sound_numbers.h"

Samples spentBrass(uint64_t seed, double size) {
    Dice dice(seed);
    // A thin tube's ring modes; each end of the case strikes them in its own mixture, so
    // two banks, slightly apart, take the blows in changing shares.
    const double base = 3300 / size * dice.range(0.93, 1.07);
    const double ratios[][2] = {{1.0, 0.2}, {1.41, 0.15}, {2.74, 0.12}, {3.3, 0.09}, {5.2, 0.07}};
    std::vector<Mode> endA, endB;
    for (const auto& r : ratios) {
        endA.push_back({base * r[0], 1.0 / r[0], r[1] * size});
        endB.push_back({base * r[0] * 1.013, 0.8 / r[0], r[1] * size * 0.8});
    }
    const double length = 0.8;
    Samples blowsA(size_t(sampleCount(length)), 0), blowsB = blowsA, ticks = blowsA;
    // Bounces: each lower and sooner than the last, then a roll of small rapid knocks.
    double at = 0, gap = dice.range(0.16, 0.24) * size, strength = 1;
    for (int bounce = 0; bounce < 8 && at < length * 0.7; ++bounce) {
        const size_t i = size_t(sampleCount(at));
        const double share = dice.range(0, 1);
        blowsA[i] += float(strength * share);
        blowsB[i] += float(strength * (1 - share));
        place(ticks, noiseBurst({0.003, 0.0001, 0.0004, Filter::HighPass, 2500, 0.7}, seed + uint64_t(bounce) + 1), at,
              float(strength));
        at += gap;
        gap *= dice.range(0.5, 0.65);
        strength *= dice.range(0.55, 0.75);
    }
    for (double roll = at; roll < at + 0.12 && roll < length * 0.9; roll += dice.range(0.008, 0.02)) {
        const size_t i = size_t(sampleCount(roll));
        blowsA[i] += float(strength * 0.3 * dice.range(0.2, 1));
        strength *= 0.9;
    }
    Samples s = struck(endA, blowsA, length);
    mixInto(s, struck(endB, blowsB, length), 0, 1);
    mixInto(s, ticks, 0, 0.4f);
    return lasting(inSmallRoom(s, 0.25), length);
}

std::vector<EffectDesign> spentCases() {
    return {
        {spentCaseSounds.first, "spent case", Loudness::Quiet, [] { return spentBrass(2310, 1.15); }},
        {spentCaseSounds.first + 1, "spent case, another fall", Loudness::Quiet, [] { return spentBrass(2320, 0.9); }},
    };
}
