// The steel ram's sounds: a hand bell rung twice for the start, the deep clang of the
// heavy silhouette plate when it is hit and the rattle of it rocking on its stand, and
// the thud of a miss in the sand of the backstop.
#include "assets/audio/effects/sample_target_sounds.h"

#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "assets/audio/effects/sound_effects.h"

namespace {

// A brass hand bell: the hum below its strike note and the partials above it.
Samples handBell() {
    const double base = 1180;
    const std::vector<Mode> modes{{base * 0.5, 0.35, 1.6}, {base, 1, 1.2},       {base * 1.19, 0.55, 1.0},
                                  {base * 1.5, 0.4, 0.8},  {base * 2.0, 0.5, 0.6}, {base * 2.53, 0.25, 0.4},
                                  {base * 3.01, 0.2, 0.3}};
    Samples clapper = noiseBurst({0.004, 0.0001, 0.0007, Filter::HighPass, 2500, 0.7}, 5101);
    clapper[0] += 1;
    const Samples ring = struck(modes, clapper, 1.4);
    Samples s;
    place(s, ring, 0, 0.5f);
    place(s, ring, 0.34, 0.45f);
    return lasting(atTheFiringLine(s, 0.15, 5102), 1.9);
}

// A ram of inch-thick plate rings low and long; struck high on its shoulder, it rocks
// back and knocks twice against its stand.
Samples silhouetteClang() {
    const double base = 185;
    std::vector<Mode> modes;
    Dice dice(5111);
    for (double r : {1.0, 1.47, 1.81, 2.61, 2.72, 3.3, 4.16, 5.3})
        modes.push_back({base * r * dice.range(0.98, 1.02), dice.range(0.4, 1.0) / r, 1.9 / (0.6 + 0.4 * r)});
    Samples hit = noiseBurst({0.006, 0.0001, 0.001, Filter::HighPass, 1400, 0.7}, 5112);
    hit[0] += 1;
    Samples s = struck(modes, hit, 1.8);
    for (float& v : s) v *= 0.35f;
    mixInto(s, hit, 0, 0.6f);
    place(s, thump(base * 0.9, base * 0.6, 0.08, 0.012, 50), 0, 0.5f);
    place(s, metalClick({0.45, 0.8, 0.6}, 5113), 0.16, 0.35f);
    place(s, metalClick({0.5, 0.6, 0.5}, 5114), 0.27, 0.2f);
    return lasting(downRange(s, 22), 1.9);
}

// The bullet buries itself in the backstop's sand: a dull blow and a spray falling back.
Samples bermThud() {
    Samples s = thump(110, 60, 0.14, 0.018, 40);
    for (float& v : s) v *= 0.45f;
    place(s, noiseBurst({0.14, 0.001, 0.022, Filter::BandPass, 700, 0.6}, 5121), 0, 1.3f);
    const Samples sand = scattered(0.4, 22, 1.4, 5122, [](int, uint64_t grain) {
        Dice d(grain);
        return noiseBurst({0.01, 0.0002, d.range(0.0005, 0.0015), Filter::BandPass, d.range(2000, 5000), 1.2}, grain);
    });
    place(s, sand, 0.05, 0.3f);
    return lasting(downRange(s, 22), 0.6);
}

}  // namespace

std::vector<SoundEffect> sampleTargetSounds(const std::string& target) {
    if (target != "Ram") return {};
    return {{0, levelledEffect(handBell(), Loudness::Signal), "Ram1.wav: a hand bell rung twice"},
            {0, levelledEffect(silhouetteClang(), Loudness::Impact), "Ram2.wav: the steel ram's clang"},
            {0, levelledEffect(bermThud(), Loudness::Impact), "Ram3.wav: a miss into the backstop"}};
}
