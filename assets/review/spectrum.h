// Power spectra for the music's review sheets.
#pragma once
#include <cstddef>
#include <vector>

// The power of each frequency bin (0 to half the rate, size/2 + 1 bins) of `size`
// samples (a power of two) from `at` in a Hann window; the signal repeats past its ends
// as a loop does.
std::vector<double> powerSpectrum(const std::vector<float>& signal, size_t at, size_t size);
