// Spectra for the review sheets of sounds and songs: the transform, power spectra, and
// the colour scale that shows a level.
#pragma once
#include <complex>
#include <cstddef>
#include <vector>

#include "assets/image/rgba_image.h"

// The discrete Fourier transform in place; the size is a power of two.
void fft(std::vector<std::complex<double>>& a);

// The power of each frequency bin (0 to half the rate, size/2 + 1 bins) of `size`
// samples (a power of two) from `at` in a Hann window; the signal repeats past its ends
// as a loop does.
std::vector<double> powerSpectrum(const std::vector<float>& signal, size_t at, size_t size);

// The colour of a level from 0 (the floor) to 1 (full scale): black through purple, red
// and orange to pale yellow.
Rgba heatColour(double level);
