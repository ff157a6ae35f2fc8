// The synthesiser's plucked string is in tune across the range of the guitar and the
// bass, not only where a period is a whole number of samples.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "assets/audio/synth.h"

namespace {

// The frequency of the component of `s` near `f`: the phase of that component in two
// Hann windows a tenth of a second apart tells how far it has drifted from `f`.
double componentFrequency(const Samples& s, double f) {
    const size_t span = 4096, first = 2205, gap = 2205;
    auto phasor = [&](size_t from) {
        std::complex<double> z = 0;
        for (size_t i = 0; i < span; ++i) {
            const double t = double(from + i) / audioRate, window = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / span);
            z += double(s[from + i]) * window * std::polar(1.0, -2 * M_PI * f * t);
        }
        return z;
    };
    const double drift = std::arg(phasor(first + gap) / phasor(first));
    return f + drift / (2 * M_PI * double(gap) / audioRate);
}

TEST(PluckedString, IsInTuneFromTheBassToTheTopOfTheGuitar) {
    for (int note = 28; note <= 88; note += 5) {
        const double f = midiFrequency(note);
        const Samples s = pluckedString(f, 1.0, 0.6f, uint64_t(note));
        const double cents = 1200 * std::log2(componentFrequency(s, f) / f);
        EXPECT_NEAR(cents, 0, 1) << "note " << note << " (" << f << " Hz)";
    }
}

}  // namespace
