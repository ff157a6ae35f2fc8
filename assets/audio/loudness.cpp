#include "assets/audio/loudness.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/resonators.h"

double heardLoudness(const Samples& s) {
    Samples weighted = filtered(s, Filter::HighPass, 100, 0.5);
    mixInto(weighted, filtered(weighted, Filter::HighPass, 1700, 0.7), 0, 0.58f);
    const size_t window = size_t(sampleCount(0.05));
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < weighted.size(); ++i) {
        sum += double(weighted[i]) * weighted[i];
        if (i >= window) sum -= double(weighted[i - window]) * weighted[i - window];
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(std::max(loudest, 0.0) / double(window));
}
