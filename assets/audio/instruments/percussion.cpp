// Orchestral percussion: the membranes and the steel bar ring in their own inharmonic
// modes, each struck with a mallet whose felt or steel is heard at the front.
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/audio/instruments/voices.h"

namespace {

struct Mode {
    double ratio, level, seconds;  // frequency ratio to the note, level, time to fall by e
};

struct Struck {
    std::vector<Mode> modes;
    double bend;       // how sharp the pitch starts, falling in 20 ms (a membrane's first tension)
    double malletCut;  // the mallet's noise, low-passed here
    double mallet;     // its level
    double malletSeconds;
    double length;
};

const Struck timpani{{{1.0, 1.0, 1.4}, {1.504, 0.55, 0.9}, {1.742, 0.3, 0.6}, {2.0, 0.35, 0.7}, {2.245, 0.18, 0.45},
                      {2.494, 0.12, 0.35}, {2.8, 0.08, 0.3}},
                     0.025, 900, 0.45, 0.012, 3.0};
const Struck bassDrum{{{1.0, 1.0, 1.1}, {1.5, 0.45, 0.6}, {2.3, 0.15, 0.25}}, 0.1, 420, 0.5, 0.02, 2.6};
const Struck tom{{{1.0, 1.0, 0.32}, {1.58, 0.3, 0.15}, {2.1, 0.12, 0.08}}, 0.3, 1400, 0.3, 0.015, 1.1};
const Struck anvil{{{1.0, 1.0, 1.0}, {2.76, 0.6, 0.55}, {5.40, 0.35, 0.3}, {8.93, 0.2, 0.16}}, 0.0, 6000, 0.6, 0.002,
                   2.2};

Samples strike(const Struck& s, double f, float v, uint64_t seed) {
    Samples out(size_t(sampleCount(s.length)), 0);
    Noise dice(seed);
    for (const Mode& m : s.modes) {
        const double fm = f * m.ratio;
        if (fm > audioRate * 0.42) continue;
        Oscillator osc(Oscillator::Sine, dice.next() * 0.5 + 0.5);
        // Harder blows bring out the upper modes.
        double level = m.level * (m.ratio > 1 ? 0.6 + 0.4 * v : 1);
        const double fade = decayFactor(m.seconds), bendFade = decayFactor(0.02);
        double bend = s.bend;
        for (float& x : out) {
            x += osc.next(fm * (1 + bend)) * float(level);
            level *= fade;
            bend *= bendFade;
        }
    }
    Noise felt(seed * 11 + 3);
    Filter mallet(Filter::LowPass);
    const double malletFade = decayFactor(s.malletSeconds);
    double m = s.mallet;
    for (size_t i = 0; i < out.size() && m > 1e-4; ++i) {
        out[i] += mallet.next(felt.next(), s.malletCut, 0.7) * float(m);
        m *= malletFade;
    }
    const float attack = float(sampleCount(0.0015));
    for (size_t i = 0; i < out.size(); ++i) out[i] *= v * 0.7f * std::min(1.0f, float(i + 1) / attack);
    return out;
}

}  // namespace

Samples orchestralHit(Instrument kind, double f, float v, uint64_t seed) {
    switch (kind) {
        case Instrument::Timpani: return strike(timpani, f, v, seed);
        case Instrument::BassDrum: return strike(bassDrum, 52, v, seed);
        case Instrument::Tom: return strike(tom, f, v, seed);
        default: return strike(anvil, f, v, seed);
    }
}
