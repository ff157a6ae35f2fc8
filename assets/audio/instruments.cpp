#include "assets/audio/instruments.h"

#include <algorithm>
#include <cmath>

#include "assets/stable_math.h"

namespace {

Samples bass(double f, double hold, float v) {
    const Envelope env{0.004, 0.25, 0.55, 0.08};
    Samples out(size_t(sampleCount(env.length(hold))));
    Oscillator saw(Oscillator::Saw), sub(Oscillator::Sine);
    Filter filter(Filter::LowPass);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        const double cutoff = 220 + 1400 * stableExp(-t * 14) * v;
        const float s = filter.next(saw.next(f) * 0.6f + sub.next(f) * 0.8f, cutoff, 1.1);
        out[i] = s * env.at(t, hold) * v;
    }
    return out;
}

Samples strings(double f, double hold, float v, uint64_t seed) {
    const Envelope env{0.35, 0.4, 0.85, 0.6};
    Samples out(size_t(sampleCount(env.length(hold))));
    Noise n(seed);
    Oscillator a(Oscillator::Saw, n.next() * 0.5 + 0.5), b(Oscillator::Saw, n.next() * 0.5 + 0.5),
        c(Oscillator::Saw, n.next() * 0.5 + 0.5), lfo(Oscillator::Sine, n.next() * 0.5 + 0.5);
    Filter filter(Filter::LowPass);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        const double vib = 1 + 0.003 * lfo.next(5.2);
        const float s = a.next(f * vib * 0.996) + b.next(f * vib * 1.004) + c.next(f * vib * 2.0) * 0.3f;
        out[i] = filter.next(s * 0.35f, 1500 + 900 * v, 0.8) * env.at(t, hold) * v;
    }
    return out;
}

Samples brass(double f, double hold, float v, uint64_t seed) {
    const Envelope env{0.03, 0.2, 0.8, 0.12};
    Samples out(size_t(sampleCount(env.length(hold))));
    Noise n(seed);
    Oscillator a(Oscillator::Saw), b(Oscillator::Saw, 0.3), lfo(Oscillator::Sine, n.next() * 0.5 + 0.5);
    Filter filter(Filter::LowPass);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        const double vibDepth = std::min(1.0, std::max(0.0, (t - 0.25) * 2)) * 0.006;
        const double vib = 1 + vibDepth * lfo.next(5.5);
        const float e = env.at(t, hold);
        const double cutoff = f * (1.5 + 5.0 * e * v) + 300 * stableExp(-t * 20);
        const float s = a.next(f * vib) + b.next(f * vib * 1.003) * 0.7f;
        out[i] = filter.next(s * 0.4f, cutoff, 1.3) * e * v;
    }
    return out;
}

Samples guitar(double f, double hold, float v, uint64_t seed) {
    Samples out = pluckedString(f, hold + 0.8, 0.55f + 0.3f * v, seed);
    const size_t fadeStart = size_t(sampleCount(hold));
    for (size_t i = 0; i < out.size(); ++i) {
        const double fade = i < fadeStart ? 1.0 : stableExp(-double(i - fadeStart) / audioRate * 6);
        out[i] *= float(fade) * v;
    }
    return out;
}

Samples bell(double f, double hold, float v) {
    Samples out(size_t(sampleCount(hold + 1.2)));
    Oscillator carrier(Oscillator::Sine), modulator(Oscillator::Sine);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        const double index = 2.2 * stableExp(-t * 5);
        const float m = modulator.next(f * 3.5);
        out[i] = carrier.next(f * (1 + index * m * 0.15)) * float(stableExp(-t * 3.2)) * v * 0.6f;
    }
    return out;
}

Samples drum(Instrument kind, double pitch, float v, uint64_t seed) {
    Noise noise(seed);
    Oscillator tone(Oscillator::Sine);
    Filter f1(Filter::BandPass), f2(Filter::HighPass);
    double seconds = 0.3;
    switch (kind) {
        case Instrument::Kick: seconds = 0.35; break;
        case Instrument::Snare: seconds = 0.25; break;
        case Instrument::ClosedHat: seconds = 0.06; break;
        case Instrument::OpenHat: seconds = 0.35; break;
        case Instrument::Crash: seconds = 1.8; break;
        default: seconds = 1.2; break;
    }
    Samples out(size_t(sampleCount(seconds)));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        float s = 0;
        switch (kind) {
            case Instrument::Kick:
                s = tone.next(45 + 110 * stableExp(-t * 35)) * float(stableExp(-t * 9)) +
                    noise.next() * float(stableExp(-t * 300)) * 0.3f;
                break;
            case Instrument::Snare:
                s = tone.next(190 - 30 * t) * float(stableExp(-t * 28)) * 0.6f +
                    f1.next(noise.next(), 3200, 0.9) * float(stableExp(-t * 16)) * 1.2f;
                break;
            case Instrument::ClosedHat: s = f2.next(noise.next(), 7000, 0.7) * float(stableExp(-t * 70)); break;
            case Instrument::OpenHat: s = f2.next(noise.next(), 6500, 0.7) * float(stableExp(-t * 9)); break;
            case Instrument::Crash:
                s = f2.next(noise.next(), 4200, 0.6) * float(stableExp(-t * 2.4)) * 0.8f;
                break;
            default:
                s = tone.next(midiFrequency(pitch) * (1 + 0.2 * stableExp(-t * 40))) * float(stableExp(-t * 3.5)) +
                    f1.next(noise.next(), 400, 1.0) * float(stableExp(-t * 25)) * 0.4f;
                break;
        }
        out[i] = s * v;
    }
    return out;
}

}  // namespace

Samples playNote(Instrument instrument, double pitch, double seconds, float velocity, uint64_t seed) {
    const double f = midiFrequency(pitch);
    switch (instrument) {
        case Instrument::Bass: return bass(f, seconds, velocity);
        case Instrument::Strings: return strings(f, seconds, velocity, seed);
        case Instrument::Brass: return brass(f, seconds, velocity, seed);
        case Instrument::Guitar: return guitar(f, seconds, velocity, seed);
        case Instrument::Bell: return bell(f, seconds, velocity);
        default: return drum(instrument, pitch, velocity, seed);
    }
}
