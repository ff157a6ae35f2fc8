/*
 * Builds sounds as buffers of float samples. Generators turn filtered noise, gliding sines and
 * struck resonances into short sounds, and the acoustic treatments then lay reflections, reverb
 * and late echoes over a dry one. Layers meet in place, which turns seconds into a sample offset.
 * Noise sources and dice are made afresh from the seed in each call, so nothing carries over from
 * one sound to the next. Treatments leave a tail longer than their input, so recipes apply them
 * first and call lasting at the end to set the length.
 */
#include "assets/audio/effects/effect_kit.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/diffuse_reverb.h"
#include "assets/stable_math.h"

namespace {

// A negative time clamps to 0; cast straight to size_t it would wrap to a huge offset or length.
size_t sampleAt(double seconds) { return size_t(std::max(0, sampleCount(seconds))); }

}  // namespace

void place(Samples& target, const Samples& sound, double seconds, float gain) {
    mixInto(target, sound, sampleAt(seconds), gain);
}

Samples noiseBurst(const NoiseBurst& shape, uint64_t seed) {
    Samples out(sampleAt(shape.seconds));
    Noise noise(seed);
    TunedFilter filter(shape.mode, shape.cutoff, shape.resonance);
    // At least one sample, so an attack of 0 divides by 1 and starts at full level instead of
    // dividing by zero.
    const size_t attack = std::max<size_t>(1, sampleAt(shape.attack));
    const double fall = decayFactor(shape.decay);
    double level = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const double rise = i < attack ? double(i + 1) / double(attack) : 1;
        // The decay waits until the attack is over, so the burst reaches full level whatever the
        // two times are.
        if (i >= attack) level *= fall;
        out[i] = filter.next(noise.next()) * float(rise * level);
    }
    return out;
}

Samples thump(double from, double to, double seconds, double decay, double sweepRate) {
    Samples out(sampleAt(seconds));
    Oscillator osc(Oscillator::Sine);
    // The distance to the final pitch shrinks by a constant factor per sample. From 1400 to 800 Hz
    // at a sweepRate of 30, the 600 Hz gap is down to about 244 Hz after 0.03 s, so the pitch is
    // then near 1044 Hz.
    const double glide = stableExp(-sweepRate / audioRate), fall = decayFactor(decay);
    double offset = from - to, level = 1;
    for (float& s : out) {
        s = osc.next(to + offset) * float(level);
        offset *= glide;
        level *= fall;
    }
    return out;
}

Samples metalClick(const Click& click, uint64_t seed) {
    // The modes of a small steel part (ratios of a free bar's bending modes, roughly),
    // then the hit itself: one sharp sample and a breath of bright noise.
    static const double ratios[][3] = {{1.00, 1.00, 0.030}, {1.47, 0.70, 0.022}, {2.09, 0.55, 0.016},
                                       {2.76, 0.45, 0.012}, {3.63, 0.30, 0.009}, {4.71, 0.20, 0.007}};
    Dice dice(seed);
    std::vector<Mode> modes;
    const double base = 2300 * click.pitch;
    // Each mode is detuned by up to 4% and weakened to as little as 0.6 of its strength, so clicks
    // with different seeds sound like different parts.
    for (const auto& r : ratios)
        modes.push_back({base * r[0] * dice.range(0.96, 1.04), r[1] * dice.range(0.6, 1.0), r[2] * click.ring});
    Samples hit = noiseBurst({0.003, 0.0001, 0.0006, Filter::HighPass, 1800, 0.7}, seed + 1);
    hit[0] += 1;
    Samples out = struck(modes, hit, 0.2 * click.ring + 0.02);
    for (float& s : out) s *= 0.25f;
    mixInto(out, hit, 0, 0.35f);
    if (click.weight > 0) {
        // The knock of the mass behind the part: a dull band of noise and a very short,
        // barely pitched thump, so that it reads as weight rather than as a note.
        place(out, thump(720 * click.pitch, 560 * click.pitch, 0.03, 0.003 + 0.003 * click.weight, 80), 0,
              float(0.35 * click.weight));
        // Weight sets both the gain and the length of the knock: 0.2 decays in 6.4 ms at gain
        // 0.14, 1.0 in 12 ms at gain 0.7.
        place(out, noiseBurst({0.05, 0.0003, 0.005 + 0.007 * click.weight, Filter::BandPass, 1100 * click.pitch, 0.9},
                              seed + 2),
              0, float(0.7 * click.weight));
    }
    return out;
}

