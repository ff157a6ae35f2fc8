// The range officer's signals: the start beep of a shot timer when the countdown ends,
// the whistle that stops the round, and the penalty buzzer when an innocent is hit.
// They come from loudspeakers on the stand, so they carry its short echo.
#include <algorithm>

#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "assets/stable_math.h"
#include "sound/sound_numbers.h"

namespace {

// The piezo beeper of a shot timer: a bright square-ish tone (fundamental and third
// harmonic), switched on and off almost at once. "Go".
Samples startBeep() {
    const double hz = 2700, seconds = 0.36;
    Samples s(size_t(sampleCount(seconds)));
    Oscillator first(Oscillator::Sine), third(Oscillator::Sine);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / audioRate;
        const double gate = std::min({1.0, t / 0.003, (seconds - t) / 0.012});
        s[i] = float(gate) * (first.next(hz) + third.next(3 * hz) * 0.22f);
    }
    return lasting(atTheFiringLine(s, 0.15, 1590), 0.55);
}

// A referee's pea whistle: a high tone that the pea inside rattles into a trill, over
// the breath blowing through it, "phweeet" and a falling end.
Samples stopWhistle() {
    const double seconds = 0.75;
    Samples s(size_t(sampleCount(seconds)));
    Noise breath(1600);
    Filter band(Filter::BandPass);
    Oscillator tone(Oscillator::Sine), pea(Oscillator::Sine), harmonic(Oscillator::Sine);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / audioRate;
        const double swell = std::min({1.0, t / 0.03, (seconds - t) / 0.09});
        const double trill = pea.next(34 + 8 * t);
        const double hz = (2850 + 90 * trill) * (t > seconds - 0.12 ? 1 - 0.5 * (t - seconds + 0.12) : 1.0);
        const double amplitude = swell * (0.75 + 0.25 * trill);
        const float air = band.next(breath.next(), hz, 6);
        s[i] = float(amplitude) * (tone.next(hz) + harmonic.next(2 * hz) * 0.12f + air * 0.9f);
    }
    return lasting(atTheFiringLine(s, 0.2, 1601), 0.95);
}

// A penalty buzzer: two slightly apart buzzing tones, rough and nasal, "bzzzt".
Samples penaltyBuzzer() {
    const double seconds = 0.6;
    Samples s(size_t(sampleCount(seconds)));
    Oscillator a(Oscillator::Saw), b(Oscillator::Saw, 0.3);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / audioRate;
        const double gate = std::min({1.0, t / 0.006, (seconds - t) / 0.02});
        s[i] = float(gate) * (a.next(123) + b.next(131));
    }
    s = saturated(filtered(filtered(s, Filter::BandPass, 1000, 0.9), Filter::LowPass, 4000, 0.7), 2.0);
    return lasting(atTheFiringLine(s, 0.15, 1580), 0.75);
}

}  // namespace

std::vector<EffectDesign> rangeSignals() {
    return {
        {RoundStartSound, "round start beep", Loudness::Signal, startBeep},
        {RoundEndSound, "round end whistle", Loudness::Signal, stopWhistle},
        {InnocentHitSound, "innocent hit: penalty buzzer", Loudness::Signal, penaltyBuzzer},
    };
}
