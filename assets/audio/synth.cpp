#include "assets/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "assets/stable_math.h"

namespace {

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

}  // namespace

double midiFrequency(double note) { return 440.0 * stablePow(2.0, (note - 69) / 12.0); }

float Oscillator::next(double frequency) {
    const double dt = frequency / audioRate;
    double v = 0;
    switch (shape_) {
        case Sine: v = stableSin(2 * M_PI * phase_); break;
        case Saw: v = 2 * phase_ - 1 - polyBlep(phase_, dt); break;
    }
    phase_ += dt;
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
    return r >= 1 ? 0.0f : float(level(hold) * (1 - r) * (1 - r));
}

float Filter::next(float in, double cutoff, double resonance) {
    // The trapezoidal state-variable form: stable for every cutoff below half the rate.
    const double g = stableTan(M_PI * std::clamp(cutoff, 10.0, audioRate * 0.45) / audioRate);
    const double k = 1 / std::max(resonance, 0.5);
    const double v1 = (bandState_ + g * (in - lowState_)) / (1 + g * (g + k));
    const double v2 = lowState_ + g * v1;
    bandState_ = 2 * v1 - bandState_;
    lowState_ = 2 * v2 - lowState_;
    if (mode_ == LowPass) return float(v2);
    if (mode_ == BandPass) return float(v1);
    return float(in - k * v1 - v2);
}

Samples pluckedString(double frequency, double seconds, float brightness, uint64_t seed) {
    const size_t period = std::max<size_t>(2, size_t(audioRate / frequency + 0.5));
    Noise noise(seed);
    std::vector<float> line(period);
    float smooth = 0;
    for (float& v : line) {
        smooth = smooth + brightness * (noise.next() - smooth);
        v = smooth;
    }
    Samples out(size_t(sampleCount(seconds)));
    size_t at = 0;
    for (float& s : out) {
        const size_t next = (at + 1) % period;
        const float v = line[at];
        line[at] = 0.996f * 0.5f * (v + line[next]);
        s = v;
        at = next;
    }
    return out;
}

void mixInto(Samples& target, const Samples& source, size_t at, float gain) {
    if (target.size() < at + source.size()) target.resize(at + source.size(), 0);
    for (size_t i = 0; i < source.size(); ++i) target[at + i] += source[i] * gain;
}

std::vector<int16_t> toPcm16(const std::vector<float>& samples, float peak) {
    float max = 1e-9f;
    for (float s : samples) {
        if (!std::isfinite(s)) throw std::runtime_error("a synthesised sound went out of range");
        max = std::max(max, std::fabs(s));
    }
    const float scale = peak * 32767 / max;
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = int16_t(std::clamp(std::lround(samples[i] * scale), -32768l, 32767l));
    return out;
}
