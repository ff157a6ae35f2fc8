/*
 * Builds reverberation from delay lines: each input sample feeds all combs in parallel, and their
 * sum passes through the allpasses one after another. A network description holds the tuning, and
 * run creates fresh, silent lines for each call, so no tail leaks from one sound into the next.
 */
#include "assets/audio/reverb.h"

#include <array>

namespace {

class Comb {
public:
    explicit Comb(size_t length) : buffer_(length, 0) {}
    float next(float in, float feedback, float damping) {
        const float out = buffer_[at_];
        // A one-pole low-pass inside the loop: higher damping makes each repeat duller than the
        // last.
        store_ = out * (1 - damping) + store_ * damping;
        buffer_[at_] = in + store_ * feedback;
        at_ = (at_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<float> buffer_;
    size_t at_ = 0;
    float store_ = 0;
};

class Allpass {
public:
    explicit Allpass(size_t length) : buffer_(length, 0) {}
    float next(float in) {
        const float delayed = buffer_[at_];
        buffer_[at_] = in + delayed * 0.5f;
        at_ = (at_ + 1) % buffer_.size();
        // A single 1 comes out as -1 at once, then 1, 0.5, 0.25 at each further buffer length.
        return delayed - in;
    }

private:
    std::vector<float> buffer_;
    size_t at_ = 0;
};

struct Network {
    std::vector<size_t> combs, allpasses;
    float feedback, damping, inputGain;
    size_t preDelay;
};

Samples run(const Network& n, const Samples& in, double tailSeconds) {
    std::vector<Comb> combs;
    for (size_t l : n.combs) combs.emplace_back(l);
    std::vector<Allpass> allpasses;
    for (size_t l : n.allpasses) allpasses.emplace_back(l);
    Samples out(in.size() + size_t(sampleCount(tailSeconds)), 0);
    for (size_t i = 0; i < out.size(); ++i) {
        // This wraps to a huge value while i is below the pre-delay, so the test on i must come
        // first below. The pre-delay also uses up part of the tail, as the output isn't lengthened
        // for it.
        const size_t from = i - n.preDelay;
        const float x = i >= n.preDelay && from < in.size() ? in[from] * n.inputGain : 0.0f;
        float sum = 0;
        for (Comb& c : combs) sum += c.next(x, n.feedback, n.damping);
        for (Allpass& a : allpasses) sum = a.next(sum);
        out[i] = sum;
    }
    return out;
}

}  // namespace

Samples reverberate(const Samples& in, float roomSize, float damping, double tailSeconds, int spread) {
    const size_t s = size_t(spread);
    // A roomSize of 0.55 gives a feedback of 0.854. It must stay below 1 for the echoes to die
    // away, so roomSize has to stay under about 1.07; spread must not be negative.
    const Network room{{558 + s, 594 + s, 638 + s, 678 + s, 711 + s, 754 + s}, {278 + s, 112 + s / 2},
                       0.7f + 0.28f * roomSize, damping, 0.05f, 0};
    return run(room, in, tailSeconds);
}

StereoSamples concertHall(const Samples& send, double tailSeconds) {
    // Mutually prime comb lengths (about 25 to 37 ms) so that no echo pattern repeats; the
    // right channel's lines are a little longer, which decorrelates the two sides.
    auto hall = [](size_t spread) {
        return Network{{557 + spread, 593 + spread, 641 + spread, 677 + spread, 709 + spread, 743 + spread,
                        787 + spread, 811 + spread},
                       {241 + spread / 2, 163 + spread / 3, 113, 71},
                       0.86f, 0.34f, 0.03f, size_t(sampleCount(0.022))};
    };
    return {run(hall(0), send, tailSeconds), run(hall(23), send, tailSeconds)};
}
