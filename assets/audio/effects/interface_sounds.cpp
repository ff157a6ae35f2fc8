// The interface sounds: the click (245), the game choice (173), the refusal (167) and
// the paging report (193). Each number also serves the firing line (173 the machine
// gun's empty click, 167 an impact, 193 a rifle report), so each is made to fit both.
#include <algorithm>
#include <cmath>

#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "assets/stable_math.h"

namespace {

// A struck metal part: a few inharmonic partials, each dying at its own rate; `damping`
// is how fast the lowest one dies.
Samples ring(double base, double seconds, float level, uint64_t seed, double damping = 18) {
    const double partials[][3] = {{1.0, 1.0, 1.0}, {2.76, 0.5, 1.8}, {5.40, 0.25, 3.2}, {8.93, 0.12, 5.0}};
    Samples out(size_t(sampleCount(seconds)), 0);
    Noise jitter(seed);
    for (const auto& p : partials) {
        Oscillator osc(Oscillator::Sine, jitter.next() * 0.5 + 0.5);
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / audioRate;
            out[i] += float(osc.next(base * p[0]) * p[1] * stableExp(-t * p[2] * damping) * level);
        }
    }
    return out;
}

Samples click() {
    Samples s = noiseBurst({0.004, 0, 0.0012, Filter::HighPass, 2500, 0.7}, 245);
    mixInto(s, ring(3100, 0.045, 0.55, 2451, 80), 0, 1);
    mixInto(s, thump(1400, 800, 0.03, 0.006), 0, 0.5f);
    return s;
}

Samples gameChosen() {
    Samples s = noiseBurst({0.006, 0, 0.0015, Filter::HighPass, 3000, 0.8}, 173);
    mixInto(s, ring(2300, 0.06, 0.5, 1731), 0, 1);
    const size_t second = size_t(sampleCount(0.055));
    mixInto(s, noiseBurst({0.02, 0, 0.004, Filter::BandPass, 1800, 1.5}, 1732), second, 1.2f);
    mixInto(s, ring(430, 0.28, 0.7, 1733), second, 1);
    mixInto(s, thump(260, 120, 0.12, 0.03), second, 0.8f);
    return s;
}

Samples refusal() {
    Samples s = thump(190, 95, 0.26, 0.06);
    mixInto(s, noiseBurst({0.08, 0, 0.02, Filter::LowPass, 700, 1.2}, 167), 0, 1.4f);
    mixInto(s, ring(310, 0.2, 0.25, 1671), 0, 1);
    return s;
}

}  // namespace

std::vector<EffectDesign> interfaceSounds() {
    return {
        {167, "simulator refusal; stone impact", Loudness::Interface, [] { return faded(refusal()); }},
        {173, "game chosen; machine gun empty", Loudness::Interface, [] { return faded(gameChosen()); }},
        {245, "click; plastic impact", Loudness::Interface, [] { return faded(click()); }},
    };
}
