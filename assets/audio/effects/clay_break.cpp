// A clay pigeon broken in the air 20 to 40 m out: the crack of the shot striking it,
// then the brittle burst of fragments (many tiny, short, hard rings crowded into the
// first tenth of a second) and the puff of dust, all softened by the distance.
#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "sound/sound_numbers.h"

namespace {

Samples fragment(uint64_t seed) {
    Dice d(seed);
    const double f = d.range(1400, 6000);
    Samples tick = noiseBurst({0.003, 0.0001, 0.0004, Filter::HighPass, 2000, 0.7}, seed);
    tick[0] += 0.5f;
    Samples s = struck({{f, 1, d.range(0.006, 0.02)}, {f * d.range(1.5, 2.2), 0.5, 0.008}}, tick, 0.04);
    mixInto(s, tick, 0, 0.3f);
    return s;
}

Samples clayBreaks() {
    Samples s = noiseBurst({0.01, 0.0001, 0.0012, Filter::HighPass, 1500, 0.7}, 1570);
    s[0] += 1.0f;
    place(s, scattered(0.14, 55, 2.2, 1571, [](int, uint64_t seed) { return fragment(seed); }), 0.001, 0.6f);
    place(s, noiseBurst({0.25, 0.002, 0.05, Filter::BandPass, 1200, 0.6}, 1572), 0, 0.35f);
    place(s, thump(200, 110, 0.06, 0.01, 50), 0, 0.3f);
    return lasting(downRange(s, 30), 0.65);
}

}  // namespace

std::vector<EffectDesign> clayBreak() { return {{PigeonBreakSound, "clay pigeon broken", Loudness::Impact, clayBreaks}}; }
