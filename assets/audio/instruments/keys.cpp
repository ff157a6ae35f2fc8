// Struck keyboards: a piano of stretched, beating partials that die each at its own
// rate, and a glockenspiel.
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/audio/instruments/voices.h"
#include "assets/stable_math.h"

Samples pianoNote(double f, double hold, float v, uint64_t seed) {
    // Stiff strings stretch the partials: f_n = n f sqrt(1 + B n^2).
    const double stiffness = 0.00012 * std::clamp(f / 260, 0.5, 3.0);
    // The lower the string the longer it sings.
    const double sing = std::clamp(3.2 * std::sqrt(260 / f), 0.7, 7.0);
    const int partials = std::clamp(int(8500 / f), 1, 18);
    const double release = 0.12 + 0.1 * std::clamp(260 / f, 0.3, 2.0);
    Samples out(size_t(sampleCount(std::min(hold, sing * 2.5) + release + 0.05)), 0);
    Noise dice(seed);
    for (int n = 1; n <= partials; ++n) {
        const double fn = n * f * std::sqrt(1 + stiffness * n * n);
        if (fn > audioRate * 0.42) break;
        // A hammer struck harder excites the upper partials more; it strikes an eighth of
        // the way along, which weakens the eighth partial.
        const double strike = std::fabs(tableSine(n / 16.0)) * 0.8 + 0.2;
        const double level = strike / stablePow(double(n), 1.55 - 0.75 * v);
        const double prompt = decayFactor(sing / (1 + 0.55 * (n - 1)) * 0.22);
        const double after = decayFactor(sing / (1 + 0.35 * (n - 1)) * 1.4);
        const double beatRate = 0.3 + dice.next() * 0.25 + 0.05 * n;  // two strings a little apart
        Oscillator osc(Oscillator::Sine, dice.next() * 0.5 + 0.5);
        double a = 0.72 * level, b = 0.28 * level;
        const double releaseFactor = decayFactor(release / 3);
        double damper = 1;
        const size_t released = size_t(sampleCount(hold));
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / audioRate;
            const float beating = 1 + 0.12f * tableSine(beatRate * t);
            out[i] += osc.next(fn) * float((a + b) * damper) * beating;
            a *= prompt;
            b *= after;
            if (i >= released) damper *= releaseFactor;
        }
    }
    // The felt of the hammer: a short dull knock.
    Noise felt(seed * 13 + 5);
    Filter knock(Filter::LowPass);
    for (size_t i = 0; i < std::min<size_t>(out.size(), size_t(sampleCount(0.03))); ++i) {
        const double t = double(i) / audioRate;
        out[i] += knock.next(felt.next(), std::min(4000.0, f * 3), 0.7) * float(0.05 * (1 - t / 0.03));
    }
    const float attack = float(sampleCount(0.002));
    for (size_t i = 0; i < out.size(); ++i) out[i] *= v * 0.5f * std::min(1.0f, float(i) / attack);
    return out;
}

Samples bellNote(double f, double hold, float v) {
    Samples out(size_t(sampleCount(hold + 1.2)));
    Oscillator carrier(Oscillator::Sine), modulator(Oscillator::Sine);
    const double indexFade = decayFactor(0.2), ringFade = decayFactor(0.31);
    double index = 2.2, ring = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const float m = modulator.next(f * 3.5);
        out[i] = carrier.next(f * (1 + index * m * 0.15)) * float(ring) * v * 0.6f;
        index *= indexFade;
        ring *= ringFade;
    }
    return out;
}
