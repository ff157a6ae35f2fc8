// Plucked strings: a picked steel-string guitar with its wooden body, and a fingered
// electric bass. Both are damped by the hand when the note's time is up.
#include <algorithm>
#include <cmath>

#include "assets/audio/instruments/voices.h"

namespace {

// Fades the ringing string out quickly once the note is let go.
void damp(Samples& s, double hold, double seconds) {
    const size_t from = size_t(sampleCount(hold));
    const double factor = decayFactor(seconds);
    double level = 1;
    for (size_t i = from; i < s.size(); ++i) {
        level *= factor;
        s[i] *= float(level);
    }
}

}  // namespace

Samples guitarNote(double f, double hold, float v, uint64_t seed) {
    const double ring = 0.9;
    Samples string = pluckedString(f, hold + ring, 0.42f + 0.35f * v, seed, 0.9975f);
    // Picking near the bridge hollows out every seventh harmonic or so.
    const size_t pick = std::max<size_t>(1, size_t(audioRate / f * 0.14 + 0.5));
    Filter low(Filter::BandPass), air(Filter::BandPass), top(Filter::LowPass);
    Samples out(string.size());
    for (size_t i = 0; i < out.size(); ++i) {
        float y = string[i] - (i >= pick ? 0.6f * string[i - pick] : 0.0f);
        y += low.next(y, 105, 2.5) * 0.35f + air.next(y, 230, 2.0) * 0.25f;
        out[i] = top.next(y, 4800, 0.6) * v;
    }
    damp(out, hold, 0.06);
    return out;
}

Samples bassNote(double f, double hold, float v, uint64_t seed) {
    Samples string = pluckedString(f, hold + 0.4, 0.3f + 0.25f * v, seed, 0.998f);
    Oscillator fundamental(Oscillator::Sine);
    Filter tone(Filter::LowPass);
    const double bodyFade = decayFactor(0.9);
    double body = 1;
    Samples out(string.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        const float attack = float(std::min(1.0, t / 0.004));
        const float y = string[i] * 0.9f + fundamental.next(f) * float(body) * 0.55f;
        out[i] = tone.next(y, 900 + 900 * v, 0.8) * attack * v;
        body *= bodyFade;
    }
    damp(out, hold, 0.04);
    return out;
}
