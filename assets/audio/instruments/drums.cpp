// The drum kit: kick, a field snare and cymbals. Cymbals are clusters of inharmonic
// partials over filtered noise, kept below the harsh top of the band. There are no
// hats: on every eighth note a hat ticks above the whole band.
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/audio/instruments/voices.h"

namespace {

// The pitch drops from 48 + 95 = 143 Hz towards 48 Hz, passing about 83 Hz after 25 ms, while the
// slower ring fades the body and the click of the beater is gone within a few milliseconds.
Samples kick(float v, uint64_t seed) {
    Samples out(size_t(sampleCount(0.6)));
    Oscillator body(Oscillator::Sine);
    Noise noise(seed);
    Filter beater(Filter::BandPass);
    const double fall = decayFactor(0.025), ring = decayFactor(0.22), tap = decayFactor(0.003);
    double sweep = 1, level = 1, click = 1;
    for (float& s : out) {
        s = body.next(48 + 95 * sweep) * float(level) + beater.next(noise.next(), 2500, 0.8) * float(click) * 0.35f;
        s *= v;
        sweep *= fall;
        level *= ring;
        click *= tap;
    }
    return out;
}

Samples fieldSnare(float v, uint64_t seed) {
    Samples out(size_t(sampleCount(0.55)));
    Oscillator head(Oscillator::Sine), shell(Oscillator::Sine);
    Noise noise(seed);
    Filter wires(Filter::BandPass), smooth(Filter::LowPass), crack(Filter::HighPass);
    const double headFade = decayFactor(0.045), shellFade = decayFactor(0.03), wireFade = decayFactor(0.11),
                 crackFade = decayFactor(0.004), bend = decayFactor(0.01);
    // Each level starts at 1 and is multiplied by its own factor once per sample, so the parts die
    // at separate rates: the crack first, the wires last.
    double h = 1, sh = 1, w = 1, c = 1, b = 1;
    for (float& s : out) {
        // One noise sample feeds both the wires and the crack, so the two start as a single
        // stroke.
        const float n = noise.next();
        const float wire = smooth.next(wires.next(n, 3800, 0.7), 7000, 0.6);
        // The head starts 8 percent sharp, near 200 Hz, and settles to 185 Hz as the bend dies.
        s = head.next(185 * (1 + 0.08 * b)) * float(h) * 0.5f + shell.next(320) * float(sh) * 0.25f +
            wire * float(w) * 1.4f + crack.next(n, 1800, 0.7) * float(c) * 0.4f;
        s *= v;
        h *= headFade;
        sh *= shellFade;
        w *= wireFade;
        c *= crackFade;
        b *= bend;
    }
    return out;
}

// A cymbal's body: inharmonic partials spread over the upper mid band, each dying at
// its own rate, over a wash of noise.
struct CymbalPartials {
    std::vector<Oscillator> oscillators;
    std::array<double, 12> frequency{}, level{}, fade{};
    // Takes four draws per partial from the caller's dice, in this order; length is the longest
    // fade time, and partials get between 0.2 and 1 times it.
    CymbalPartials(Noise& dice, double length) {
        for (size_t k = 0; k < frequency.size(); ++k) {
            oscillators.emplace_back(Oscillator::Sine, dice.next() * 0.5 + 0.5);
            // Partials sit 400 cents apart and stray at most 160, less than half a step, so they
            // never cross; the first centres near 471 Hz and the last near 5990 Hz.
            frequency[k] = 420 * centsRatio(400 * (double(k) + 0.5 + dice.next() * 0.4));  // four octaves up
            level[k] = 0.55 + 0.45 * dice.next();
            fade[k] = decayFactor(length * (0.6 + 0.4 * dice.next()));
        }
    }
    // Advances the oscillators and their fades together, so it must be called exactly once per
    // output sample.
    float next() {
        float s = 0;
        for (size_t k = 0; k < oscillators.size(); ++k) {
            s += oscillators[k].next(frequency[k]) * float(level[k]);
            level[k] *= fade[k];
        }
        // The 12 matches the size of the arrays above and must change with them.
        return s / 12;
    }
};

Samples crash(float v, uint64_t seed) {
    Samples out(size_t(sampleCount(3.2)));
    Noise dice(seed), noise(seed * 7 + 1);
    CymbalPartials partials(dice, 1.3);
    Filter wash(Filter::BandPass), harsh(Filter::LowPass);
    const double fade = decayFactor(0.95), splash = decayFactor(0.03);
    double level = 1, burst = 1;
    for (float& s : out) {
        // The noise starts at 1.7 times its level and drops to 0.7 times as the burst dies, which
        // makes the splash at the front.
        const float x = partials.next() * 0.8f + wash.next(noise.next(), 4800, 0.5) * float(level * (0.7 + burst));
        s = harsh.next(x, 8500, 0.6) * v;
        level *= fade;
        burst *= splash;
    }
    return out;
}

Samples cymbalSwell(double hold, float v, uint64_t seed) {
    // The floor of 0.2 s keeps the division by swell below away from zero when the note has no
    // length.
    const double swell = std::max(0.2, hold);
    Samples out(size_t(sampleCount(swell + 2.6)));
    Noise dice(seed), noise(seed * 5 + 2);
    CymbalPartials partials(dice, 1.1);
    Filter wash(Filter::BandPass), harsh(Filter::LowPass);
    const double fade = decayFactor(0.75);
    double after = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        const double rise = std::min(1.0, t / swell);
        // The cube holds the roll back, with only 0.125 of the level at the halfway point. It
        // reaches 1 just where the fade takes over from 1, so the peak has no jump.
        const double level = t < swell ? rise * rise * rise : after;
        if (t >= swell) after *= fade;
        // The wash brightens from 2000 to 5800 Hz as the roll grows, then stays there while the
        // level falls.
        const float x = wash.next(noise.next(), 2000 + 3800 * rise, 0.7) + partials.next() * float(rise) * 0.6f;
        out[i] = harsh.next(x, 8000, 0.6) * float(level) * v;
    }
    return out;
}

}  // namespace

// Only the swell uses the held length; the other pieces ring for a fixed time.
Samples drumHit(Instrument kind, double hold, float v, uint64_t seed) {
    switch (kind) {
        case Instrument::Kick: return kick(v, seed);
        case Instrument::Snare: return fieldSnare(v, seed);
        case Instrument::Crash: return crash(v, seed);
        default: return cymbalSwell(hold, v, seed);
    }
}
