// Brass: a few detuned players whose filter opens with the breath, each note scooped
// up to pitch, with a little breath noise at the front; horns round and dark, trumpets
// bright with a brassy edge when played loud.
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/audio/instruments/voices.h"

namespace {

struct BrassSound {
    Envelope envelope;
    std::array<double, 3> detuneCents;
    int players;
    double scoop;         // how flat the note starts, as a fraction of its pitch
    double opening;       // how far the breath opens the filter, in harmonics
    double edge;          // extra brightness at the attack of loud notes, in harmonics
    double darkest, brightest, resonance;
    double formant;       // the bell's round resonance
    double breath;        // the breath noise's centre
};

const BrassSound hornSection{{0.055, 0.3, 0.82, 0.2}, {-6, 1, 7}, 3, 0.012, 3.0, 1.5, 180, 3600, 0.85, 450, 1100};
const BrassSound trumpetSection{{0.022, 0.16, 0.78, 0.13}, {-4, 4, 0}, 2, 0.006, 6.0, 4.0, 380, 7000, 1.05, 1200,
                                2000};

constexpr int controlSteps = 16;

}  // namespace

Samples brassNote(Instrument kind, double f, double hold, float v, uint64_t seed) {
    const BrassSound& b = kind == Instrument::Trumpets ? trumpetSection : hornSection;
    Envelope env = b.envelope;
    env.attack *= 1.25 - 0.5 * v;  // a harder tongue starts faster
    Noise dice(seed);
    std::array<Oscillator, 3> players{Oscillator(Oscillator::Saw, dice.next() * 0.5 + 0.5),
                                      Oscillator(Oscillator::Saw, dice.next() * 0.5 + 0.5),
                                      Oscillator(Oscillator::Saw, dice.next() * 0.5 + 0.5)};
    std::array<double, 3> detune{};
    for (int k = 0; k < b.players; ++k) detune[size_t(k)] = centsRatio(b.detuneCents[size_t(k)] + dice.next());
    const double vibratoRate = 5.2 + dice.next() * 0.4, vibratoPhase = dice.next() * 0.5 + 0.5;
    Filter tone(Filter::LowPass), soften(Filter::LowPass), bell(Filter::BandPass), breathBand(Filter::BandPass);
    Noise breath(seed * 17 + 3);
    const double scoopFade = decayFactor(0.03), edgeFade = decayFactor(0.045);
    double scoop = b.scoop, edge = b.edge * v * v;
    double cutoff = b.darkest;
    Samples out(size_t(sampleCount(env.length(hold))));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / audioRate;
        const float e = env.at(t, hold);
        if (i % controlSteps == 0)
            cutoff = std::clamp(f * (0.9 + b.opening * e * v + edge) + b.darkest, b.darkest, b.brightest);
        const double vibrato = 1 + std::clamp((t - 0.35) * 2.5, 0.0, 1.0) * 0.0024 * tableSine(vibratoPhase + t * vibratoRate);
        const double pitch = f * (1 - scoop) * vibrato;
        float sum = 0;
        for (int k = 0; k < b.players; ++k) sum += players[size_t(k)].next(pitch * detune[size_t(k)]);
        float y = tone.next(sum / float(b.players), cutoff, b.resonance);
        y = soften.next(y, b.brightest, 0.6);
        y += bell.next(y, b.formant, 1.4) * 0.3f;
        const float chiff = float(1 + 3 * (1 - std::min(1.0, t / 0.05)));
        y += breathBand.next(breath.next(), b.breath, 1.2) * 0.035f * chiff;
        out[i] = y * e * v;
        scoop *= scoopFade;
        edge *= edgeFade;
    }
    return out;
}
