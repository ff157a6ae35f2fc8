/*
 * Turns filter and mode settings into fixed coefficients once, then runs cheap recursions per
 * sample. Both classes carry state between calls, so samples must arrive in order and each signal
 * needs its own object, which filtered and struck create afresh.
 */
#include "assets/audio/resonators.h"

#include <algorithm>
#include <cmath>

#include "assets/stable_math.h"

TunedFilter::TunedFilter(Filter::Mode mode, double cutoff, double resonance) : mode_(mode) {
    // The tangent grows without bound towards half the sample rate, hence the upper clamp.
    g_ = stableTan(M_PI * std::clamp(cutoff, 10.0, audioRate * 0.45) / audioRate);
    k_ = 1 / std::max(resonance, 0.5);
    a1_ = 1 / (1 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

float TunedFilter::next(float in) {
    const double v3 = in - lowState_;
    // Both outputs must be worked out from the old states before either state is updated.
    const double v1 = a1_ * bandState_ + a2_ * v3;
    const double v2 = lowState_ + a2_ * bandState_ + a3_ * v3;
    bandState_ = 2 * v1 - bandState_;
    lowState_ = 2 * v2 - lowState_;
    if (mode_ == Filter::LowPass) return float(v2);
    if (mode_ == Filter::BandPass) return float(v1);
    return float(in - k_ * v1 - v2);
}

ModalBank::ModalBank(const std::vector<Mode>& modes) {
    for (const Mode& m : modes) {
        // Modes too close to half the sample rate, or not above zero, are dropped silently.
        if (m.frequency <= 0 || m.frequency >= audioRate * 0.48) continue;
        const double w = 2 * M_PI * m.frequency / audioRate;
        // Over ringSeconds the per-sample factors multiply to exp(-6.907755) = 0.001, which is -60
        // dB.
        const double r = stableExp(-6.907755 / (std::max(m.ringSeconds, 1e-3) * audioRate));
        resonators_.push_back({m.amplitude * stableSin(w), 2 * r * stableCos(w), r * r});
    }
}

float ModalBank::next(float excitation) {
    double sum = 0;
    for (Resonator& r : resonators_) {
        const double y = r.b0 * excitation + r.a1 * r.y1 - r.a2 * r.y2;
        r.y2 = r.y1;
        r.y1 = y;
        sum += y;
    }
    return float(sum);
}

Samples filtered(const Samples& in, Filter::Mode mode, double cutoff, double resonance) {
    TunedFilter filter(mode, cutoff, resonance);
    Samples out(in.size());
    for (size_t i = 0; i < in.size(); ++i) out[i] = filter.next(in[i]);
    return out;
}

Samples struck(const std::vector<Mode>& modes, const Samples& excitation, double seconds) {
    ModalBank bank(modes);
    // A longer excitation extends the result rather than being cut off.
    Samples out(std::max(excitation.size(), size_t(sampleCount(seconds))));
    for (size_t i = 0; i < out.size(); ++i) out[i] = bank.next(i < excitation.size() ? excitation[i] : 0.0f);
    return out;
}
