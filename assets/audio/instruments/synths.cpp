// Synthesiser voices for the tense music: a dark pad that breathes slowly, and a short
// bass whose filter snaps shut, for driving ostinatos.
#include <algorithm>
#include <cmath>

#include "assets/audio/instruments/voices.h"

namespace {
// The cutoff is refreshed once per this many samples. Sample 0 refreshes it too, so the starting
// value of 0 never reaches the filter.
constexpr int controlSteps = 16;
}

Samples padNote(double f, double hold, float v, uint64_t seed) {
    const Envelope env{0.9, 0.5, 0.85, 1.3};
    Noise dice(seed);
    // Declarators are initialised left to right, so a, b and sub take their phases in a fixed
    // order. Adding or moving a draw changes every later random value for the same seed.
    Oscillator a(Oscillator::Saw, dice.next() * 0.5 + 0.5), b(Oscillator::Saw, dice.next() * 0.5 + 0.5),
        sub(Oscillator::Triangle, dice.next() * 0.5 + 0.5);
    // The saws sit 13 cents apart and beat slowly: at f = 220 they differ by about 1.65 Hz.
    const double wide = centsRatio(7), narrow = centsRatio(-6), drift = 0.13 + dice.next() * 0.04;
    const double driftPhase = dice.next() * 0.5 + 0.5;
    // The octave below thickens middle notes; under low ones it would only boom.
    const float subLevel = float(0.6 * std::clamp((f - 130) / 80, 0.0, 1.0));
    Filter tone(Filter::LowPass);
    Samples out(size_t(sampleCount(env.length(hold))));
    double cutoff = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        if (i % controlSteps == 0)
            cutoff = (f * 1.6 + 350 + 500 * v) * (1 + 0.3 * tableSine(driftPhase + t * drift));
        const float s = a.next(f * wide) + b.next(f * narrow) + sub.next(f * 0.5) * subLevel;
        out[i] = tone.next(s * 0.3f, cutoff, 0.9) * env.at(t, hold) * v;
    }
    return out;
}

Samples pulseBassNote(double f, double hold, float v) {
    const Envelope env{0.003, 0.16, 0.55, 0.05};
    Oscillator saw(Oscillator::Saw), square(Oscillator::Square), sub(Oscillator::Sine);
    Filter tone(Filter::LowPass);
    const double snap = decayFactor(0.055);
    double sweep = 1;
    double cutoff = 0;
    Samples out(size_t(sampleCount(env.length(hold))));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        // At f = 55 and v = 1 the cutoff starts at 2142.5 and sinks towards 242.5. Velocity scales
        // only the sweep, so soft notes start duller.
        if (i % controlSteps == 0) cutoff = f * 1.5 + 160 + 1900 * sweep * v;
        const float s = saw.next(f) * 0.5f + square.next(f * 1.003) * 0.3f + sub.next(f) * 0.5f;
        out[i] = tone.next(s, cutoff, 1.5) * env.at(t, hold) * v;
        // Stepped per sample, not per refresh, so changing controlSteps leaves the fall time
        // alone.
        sweep *= snap;
    }
    return out;
}
