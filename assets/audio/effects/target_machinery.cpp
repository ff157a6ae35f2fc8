// The machines that present the targets: the Indoor range's target carrier running
// along its track, the Simulator's figures dropping back on their hinges, and the
// skeet field's trap throwing a clay.
#include <algorithm>

#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "assets/stable_math.h"
#include "sound/sound_numbers.h"

namespace {

// One step of the carrier, as long as the buttons repeat (15 ticks), so that held
// steps run together into one even whir: the motor's hum and its gears' whine rising
// to speed and running down, the trolley rumbling on the track. Driven away the load
// pulls the motor down a little at the end; driven nearer it runs free and lifts.
Samples carrierStep(bool farther) {
    const double seconds = 0.25;
    Samples s(size_t(sampleCount(seconds)));
    Oscillator hum(Oscillator::Saw), gears(Oscillator::Sine), gears2(Oscillator::Sine);
    Noise track(farther ? 2420 : 2410);
    TunedFilter rumble(Filter::BandPass, 300, 0.8);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / audioRate, u = t / seconds;
        const double speed = std::min(1.0, t / 0.03) * std::min(1.0, (seconds - t) / 0.03) * 0.15 + 0.85;
        const double load = 1 + (farther ? -0.05 : 0.05) * u;
        const double hz = 100 * speed * load;
        const double gate = std::min({1.0, t / 0.008, (seconds - t) / 0.012});
        s[i] = float(gate) * (hum.next(hz) * 0.35f + gears.next(hz * 13) * 0.3f + gears2.next(hz * 26.5) * 0.08f +
                              rumble.next(track.next()) * 0.8f);
    }
    s = filtered(s, Filter::LowPass, 5000, 0.7);
    return lasting(inSmallRoom(s, 0.4), seconds);
}

// A Simulator figure gone: its plate swings down on the hinge, slaps flat and rattles.
Samples targetDown() {
    Samples s;
    place(s, sweptAir(0.1, 600, 250, 2390), 0, 0.35f);
    place(s, thump(140, 80, 0.15, 0.018, 40), 0.09, 0.4f);
    place(s, noiseBurst({0.1, 0.0005, 0.015, Filter::LowPass, 1500, 0.8}, 2391), 0.09, 0.6f);
    place(s, metalClick({0.55, 1.0, 1.6}, 2392), 0.09, 0.5f);
    const Samples rattle = scattered(0.15, 6, 1.5, 2393, [](int, uint64_t seed) {
        return metalClick({Dice(seed).range(0.8, 1.3), 0.4, 0.8}, seed);
    });
    place(s, rattle, 0.11, 0.25f);
    return lasting(downRange(s, 15), 0.5);
}

// The trap: its arm let go by the spring, "ka-chunk", and the clay leaving it with a
// rising hiss that fades as it flies off.
Samples trapThrows() {
    Samples s;
    place(s, metalClick({0.7, 0.6, 0.8}, 2370), 0, 0.5f);
    place(s, metalClick({0.45, 1.0, 1.8}, 2371), 0.045, 1.2f);
    place(s, thump(140, 70, 0.2, 0.035, 35), 0.045, 0.9f);
    place(s, struck({{190, 0.6, 0.25}, {430, 0.3, 0.15}}, {1.0f}, 0.3), 0.045, 0.5f);  // the spring
    place(s, sweptAir(0.55, 900, 2600, 2372), 0.05, 0.7f);
    return lasting(downRange(s, 12), 0.75);
}

}  // namespace

std::vector<EffectDesign> targetMachinery() {
    return {
        {FartherSound, "target carrier farther", Loudness::Mechanism, [] { return carrierStep(true); }},
        {NearerSound, "target carrier nearer", Loudness::Mechanism, [] { return carrierStep(false); }},
        {TargetGoneSound, "simulator target down", Loudness::Impact, targetDown},
        {PigeonThrownSound, "clay pigeon thrown", Loudness::Impact, trapThrows},
    };
}