Samples friction(double seconds, double centre, double roughness, uint64_t seed) {
    const size_t length = sampleAt(seconds);
    Noise noise(seed);
    Dice dice(seed + 1);
    TunedFilter band(Filter::BandPass, centre, 1.6), air(Filter::HighPass, centre * 1.8, 0.7);
    ModalBank grit({{centre * 0.83, 1.0, 0.010}, {centre * 1.31, 0.7, 0.008}, {centre * 2.02, 0.5, 0.006}});
    // Stick-slip: the surfaces catch and let go a few hundred to a couple of thousand times
    // a second, unevenly.
    const double ticksPerSecond = 300 + 1700 * roughness;
    // Starting at 0 makes the first sample a tick. Later gaps average 1 / ticksPerSecond:
    // roughness 0.5 gives 1150 ticks a second, with gaps of about 0.17 to 1.57 ms.
    double untilTick = 0;
    Samples out(length);
    for (size_t i = 0; i < length; ++i) {
        const double u = double(i) / double(std::max<size_t>(length, 1));
        const double swell = std::min({1.0, u / 0.2, (1 - u) / 0.35});
        float tick = 0;
        untilTick -= 1.0 / audioRate;
        if (untilTick <= 0) {
            tick = float(dice.range(-1, 1));
            untilTick = dice.range(0.2, 1.8) / ticksPerSecond;
        }
        const float n = noise.next();
        const float s = band.next(n) * 0.5f + air.next(n) * 0.12f + grit.next(tick) * float(0.5 * roughness);
        out[i] = s * float(swell);
    }
    return out;
}

Samples sweptAir(double seconds, double fromHz, double toHz, uint64_t seed) {
    Samples out(sampleAt(seconds));
    Noise noise(seed);
    Filter band(Filter::BandPass);
    // Gliding in the logarithm gives equal musical intervals in equal times: 1000 to 4000 Hz
    // passes 2000 Hz halfway. Both frequencies must be above zero.
    const double ratio = stableLog(toHz / fromHz);
    for (size_t i = 0; i < out.size(); ++i) {
        const double u = double(i) / double(out.size());
        const double swell = stableSin(M_PI * u);
        out[i] = band.next(noise.next(), fromHz * stableExp(ratio * u), 1.4) * float(swell * swell);
    }
    return out;
}

Samples cloth(double seconds, uint64_t seed) {
    Samples out(sampleAt(seconds));
    Noise noise(seed);
    Dice dice(seed + 1);
    TunedFilter dull(Filter::LowPass, 1600, 0.7), body(Filter::HighPass, 250, 0.7);
    double crackle = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double u = double(i) / double(out.size());
        // A new crackle replaces the old level instead of adding to it, so the gain never exceeds
        // 1.3. The decay is per sample and halves the level in about 138 samples.
        if (dice.next() % 90 == 0) crackle = dice.range(0.4, 1.0);
        crackle *= 0.995;
        out[i] = body.next(dull.next(noise.next())) * float((0.3 + crackle) * stableSin(M_PI * u));
    }
    return out;
}

Samples scattered(double seconds, int count, double crowding, uint64_t seed,
                  const std::function<Samples(int index, uint64_t seed)>& grain) {
    Dice dice(seed);
    Samples out(sampleAt(seconds), 0);
    for (int i = 0; i < count; ++i) {
        // With crowding 2.2 over 0.14 s, a draw of 0.5 lands at about 0.03 s, not 0.07. A late
        // grain may run past `seconds`; place then lengthens the result.
        const double t = seconds * stablePow(dice.range(0, 1), crowding);
        place(out, grain(i, seed * 7919 + uint64_t(i) * 104729 + 1), t);
    }
    return out;
}

Samples saturated(Samples s, double drive) {
    // The tiny floor keeps silent input from dividing by zero.
    float peak = 1e-9f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // Dividing by tanh(drive) maps the peak back onto itself while quieter samples rise: at drive
    // 2, a sample at half the peak comes out at about 0.79 of it.
    const double norm = peak / stableTanh(drive);
    for (float& v : s) v = float(norm * stableTanh(drive * v / peak));
    return s;
}

