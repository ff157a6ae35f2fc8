/*
 * Turns pitches, times and noise into float samples, and finished buffers into 16-bit ones.
 * Oscillator and Filter carry state from one call to the next, so each voice needs its own
 * objects, called once per sample in order; Envelope keeps none and can be asked for any time.
 * toPcm16 belongs at the end, because its scale depends on the loudest sample of the whole buffer.
 */
#include "assets/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "assets/stable_math.h"

namespace {

// Rounds off a jump of 2 at phase 0 over one sample on either side: the value runs from -1 at t =
// 0 up to 0 at t = dt, and from 0 up to 1 just before the wrap. A saw at phase 0 thus gives -1 + 1
// = 0 instead of -1.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

constexpr int sineTableSize = 4096;

// One entry more than the table size, so interpolation can read the next entry at the end without
// wrapping. Filled once, on first use.
const std::array<float, sineTableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, sineTableSize + 1> t{};
        for (int i = 0; i <= sineTableSize; ++i) t[size_t(i)] = float(stableSin(2 * M_PI * i / sineTableSize));
        return t;
    }();
    return table;
}

}  // namespace

double midiFrequency(double note) { return 440.0 * stablePow(2.0, (note - 69) / 12.0); }

double centsRatio(double cents) { return stablePow(2.0, cents / 1200); }

// The floor on the time keeps zero from dividing by zero; it gives a factor of about 0.01, nearly
// silent after one sample.
double decayFactor(double seconds) { return stableExp(-1 / (std::max(seconds, 1e-5) * audioRate)); }

float tableSine(double x) {
    const double u = (x - std::floor(x)) * sineTableSize;
    // A tiny negative x can round to a full turn, u = 4096; the limit then reads the last pair
    // with frac 1 instead of running past the table.
    const int i = std::min(int(u), sineTableSize - 1);
    const float frac = float(u - i);
    const auto& t = sineTable();
    return t[size_t(i)] + (t[size_t(i) + 1] - t[size_t(i)]) * frac;
}

float Oscillator::next(double frequency) {
    const double dt = frequency / audioRate;
    double v = 0;
    switch (shape_) {
        case Sine: v = tableSine(phase_); break;
        case Saw: v = 2 * phase_ - 1 - polyBlep(phase_, dt); break;
        case Square: {
            // The phase seen from the falling edge at 0.5, so the same correction serves both
            // edges.
            const double half = phase_ < 0.5 ? phase_ + 0.5 : phase_ - 0.5;
            v = (phase_ < 0.5 ? 1 : -1) + polyBlep(phase_, dt) - polyBlep(half, dt);
            break;
        }
        case Triangle: v = phase_ < 0.5 ? 4 * phase_ - 1 : 3 - 4 * phase_; break;
    }
    phase_ += dt;
    // One subtraction is enough only while the frequency stays below the sample rate.
    if (phase_ >= 1) phase_ -= 1;
    return float(v);
}

float Envelope::at(double t, double hold) const {
    auto level = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < hold) return float(level(t));
    const double r = (t - hold) / std::max(release, 1e-4);
    // The release starts from the level reached at `hold`, so a note let go during its attack does
    // not jump. With attack 0.1 and hold 0.05 it falls from 0.5, and is at 0.125 halfway through
    // the release.
    return r >= 1 ? 0.0f : float(level(hold) * (1 - r) * (1 - r));
}

float Filter::next(float in, double cutoff, double resonance) {
    // The trapezoidal state-variable form: stable for every cutoff below half the rate.
    if (cutoff != cutoff_) {
        // Keeps the cutoff as passed, not as clamped, so a repeated out-of-range value is still
        // recognised as unchanged.
        cutoff_ = cutoff;
        g_ = stableTan(M_PI * std::clamp(cutoff, 10.0, audioRate * 0.45) / audioRate);
    }
    const double g = g_;
    const double k = 1 / std::max(resonance, 0.5);
    const double v1 = (bandState_ + g * (in - lowState_)) / (1 + g * (g + k));
    const double v2 = lowState_ + g * v1;
    bandState_ = 2 * v1 - bandState_;
    lowState_ = 2 * v2 - lowState_;
    if (mode_ == LowPass) return float(v2);
    if (mode_ == BandPass) return float(v1);
    // The high pass is what remains of the input after the low and the scaled band outputs are
    // taken away.
    return float(in - k * v1 - v2);
}

Samples pluckedString(double frequency, double seconds, float brightness, uint64_t seed, float sustain) {
    // Averaging a sample with its successor shortens the loop by half a sample; a first
    // order allpass adds back the fraction (0.5 to 1.5 samples), its coefficient chosen
    // for exactly that delay at the string's own frequency, so every pitch is in tune,
    // not only those whose period is a whole number of samples.
    const double period = std::max(3.0, audioRate / frequency);
    const size_t length = size_t(period);
    // At 440 Hz the period is about 50.11 samples: length 50, fraction 0.61, and 50 - 0.5 + 0.61
    // gives the period back.
    const double fraction = period - double(length) + 0.5;
    const double w = 2 * M_PI / period;
    const float allpass = float(stableSin(w * (1 - fraction) / 2) / stableSin(w * (1 + fraction) / 2));
    Noise noise(seed);
    std::vector<float> line(length);
    float smooth = 0;
    for (float& v : line) {
        // Brightness 1 leaves the noise as it is; smaller values dull it.
        smooth = smooth + brightness * (noise.next() - smooth);
        v = smooth;
    }
    float mean = 0;
    for (float v : line) mean += v;
    mean /= float(length);
    for (float& v : line) v -= mean;  // no DC held in the loop
    Samples out(size_t(sampleCount(seconds)));
    size_t at = 0;
    float previousIn = 0, previousOut = 0;
    for (float& s : out) {
        const size_t next = (at + 1) % length;
        const float v = line[at];
        const float averaged = sustain * 0.5f * (v + line[next]);
        const float tuned = allpass * averaged + previousIn - allpass * previousOut;
        previousIn = averaged;
        previousOut = tuned;
        line[at] = tuned;
        s = v;
        at = next;
    }
    return out;
}

void mixInto(Samples& target, const Samples& source, size_t at, float gain) {
    // Any gap between the old end and `at` is filled with silence.
    if (target.size() < at + source.size()) target.resize(at + source.size(), 0);
    for (size_t i = 0; i < source.size(); ++i) target[at + i] += source[i] * gain;
}

std::vector<int16_t> toPcm16(const std::vector<float>& samples, float peak) {
    // A tiny starting peak, so a silent buffer does not divide by zero.
    float max = 1e-9f;
    for (float s : samples) {
        // Tested before the maximum is taken, since std::max here would pass over a NaN unnoticed.
        if (!std::isfinite(s)) throw std::runtime_error("a synthesised sound went out of range");
        max = std::max(max, std::fabs(s));
    }
    const float scale = peak * 32767 / max;
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = int16_t(std::clamp(std::lround(samples[i] * scale), -32768l, 32767l));
    return out;
}
