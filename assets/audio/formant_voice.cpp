#include "assets/audio/formant_voice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/audio/resonators.h"
#include "assets/stable_math.h"

namespace {

// A formant: a two-pole resonance with unit gain at zero frequency, as in a cascade
// synthesiser, so that the formants in series shape the spectrum without piling up.
class Formant {
public:
    void tune(double frequency, double bandwidth) {
        const double r = stableExp(-M_PI * bandwidth / audioRate);
        a1_ = 2 * r * stableCos(2 * M_PI * std::min(frequency, audioRate * 0.45) / audioRate);
        a2_ = -r * r;
        b0_ = 1 - a1_ - a2_;
    }
    double next(double in) {
        const double y = b0_ * in + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double a1_ = 0, a2_ = 0, b0_ = 1, y1_ = 0, y2_ = 0;
};

VoiceTarget between(const std::vector<VoiceTarget>& contour, double t) {
    if (t <= contour.front().at) return contour.front();
    for (size_t i = 1; i < contour.size(); ++i) {
        const VoiceTarget& a = contour[i - 1];
        const VoiceTarget& b = contour[i];
        if (t <= b.at) {
            const double u = (t - a.at) / std::max(b.at - a.at, 1e-6);
            const double s = u * u * (3 - 2 * u);  // eased, as the tongue and lips move
            auto mix = [s](double x, double y) { return x + (y - x) * s; };
            return {t, mix(a.pitch, b.pitch), mix(a.voicing, b.voicing), mix(a.breath, b.breath),
                    mix(a.f1, b.f1), mix(a.f2, b.f2), mix(a.f3, b.f3), mix(a.f4, b.f4)};
        }
    }
    return contour.back();
}

// The glottal flow's slope over one period (phase 0 to 1): rising through the open
// phase, falling fast as the folds close (the sharper the louder the voice), closed
// for the rest.
double glottalSlope(double phase, double effort) {
    const double open = 0.42, closing = 0.2 - 0.1 * effort;
    if (phase < open) return 0.5 * M_PI / open * stableSin(M_PI * phase / open);
    if (phase < open + closing) return -0.5 * M_PI / closing * stableSin(0.5 * M_PI * (phase - open) / closing);
    return 0;
}

}  // namespace

Samples speak(const std::vector<VoiceTarget>& contour, const Speaker& speaker, uint64_t seed) {
    const size_t length = size_t(sampleCount(contour.back().at));
    Samples out(length);
    Noise noise(seed);
    Dice dice(seed + 1);
    std::array<Formant, 5> tract;
    const std::array<double, 5> bandwidths{70, 95, 140, 200, 260};
    double phase = 0, periodJitter = 0, periodShimmer = 1, tilt = 0;
    Oscillator vibrato(Oscillator::Sine);
    TunedFilter air(Filter::HighPass, speaker.f5 * 1.1, 0.7);
    const double tiltKeep = 0.55 - 0.35 * speaker.effort;
    for (size_t i = 0; i < length; ++i) {
        const double t = double(i) / audioRate;
        const VoiceTarget v = between(contour, t);
        if (i % 16 == 0) {
            const double f[5] = {v.f1, v.f2, v.f3, v.f4, speaker.f5};
            for (size_t k = 0; k < tract.size(); ++k) tract[k].tune(f[k], bandwidths[k] * speaker.bandwidth);
        }
        const double pitch = v.pitch * (1 + periodJitter) * (1 + speaker.vibratoDepth * vibrato.next(speaker.vibratoHz));
        phase += pitch / audioRate;
        if (phase >= 1) {
            phase -= 1;
            periodJitter = dice.range(-1, 1) * speaker.jitter;
            periodShimmer = 1 + dice.range(-1, 1) * speaker.shimmer;
        }
        // A softer voice has a steeper spectral slope: a one-pole smoothing of the pulses.
        tilt = tilt * tiltKeep + glottalSlope(phase, speaker.effort) * (1 - tiltKeep);
        const double voiced = tilt * v.voicing * periodShimmer * 0.05;
        // Breath noise: all of it in aspiration, and in a voiced sound puffs on each opening.
        const double puffs = phase < 0.5 ? 1.0 : 0.35;
        const double aspiration = noise.next() * v.breath * (v.voicing > 0.05 ? puffs : 1.0) * 0.25;
        double s = voiced + aspiration;
        // What the tract's five formants leave out above them, the highest harmonics and
        // the hiss, comes through a side branch.
        const double above = air.next(float(s));
        for (Formant& f : tract) s = f.next(s);
        out[i] = float(s + above * (0.6 + 0.8 * speaker.effort));
    }
    return out;
}
