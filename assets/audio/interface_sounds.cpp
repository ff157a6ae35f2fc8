// The interface sounds: the click (245), the game choice (173), the refusal (167) and
// the paging report (193). Each number also serves the firing line (173 the machine
// gun's empty click, 167 an impact, 193 a rifle report), so each is made to fit both.
#include <algorithm>
#include <cmath>

#include "assets/audio/interface_sounds.h"
#include "assets/audio/reverb.h"
#include "assets/stable_math.h"
#include "sound/sound_numbers.h"

namespace {

// A struck metal part: a few inharmonic partials, each dying at its own rate; `damping`
// is how fast the lowest one dies.
Samples ring(double base, double seconds, float level, uint64_t seed, double damping = 18) {
    const double partials[][3] = {{1.0, 1.0, 1.0}, {2.76, 0.5, 1.8}, {5.40, 0.25, 3.2}, {8.93, 0.12, 5.0}};
    Samples out(size_t(sampleCount(seconds)), 0);
    Noise jitter(seed);
    for (const auto& p : partials) {
        Oscillator osc(Oscillator::Sine, jitter.next() * 0.5 + 0.5);
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / audioRate;
            out[i] += float(osc.next(base * p[0]) * p[1] * stableExp(-t * p[2] * damping) * level);
        }
    }
    return out;
}

// A burst of filtered noise with an exponential decay.
Samples burst(double seconds, double decay, Filter::Mode mode, double cutoff, double resonance, uint64_t seed) {
    Samples out(size_t(sampleCount(seconds)));
    Noise noise(seed);
    Filter filter(mode);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        out[i] = filter.next(noise.next(), cutoff, resonance) * float(stableExp(-t / decay));
    }
    return out;
}

// A falling sine thump, the weight of a blow.
Samples thump(double from, double to, double seconds, double decay) {
    Samples out(size_t(sampleCount(seconds)));
    Oscillator osc(Oscillator::Sine);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        const double f = to + (from - to) * stableExp(-t * 30);
        out[i] = osc.next(f) * float(stableExp(-t / decay));
    }
    return out;
}

Samples click() {
    Samples s = burst(0.004, 0.0012, Filter::HighPass, 2500, 0.7, 245);
    mixInto(s, ring(3100, 0.045, 0.55, 2451, 80), 0, 1);
    mixInto(s, thump(1400, 800, 0.03, 0.006), 0, 0.5f);
    return s;
}

Samples gameChosen() {
    Samples s = burst(0.006, 0.0015, Filter::HighPass, 3000, 0.8, 173);
    mixInto(s, ring(2300, 0.06, 0.5, 1731), 0, 1);
    const size_t second = size_t(sampleCount(0.055));
    mixInto(s, burst(0.02, 0.004, Filter::BandPass, 1800, 1.5, 1732), second, 1.2f);
    mixInto(s, ring(430, 0.28, 0.7, 1733), second, 1);
    mixInto(s, thump(260, 120, 0.12, 0.03), second, 0.8f);
    return s;
}

Samples refusal() {
    Samples s = thump(190, 95, 0.26, 0.06);
    mixInto(s, burst(0.08, 0.02, Filter::LowPass, 700, 1.2, 167), 0, 1.4f);
    mixInto(s, ring(310, 0.2, 0.25, 1671), 0, 1);
    return s;
}

Samples rifleReport() {
    Samples dry = burst(0.012, 0.002, Filter::HighPass, 3500, 0.7, 193);
    mixInto(dry, burst(0.3, 0.045, Filter::LowPass, 2200, 0.8, 1931), 0, 1.3f);
    mixInto(dry, thump(140, 48, 0.35, 0.09), 0, 1.1f);
    Samples wet = reverberate(dry, 0.55, 0.35, 0.6, 0);
    mixInto(wet, dry, 0, 1);
    return wet;
}

// The last few milliseconds fade out, so that no sound stops with a click of its own.
Samples faded(Samples s) {
    const size_t fade = std::min(s.size(), size_t(sampleCount(0.004)));
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(i) / float(fade);
    return s;
}

}  // namespace

std::vector<SoundEffect> interfaceSounds() {
    return {
        {SceneRefusedSound, toPcm16(faded(refusal()), 0.80f)},
        {GameChosenSound, toPcm16(faded(gameChosen()), 0.75f)},
        {HighScorePageSound, toPcm16(faded(rifleReport()), 0.92f)},
        {ClickSound, toPcm16(faded(click()), 0.70f)},
    };
}
