/*
 * Computes spectra with an in-place radix-2 transform and turns levels into colours. powerSpectrum
 * windows a stretch of the signal, hands it to fft and keeps the non-negative frequencies.
 */
#include "assets/review/spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>

#include "assets/stable_math.h"

void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the values in bit-reversed order, which the doubling passes below rely on: of 8 values,
    // 1 (001) changes places with 4 (100). Testing i < j swaps each pair once, not back again.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2 * M_PI / double(length);
        for (size_t j = 0; j < length / 2; ++j) {
            const std::complex<double> w(stableCos(angle * double(j)), stableSin(angle * double(j)));
            for (size_t i = 0; i < n; i += length) {
                const std::complex<double> u = a[i + j], v = a[i + j + length / 2] * w;
                a[i + j] = u + v;
                a[i + j + length / 2] = u - v;
            }
        }
    }
}

std::vector<double> powerSpectrum(const std::vector<float>& signal, size_t at, size_t size) {
    std::vector<std::complex<double>> a(size);
    for (size_t i = 0; i < size; ++i) {
        const double window = 0.5 - 0.5 * stableCos(2 * M_PI * double(i) / double(size));
        // The remainder wraps reads past the end to the start, so the signal must not be empty.
        a[i] = signal[(at + i) % signal.size()] * window;
    }
    fft(a);
    std::vector<double> power(size / 2 + 1);
    for (size_t k = 0; k < power.size(); ++k) power[k] = std::norm(a[k]) / double(size);
    return power;
}

Rgba heatColour(double level) {
    static const Rgba stops[] = {{0, 0, 4, 255}, {87, 16, 110, 255}, {188, 55, 84, 255}, {249, 142, 9, 255}, {252, 255, 164, 255}};
    const double u = std::clamp(level, 0.0, 1.0) * 4;
    // Level 1 gives u = 4; held at segment 3 with f = 1 it yields the last stop, and i + 1 stays
    // inside the table.
    const int i = std::min(3, int(u));
    const double f = u - i;
    auto mix = [&](uint8_t a, uint8_t b) { return uint8_t(a + (b - a) * f + 0.5); };
    return {mix(stops[i].r, stops[i + 1].r), mix(stops[i].g, stops[i + 1].g), mix(stops[i].b, stops[i + 1].b), 255};
}
