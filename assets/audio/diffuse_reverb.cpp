/*
 * Smears the input through three allpass filters in a row, then feeds it to eight delay lines
 * whose damped outputs are mixed and written back into them. All state lives inside one call, so
 * nothing carries over from one sound to the next.
 */
#include "assets/audio/diffuse_reverb.h"

#include <algorithm>
#include <array>

#include "assets/stable_math.h"

namespace {

// Must stay a power of two for the mix below, whose scale factor is also fixed for eight.
constexpr int lines = 8;
// Mutually prime lengths, 10 to 42 ms at scale 1.
constexpr std::array<size_t, lines> baseLengths{227, 313, 401, 491, 587, 683, 797, 929};

// An allpass that smears the input before it enters the network.
class Diffuser {
public:
    explicit Diffuser(size_t length) : buffer_(length, 0) {}
    float next(float in) {
        // The oldest sample is read before its place is overwritten. A single 1 comes out as -0.6
        // at once and as 1 - 0.6 * 0.6 = 0.64 one buffer length later.
        const float delayed = buffer_[at_];
        const float v = in + 0.6f * delayed;
        buffer_[at_] = v;
        at_ = (at_ + 1) % buffer_.size();
        return delayed - 0.6f * v;
    }

private:
    std::vector<float> buffer_;
    size_t at_ = 0;
};

// The fast Walsh-Hadamard mix of eight values, scaled to keep their energy.
void hadamard(std::array<double, lines>& v) {
    // Pairs lie 1, 2, then 4 apart. A lone 1 spreads to eight values of 0.354, whose squares again
    // add up to 1.
    for (int h = 1; h < lines; h <<= 1)
        for (int i = 0; i < lines; i += h << 1)
            for (int j = i; j < i + h; ++j) {
                const double a = v[size_t(j)], b = v[size_t(j + h)];
                v[size_t(j)] = a + b;
                v[size_t(j + h)] = a - b;
            }
    for (double& x : v) x *= 0.35355339059327373;  // 1 / sqrt(8)
}

}  // namespace

Samples diffuseReverb(const Samples& in, double decaySeconds, double brightness, double scale, double tailSeconds) {
    std::array<std::vector<float>, lines> delay;
    std::array<size_t, lines> at{};
    std::array<double, lines> gain{}, damp{}, state{};
    const double keep = std::clamp(brightness, 0.0, 1.0);
    for (size_t i = 0; i < size_t(lines); ++i) {
        // At least 8 samples, so a tiny scale cannot leave an empty line and a modulo by zero.
        delay[i].assign(std::max<size_t>(8, size_t(double(baseLengths[i]) * scale)), 0.0f);
        // Each pass round a line of this length must lose its share of 60 dB.
        gain[i] = stablePow(10, -3 * double(delay[i].size()) / (std::max(decaySeconds, 0.01) * audioRate));
        // Runs from 0.85 at brightness 0 to 0.05 at 1.
        damp[i] = 1 - (0.15 + 0.8 * keep);
    }
    Diffuser d1(size_t(142 * scale) + 3), d2(size_t(107 * scale) + 5), d3(size_t(379 * scale) + 7);
    // Past the end of the input the loop feeds silence, and the lines ring on for the tail.
    Samples out(in.size() + size_t(sampleCount(tailSeconds)), 0);
    std::array<double, lines> v{};
    for (size_t n = 0; n < out.size(); ++n) {
        const float x = d3.next(d2.next(d1.next(n < in.size() ? in[n] : 0.0f)));
        double sum = 0;
        for (size_t i = 0; i < size_t(lines); ++i) {
            const double y = delay[i][at[i]];
            state[i] = y + damp[i] * (state[i] - y);
            v[i] = state[i];
            // Alternate signs; the sum takes the lines' output alone, so the dry input is never in
            // the result.
            sum += (i % 2 ? -y : y);
        }
        hadamard(v);
        for (size_t i = 0; i < size_t(lines); ++i) {
            // Written only after all eight lines are read and mixed, over the sample just read.
            delay[i][at[i]] = float(v[i] * gain[i] + x * 0.5);
            at[i] = (at[i] + 1) % delay[i].size();
        }
        out[n] = float(sum * 0.35);
    }
    return out;
}
