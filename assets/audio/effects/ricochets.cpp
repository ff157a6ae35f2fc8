// Ricochets: a bullet glancing off and tumbling away. Its whine falls as it leaves
// (Doppler) and warbles at the rate it tumbles; a narrow band of wind noise around a
// thin tone. They double as the options screen's volume sample, played at every step
// of the slider, so they stay soft-edged: no hard attack, nothing above 7 kHz, and a
// tail that fades out rather than stops.
#include <algorithm>

#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "assets/stable_math.h"
#include "sound/sound_numbers.h"

namespace {

struct Whine {
    double seconds, fromHz, toHz, tumbleHz, tumbleDepth, rise;  // rise: a brief climb before the fall
};

Samples ricochet(const Whine& w, uint64_t seed) {
    const size_t length = size_t(sampleCount(w.seconds));
    Samples s(length);
    Noise noise(seed);
    Filter band(Filter::BandPass);
    Oscillator tone(Oscillator::Sine), tumble(Oscillator::Sine, 0.25);
    const double fall = stableLog(w.toHz / w.fromHz);
    for (size_t i = 0; i < length; ++i) {
        const double u = double(i) / double(length);
        const double climb = 1 + w.rise * stableExp(-u * 25) * (1 - stableExp(-u * 60));
        const double hz = w.fromHz * climb * stableExp(fall * (u + 0.6 * u * u) / 1.6);
        const double swell = std::min(1.0, u / 0.04) * stablePow(1 - u, 1.6);
        const double warble = 1 - w.tumbleDepth * 0.5 * (1 + tumble.next(w.tumbleHz * (1 - 0.3 * u)));
        const float voice = band.next(noise.next(), hz, 18) * 2.2f + tone.next(hz) * 0.35f;
        s[i] = voice * float(swell * warble);
    }
    // The glance itself, small and dull beside the whine.
    place(s, noiseBurst({0.006, 0.0005, 0.0012, Filter::BandPass, 2500, 0.8}, seed + 1), 0, 0.5f);
    Samples heard = filtered(downRange(s, 15), Filter::LowPass, 7000, 0.7);
    return lasting(std::move(heard), w.seconds + 0.15);
}

const Whine whines[ricochetSounds.count] = {
    {0.55, 3400, 900, 55, 0.35, 0.0},  {0.42, 4200, 1500, 80, 0.25, 0.08}, {0.65, 2800, 750, 38, 0.5, 0.0},
    {0.38, 3800, 1900, 95, 0.3, 0.12}, {0.6, 3000, 1100, 47, 0.45, 0.05}, {0.48, 3600, 1200, 66, 0.2, 0.0},
    {0.7, 2500, 700, 33, 0.55, 0.1},   {0.45, 4000, 1300, 72, 0.4, 0.0},
};

}  // namespace

std::vector<EffectDesign> ricochets() {
    std::vector<EffectDesign> out;
    for (uint32_t v = 0; v < ricochetSounds.count; ++v)
        out.push_back({ricochetSounds.first + v, "ricochet " + std::to_string(v + 1) + "; volume sample", Loudness::Impact,
                       [v] { return ricochet(whines[v], 2190 + uint64_t(v)); }});
    return out;
}
