// Bowed strings: an ensemble of slightly detuned players, each with his own vibrato
// and bow, through a darkening filter and the bright bridge resonance of a violin body.
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/audio/instruments/voices.h"

namespace {

struct Player {
    Oscillator saw{Oscillator::Saw};
    double detune = 1, vibratoRate = 5, vibratoPhase = 0, bowRate = 0, bowPhase = 0;
    float level = 1;
};

constexpr int controlSteps = 16;  // the filter follows the bow every 16 samples

}  // namespace

Samples bowedNote(Instrument kind, double f, double hold, float v, uint64_t seed) {
    const bool spiccato = kind == Instrument::StringsShort, tremolo = kind == Instrument::StringsTremolo;
    // Harder bowing speaks faster.
    const Envelope env = spiccato ? Envelope{0.006, 0.08, 0.3, 0.09}
                         : tremolo ? Envelope{0.15, 0.3, 0.92, 0.4}
                                   : Envelope{0.26 - 0.14 * v, 0.3, 0.92, 0.45};
    // Offsets in cents. A short stroke takes the first three, narrowed to -5.4, -2.1 and 0.3
    // before the random part is added.
    const std::array<double, 5> spread{-9, -3.5, 0.5, 4.5, 10};
    const int count = spiccato ? 3 : 5;
    Noise dice(seed);
    std::array<Player, 5> players;
    for (int i = 0; i < count; ++i) {
        Player& p = players[size_t(i)];
        // The draws from the dice come in a fixed order, so adding or moving one changes every
        // later player's values for the same seed.
        p.saw = Oscillator(Oscillator::Saw, dice.next() * 0.5 + 0.5);
        p.detune = centsRatio(spread[size_t(i)] * (spiccato ? 0.6 : 1) + dice.next() * 1.5);
        p.vibratoRate = 5.0 + dice.next() * 0.7;
        p.vibratoPhase = dice.next() * 0.5 + 0.5;
        p.bowRate = 11.5 + dice.next() * 2.5;  // a tremolo's strokes, each player at his own speed
        p.bowPhase = dice.next() * 0.5 + 0.5;
        p.level = 0.85f + 0.15f * dice.next();
    }
    // The cutoff rises with pitch and force: 440 Hz at velocity 0.5 gives 1408 + 700 + 600 = 2708
    // Hz, and at full velocity the cap is reached from 1000 Hz.
    const double brightest = std::min(5200.0, f * 3.2 + 1400 * v + 600);
    Filter tone(Filter::LowPass), bridge(Filter::BandPass), body(Filter::BandPass), scrape(Filter::BandPass);
    Noise bowNoise(seed * 31 + 7);
    Samples out(size_t(sampleCount(env.length(hold))));
    double cutoff = brightest;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        const float e = env.at(t, hold);
        if (i % controlSteps == 0) cutoff = brightest * (0.5 + 0.5 * e);
        // Vibrato grows over the first 0.6 s to 0.27 percent, about 5 cents either way; a short
        // stroke has none.
        const double vibratoDepth = spiccato ? 0.0 : std::min(1.0, t / 0.6) * 0.0027;
        float sum = 0;
        for (int k = 0; k < count; ++k) {
            Player& p = players[size_t(k)];
            const double vibrato = 1 + vibratoDepth * tableSine(p.vibratoPhase + t * p.vibratoRate);
            float s = p.saw.next(f * p.detune * vibrato) * p.level;
            if (tremolo) {
                const float stroke = 0.5f + 0.5f * tableSine(p.bowPhase + t * p.bowRate);
                // Each stroke dips to 0.3 of the level, not to silence, so the bowing shimmers
                // without gaps.
                s *= 0.3f + 0.7f * stroke;
            }
            sum += s;
        }
        // Dividing by the number of players keeps three and five equally loud.
        float y = tone.next(sum / float(count), cutoff, 0.75);
        // Both resonances read y as it was before this addition, so they sit side by side and
        // neither feeds the other.
        y += bridge.next(y, 2700, 1.3) * 0.45f + body.next(y, 420, 1.5) * 0.25f;
        // Bow scrape fades in a straight line over 30 ms; the max keeps its level from turning
        // negative afterwards.
        if (spiccato) y += scrape.next(bowNoise.next(), 2300, 0.9) * float(std::max(0.0, 1 - t / 0.03)) * 0.12f;
        out[i] = y * e * v;
    }
    return out;
}
