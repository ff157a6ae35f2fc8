// A steel plate struck by a bullet down the range: the hit's sharp "tank", then the
// plate's bright ring. A thick plate rings in inharmonic modes, the lowest longest;
// eight plates of different sizes, struck at different places, give eight rings. The
// same rings serve every field target's hit on the Distance and Simulator ranges.
#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "sound/sound_numbers.h"

namespace {

Samples steelRing(int variant) {
    const uint64_t seed = 2050 + uint64_t(variant);
    Dice dice(seed);
    const int plates = int(targetHitSounds.count);
    const double base = 520 + 460 * ((variant * 5) % plates) / double(plates - 1);
    // The modes of a free square plate; where the bullet lands decides how much each rings.
    const double ratios[] = {1, 1.47, 1.81, 2.61, 2.72, 3.3, 4.16, 4.59, 5.3};
    std::vector<Mode> modes;
    for (double r : ratios) modes.push_back({base * r * dice.range(0.985, 1.015), dice.range(0.3, 1.0) / r, 1.7 / (0.6 + 0.4 * r)});
    Samples hit = noiseBurst({0.006, 0.0001, 0.0008, Filter::HighPass, 1500, 0.7}, seed);
    hit[0] += 1;
    Samples s = struck(modes, hit, 1.5);
    for (float& v : s) v *= 0.35f;
    mixInto(s, hit, 0, 0.6f);
    place(s, thump(base * 0.8, base * 0.55, 0.05, 0.006, 60), 0, 0.4f);
    return lasting(downRange(s, 20), 1.6);
}

}  // namespace

std::vector<EffectDesign> steelRings() {
    std::vector<EffectDesign> out;
    for (uint32_t v = 0; v < targetHitSounds.count; ++v)
        out.push_back({targetHitSounds.first + v, "steel ring " + std::to_string(v + 1) + "; target hit", Loudness::Impact,
                       [v] { return steelRing(int(v)); }});
    return out;
}
