#include "assets/audio/reverb.h"

#include <array>

namespace {

class Comb {
public:
    explicit Comb(size_t length) : buffer_(length, 0) {}
    float next(float in, float feedback, float damping) {
        const float out = buffer_[at_];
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
        return delayed - in;
    }

private:
    std::vector<float> buffer_;
    size_t at_ = 0;
};

}  // namespace

Samples reverberate(const Samples& in, float roomSize, float damping, double tailSeconds, int spread) {
    const std::array<size_t, 6> combLengths{558, 594, 638, 678, 711, 754};
    std::vector<Comb> combs;
    for (size_t l : combLengths) combs.emplace_back(l + size_t(spread));
    Allpass a1(278 + size_t(spread)), a2(112 + size_t(spread) / 2);
    const float feedback = 0.7f + 0.28f * roomSize;
    Samples out(in.size() + size_t(sampleCount(tailSeconds)), 0);
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = i < in.size() ? in[i] * 0.05f : 0.0f;
        float sum = 0;
        for (Comb& c : combs) sum += c.next(x, feedback, damping);
        out[i] = a2.next(a1.next(sum));
    }
    return out;
}