Samples atTheFiringLine(const Samples& dry, double size, uint64_t seed) {
    Samples out = dry;
    // The roof and the side baffles of the stand: a few reflections within 50 ms, duller
    // than the blast itself.
    const Samples dull = filtered(dry, Filter::LowPass, 4500, 0.7);
    const double taps[][2] = {{0.0087, 0.42}, {0.0131, 0.33}, {0.0196, 0.27}, {0.0262, 0.2}, {0.0338, 0.15},
                              {0.0455, 0.1}};
    // Early reflections remain even at size 0, at 0.55 of their table gains, whereas the far
    // echoes below scale with size and vanish there.
    const double early = 0.55 + 0.45 * size;
    for (const auto& tap : taps) place(out, dull, tap[0], float(tap[1] * early));
    // The stand's short tail, kept off the lowest notes so that it rolls instead of
    // singing, and the rumble that rolls on after a big shot.
    const Samples tail = diffuseReverb(filtered(dull, Filter::HighPass, 220, 0.7), 0.5 + 1.5 * size, 0.4, 1.6,
                                       0.3 + 1.1 * size);
    mixInto(out, filtered(tail, Filter::LowPass, 3200, 0.7), 0, float(0.5 + 0.4 * size));
    // Fresh noise, the only use of the seed here; its level follows size, not the loudness of
    // `dry`.
    const Samples rumble = noiseBurst({0.2 + 1.2 * size, 0.03, 0.12 + 0.3 * size, Filter::LowPass, 260, 0.7}, seed + 5);
    place(out, rumble, 0.01, float(0.05 + 0.1 * size));
    // The berm and the tree line far down the range answer late and low.
    const Samples far = filtered(filtered(filtered(dry, Filter::LowPass, 1400, 0.7), Filter::LowPass, 1400, 0.7),
                                 Filter::HighPass, 90, 0.7);
    place(out, far, 0.31, float(0.16 * size));
    place(out, filtered(far, Filter::LowPass, 700, 0.7), 0.52, float(0.09 * size));
    return out;
}

Samples downRange(const Samples& dry, double metres) {
    // 30 m gives a cutoff of 7200 Hz. The cap at 100 m holds it at 3000 Hz; without it the cutoff
    // would reach zero at 150 m.
    Samples out = filtered(dry, Filter::LowPass, 9000 - 60 * std::min(metres, 100.0), 0.7);
    const Samples tail = diffuseReverb(filtered(out, Filter::HighPass, 200, 0.7), 0.9, 0.45, 1.4, 0.5);
    mixInto(out, filtered(tail, Filter::LowPass, 3000, 0.7), 0, 0.45f);
    // The echo is filtered from a copy that already holds the reverb, so the tail is repeated too.
    // At 30 m it comes about 30 ms late.
    place(out, filtered(out, Filter::LowPass, 1800, 0.7), 0.012 + metres / 1700, 0.25f);
    return out;
}

Samples inSmallRoom(const Samples& dry, double wet) {
    Samples out = dry;
    const double taps[][2] = {{0.0031, 0.3}, {0.0057, 0.22}, {0.0089, 0.16}, {0.0127, 0.1}};
    // Taps copy `dry`, not `out`, so reflections do not echo one another.
    for (const auto& tap : taps) place(out, dry, tap[0], float(tap[1] * wet));
    mixInto(out, diffuseReverb(dry, 0.3, 0.5, 0.5, 0.25), 0, float(0.6 * wet));
    return out;
}

Samples faded(Samples s, double seconds) {
    const size_t fade = std::min(s.size(), std::max<size_t>(1, sampleAt(seconds)));
    // Counts back from the end: the last sample is multiplied by 0 and the gain climbs towards 1
    // further in. Sounds shorter than the fade are faded whole, and empty ones pass through.
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(0.5 - 0.5 * stableCos(M_PI * double(i) / double(fade)));
    return s;
}

Samples lasting(Samples s, double seconds) {
    // Resizing must come before the fade, or a cut would remove the faded end. When padding, the
    // fade falls on the added silence.
    s.resize(sampleAt(seconds), 0);
    return faded(std::move(s));
}
