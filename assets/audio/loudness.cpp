/*
 * Measures level on an ear-weighted copy of the sound. An effect gets the peak of one sliding
 * window as a linear fraction, a stereo loop the average of overlapping blocks in decibels, so the
 * two results can't be compared directly.
 */
#include "assets/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/audio/resonators.h"
#include "assets/stable_math.h"

Samples earWeighted(const Samples& s) {
    Samples weighted = filtered(s, Filter::HighPass, 100, 0.5);
    // Well above 1700 Hz the added copy lines up with the original, giving a gain near 1.58, or 4
    // dB.
    mixInto(weighted, filtered(weighted, Filter::HighPass, 1700, 0.7), 0, 0.58f);
    return weighted;
}

double heardLoudness(const Samples& s) {
    const Samples weighted = earWeighted(s);
    const size_t window = size_t(sampleCount(0.05));
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < weighted.size(); ++i) {
        sum += double(weighted[i]) * weighted[i];
        if (i >= window) sum -= double(weighted[i - window]) * weighted[i - window];
        loudest = std::max(loudest, sum);
    }
    // Sounds shorter than the window are still divided by its full length: 25 ms at a steady
    // weighted 0.5 reads about 0.35.
    return std::sqrt(std::max(loudest, 0.0) / double(window));
}

double loopLoudness(const Samples& left, const Samples& right) {
    const Samples l = earWeighted(left), r = earWeighted(right);
    const size_t n = l.size(), block = size_t(sampleCount(0.4)), hop = block / 4;
    std::vector<double> powers;
    for (size_t start = 0; start < n; start += hop) {
        double sum = 0;
        for (size_t k = 0; k < block; ++k) {
            const size_t i = (start + k) % n;
            sum += double(l[i]) * l[i] + double(r[i]) * r[i];
        }
        powers.push_back(sum / double(2 * block));
    }
    double mean = 0;
    for (double p : powers) mean += p / double(powers.size());
    double heard = 0;
    size_t count = 0;
    for (double p : powers)
        if (p > mean * 0.1) {
            heard += p;
            ++count;
        }
    // Silent or empty loops pass no block, and the floor gives -200 dB.
    return 10 * stableLog(std::max(heard / double(std::max<size_t>(count, 1)), 1e-20)) / stableLog(10.0);
}
