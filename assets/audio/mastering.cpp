#include "assets/audio/mastering.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/loudness.h"
#include "assets/stable_math.h"

namespace {

// Runs a filter round the loop twice and keeps the second turn: by then its state is
// what the end of the loop leaves it, as when the song wraps.
template <typename Step>
Samples aroundLoop(const Samples& in, Step step) {
    Samples out(in.size());
    for (int turn = 0; turn < 2; ++turn)
        for (size_t i = 0; i < in.size(); ++i) out[i] = step(in[i]);
    return out;
}

Samples withoutRumble(const Samples& in) {
    Filter highPass(Filter::HighPass);
    return aroundLoop(in, [&](float x) { return highPass.next(x, 28, 0.7); });
}

double gainOf(double decibel) { return stablePow(10.0, decibel / 20); }

// The gain at each sample that holds both channels under the ceiling: the smallest
// needed anywhere within the look-ahead on either side, released slowly, then averaged
// over the look-ahead so that it never changes abruptly (the average of gains that are
// each at most what sample i needs is at most what sample i needs).
std::vector<float> limiterGain(const Samples& left, const Samples& right, float ceiling, float makeUp) {
    const size_t n = left.size();
    const size_t ahead = size_t(sampleCount(0.003));
    std::vector<float> needed(n);
    for (size_t i = 0; i < n; ++i) {
        const float peak = std::max(std::fabs(left[i]), std::fabs(right[i])) * makeUp;
        needed[i] = peak > ceiling ? ceiling / peak : 1.0f;
    }
    std::vector<float> held(n, 1.0f);
    for (size_t i = 0; i < n; ++i)
        if (needed[i] < 1)
            for (size_t k = 0; k <= 2 * ahead; ++k) {
                float& h = held[(i + n + k - ahead) % n];
                h = std::min(h, needed[i]);
            }
    const float release = float(1 - decayFactor(0.08));
    std::vector<float> released(n);
    float g = 1;
    for (int turn = 0; turn < 2; ++turn)
        for (size_t i = 0; i < n; ++i) {
            g = std::min(held[i], g + (1 - g) * release);
            released[i] = g;
        }
    std::vector<float> smooth(n);
    double sum = 0;
    const size_t width = ahead + 1;
    for (size_t k = 0; k < width; ++k) sum += released[(n + k - ahead / 2) % n];
    for (size_t i = 0; i < n; ++i) {
        smooth[i] = float(sum / double(width)) * makeUp;
        sum += released[(i + width - ahead / 2) % n] - released[(i + n - ahead / 2) % n];
    }
    return smooth;
}

}  // namespace

std::vector<int16_t> masterLoop(Samples left, Samples right, double loudness) {
    left = withoutRumble(left);
    right = withoutRumble(right);
    // The limiter takes a little off the loudest passages, so the make-up gain is found
    // in two steps: to the target, then again by what the limiter took.
    float makeUp = float(gainOf(loudness - loopLoudness(left, right)));
    std::vector<float> gain;
    for (int pass = 0; pass < 2; ++pass) {
        gain = limiterGain(left, right, musicCeiling, makeUp);
        Samples l(left.size()), r(right.size());
        for (size_t i = 0; i < left.size(); ++i) {
            l[i] = left[i] * gain[i];
            r[i] = right[i] * gain[i];
        }
        makeUp *= float(gainOf(loudness - loopLoudness(l, r)));
    }
    gain = limiterGain(left, right, musicCeiling, makeUp);
    std::vector<int16_t> out(2 * left.size());
    for (size_t i = 0; i < left.size(); ++i) {
        out[2 * i] = int16_t(std::clamp(std::lround(left[i] * gain[i] * 32767), -32767l, 32767l));
        out[2 * i + 1] = int16_t(std::clamp(std::lround(right[i] * gain[i] * 32767), -32767l, 32767l));
    }
    return out;
}
