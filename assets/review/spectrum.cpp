#include "assets/review/spectrum.h"

#include <cmath>
#include <complex>
#include <utility>

#include "assets/stable_math.h"

namespace {

void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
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

}  // namespace

std::vector<double> powerSpectrum(const std::vector<float>& signal, size_t at, size_t size) {
    std::vector<std::complex<double>> a(size);
    for (size_t i = 0; i < size; ++i) {
        const double window = 0.5 - 0.5 * stableCos(2 * M_PI * double(i) / double(size));
        a[i] = signal[(at + i) % signal.size()] * window;
    }
    fft(a);
    std::vector<double> power(size / 2 + 1);
    for (size_t k = 0; k < power.size(); ++k) power[k] = std::norm(a[k]) / double(size);
    return power;
}
