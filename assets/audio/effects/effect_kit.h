// The building blocks the effects are made of: shaped noise, falling thumps, struck
// metal parts, sliding friction, scattered grains, saturation and the firing line's
// acoustics. Times are in seconds; seeds make every noise repeatable.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "assets/audio/resonators.h"

// Adds `sound` into `target` from `seconds` on, growing target if needed.
void place(Samples& target, const Samples& sound, double seconds, float gain = 1);

// Noise under a linear attack and an exponential decay (`decay` is the time constant),
// through a filter of fixed tuning.
struct NoiseBurst {
    double seconds, attack, decay;
    Filter::Mode mode;
    double cutoff, resonance;
};
Samples noiseBurst(const NoiseBurst& shape, uint64_t seed);

// A sine gliding from `from` to `to` Hz (the glide's time constant is 1 / sweepRate)
// under an exponential decay: the weight of a blow or a blast.
Samples thump(double from, double to, double seconds, double decay, double sweepRate = 30);

// A small metal part struck: a sharp tick that rings the part's modes. `pitch` scales
// the modes (1 is a trigger-sized steel part), `weight` adds the low knock of the mass
// behind it (0 to 1), `ring` stretches how long the part rings.
struct Click {
    double pitch = 1, weight = 0.3, ring = 1;
};
Samples metalClick(const Click& click, uint64_t seed);

// Metal sliding on metal: stick-slip ticks over a band of friction noise, swelling in
// and dying out over `seconds`. `centre` is the band's frequency, `roughness` 0 to 1.
Samples friction(double seconds, double centre, double roughness, uint64_t seed);

// Air rushing past: noise through a band whose centre glides from `fromHz` to `toHz`,
// swelling and dying away.
Samples sweptAir(double seconds, double fromHz, double toHz, uint64_t seed);

// Cloth or skin brushing: soft, dull noise that crackles unevenly.
Samples cloth(double seconds, uint64_t seed);

// Grains scattered over `seconds`: `count` of them, each made by `grain` from its own
// seed, at times seconds × u^crowding for uniform u: 1 spreads them evenly, larger
// crowds them at the start and thins them out towards the end.
Samples scattered(double seconds, int count, double crowding, uint64_t seed,
                  const std::function<Samples(int index, uint64_t seed)>& grain);

// Soft-clipped against its own peak (tanh, `drive` > 0): the density a blast has when
// it overloads the ear, keeping the peak where it was.
Samples saturated(Samples s, double drive);

// The firing line heard from the shooter's place: a covered stand whose roof and side
// baffles give a slap of early reflections, a short tail, and the far berm's echo.
// `size` 0 to 1 is how much of it the sound wakes (a rimfire little, a magnum all).
Samples atTheFiringLine(const Samples& dry, double size, uint64_t seed);

// Something struck down the range, heard from the stand: the air takes the highest
// notes, the roof and the berm add a short, wide tail.
Samples downRange(const Samples& dry, double metres);

// A short room for the things close to the shooter (mechanisms, voices, clicks).
Samples inSmallRoom(const Samples& dry, double wet);

// The last `seconds` fade out (a raised cosine), so that no sound stops with a click of
// its own.
Samples faded(Samples s, double seconds = 0.02);
// Cut to `seconds` (padding with silence), with the usual fade at the end.
Samples lasting(Samples s, double seconds);
