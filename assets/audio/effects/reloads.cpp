// The reloads. The weapon comes back up only when its reload sound has ended, so each
// sound is as long as that weapon's loading takes (1.5 to 3 s), and ends on the last
// act of the loading (the bolt home, the cylinder closed, the last shell in) with only
// the stand's short echo after it.
#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "assets/audio/effects/spent_brass.h"
#include "sound/sound_numbers.h"

namespace {

Samples close(const Samples& s, double seconds) { return lasting(inSmallRoom(s, 0.35), seconds); }

// A magazine pulled out of its well or pushed into it: metal or polymer sliding on
// steel, then the catch snapping over.
void magazineOut(Samples& s, double at, uint64_t seed) {
    place(s, metalClick({1.4, 0.2, 0.6}, seed), at, 0.6f);
    place(s, friction(0.12, 2100, 0.5, seed + 1), at + 0.03, 0.6f);
}

void magazineIn(Samples& s, double at, uint64_t seed) {
    place(s, friction(0.13, 1900, 0.5, seed + 2), at, 0.6f);
    place(s, metalClick({0.85, 0.8, 1.0}, seed + 3), at + 0.13);
    // The palm that seats it.
    place(s, thump(190, 110, 0.06, 0.012, 40), at + 0.135, 0.5f);
}

// An empty magazine landing on the floor a step away.
void magazineDrops(Samples& s, double at, uint64_t seed) {
    place(s, metalClick({0.7, 0.7, 1.5}, seed + 4), at, 0.35f);
    place(s, metalClick({0.9, 0.4, 1.2}, seed + 5), at + 0.07, 0.2f);
}

// A bolt or slide let go: it slams forward under its spring and rings a moment.
void slam(Samples& s, double at, double pitch, uint64_t seed) {
    place(s, friction(0.04, 2400, 0.6, seed + 6), at - 0.035, 0.4f);
    place(s, metalClick({pitch, 1.0, 1.5}, seed + 7), at, 1.1f);
}

// Rounds pushed one by one into the magazine of a bolt rifle, then the bolt closed.
// 2.6 s.
Samples boltRifleReload() {
    Samples s;
    place(s, metalClick({1.1, 0.4, 1.0}, 1500), 0);
    place(s, friction(0.17, 2600, 0.7, 1501), 0.05, 0.7f);
    place(s, metalClick({0.8, 0.8, 1.3}, 1502), 0.225);
    for (int round = 0; round < 5; ++round) {
        const double at = 0.55 + 0.3 * round;
        place(s, friction(0.07, 2000, 0.4, 1510 + uint64_t(round)), at, 0.45f);
        place(s, metalClick({1.05 + 0.03 * round, 0.5, 0.8}, 1520 + uint64_t(round)), at + 0.07, 0.8f);
    }
    place(s, friction(0.15, 2300, 0.6, 1503), 2.05, 0.65f);
    place(s, metalClick({0.75, 0.9, 1.2}, 1504), 2.2);
    place(s, metalClick({1.0, 0.6, 1.0}, 1505), 2.36, 0.9f);
    return close(s, 2.6);
}

// A curved magazine rocked out and a full one rocked in, then the charging handle
// pulled back and let go. 2.0 s.
Samples gasAssaultReload() {
    Samples s;
    magazineOut(s, 0, 1530);
    magazineDrops(s, 0.42, 1530);
    place(s, metalClick({1.0, 0.5, 0.8}, 1531), 0.6, 0.6f);  // the front lug hooks in
    magazineIn(s, 0.64, 1532);
    place(s, metalClick({1.3, 0.3, 0.6}, 1533), 1.18, 0.5f);  // the hand on the handle
    place(s, friction(0.14, 2500, 0.7, 1534), 1.25, 0.7f);
    place(s, metalClick({0.85, 0.8, 1.1}, 1535), 1.39, 0.8f);
    slam(s, 1.55, 0.6, 1536);
    return close(s, 2.0);
}

// A pistol's magazine dropped, a full one seated, the slide released. 1.5 s.
Samples pistolReload() {
    Samples s;
    magazineOut(s, 0, 1710);
    magazineDrops(s, 0.4, 1710);
    magazineIn(s, 0.66, 1711);
    slam(s, 1.12, 0.8, 1712);
    return close(s, 1.5);
}

// A rifle's box magazine changed and the bolt catch pressed. 1.9 s.
Samples rifleReload() {
    Samples s;
    magazineOut(s, 0, 1940);
    magazineDrops(s, 0.4, 1940);
    magazineIn(s, 0.74, 1941);
    place(s, metalClick({1.4, 0.2, 0.6}, 1942), 1.32, 0.6f);
    slam(s, 1.38, 0.7, 1943);
    return close(s, 1.9);
}

// The belt-fed gun: feed cover opened, a new belt laid in with its links shaking, the
// cover slammed shut, the gun charged. 2.95 s.
Samples beltFedReload() {
    Samples s;
    place(s, metalClick({1.2, 0.4, 0.8}, 1960), 0, 0.7f);
    place(s, friction(0.12, 1300, 0.5, 1961), 0.04, 0.5f);
    place(s, metalClick({0.6, 1.0, 1.4}, 1962), 0.17, 0.9f);
    const Samples links = scattered(0.6, 24, 1.0, 1963, [](int, uint64_t seed) {
        return metalClick({Dice(seed).range(1.2, 1.8), 0.15, 0.7}, seed);
    });
    place(s, links, 0.45, 0.35f);
    place(s, friction(0.5, 2000, 0.9, 1964), 0.5, 0.35f);
    place(s, metalClick({0.9, 0.6, 0.9}, 1965), 1.28, 0.7f);
    place(s, metalClick({0.5, 1.0, 1.8}, 1966), 1.55, 1.2f);
    place(s, thump(150, 80, 0.1, 0.02, 30), 1.55, 0.6f);
    place(s, metalClick({1.3, 0.3, 0.6}, 1967), 2.0, 0.5f);
    place(s, friction(0.18, 2300, 0.8, 1968), 2.08, 0.7f);
    place(s, metalClick({0.8, 0.8, 1.1}, 1969), 2.27, 0.8f);
    slam(s, 2.45, 0.55, 1970);
    return close(s, 2.95);
}

// A revolver: cylinder swung out, the empties pushed out onto the floor, six rounds
// dropped in from a loader, the cylinder closed and turned to its stop. 2.4 s.
Samples revolverReload() {
    Samples s;
    place(s, metalClick({1.3, 0.3, 0.7}, 2170), 0, 0.7f);
    place(s, friction(0.1, 2900, 0.9, 2171), 0.04, 0.4f);
    place(s, metalClick({0.95, 0.6, 1.0}, 2172), 0.15, 0.8f);
    place(s, friction(0.08, 2400, 0.5, 2173), 0.36, 0.5f);
    for (int c = 0; c < 6; ++c) place(s, spentBrass(2174 + uint64_t(c), 0.75), 0.45 + 0.045 * c + 0.01 * (c % 2), 0.3f);
    place(s, friction(0.1, 1800, 0.6, 2180), 1.05, 0.5f);
    place(s, metalClick({1.1, 0.4, 0.8}, 2181), 1.16, 0.7f);
    place(s, metalClick({1.4, 0.2, 0.6}, 2182), 1.3, 0.5f);
    place(s, metalClick({0.9, 0.8, 1.2}, 2183), 1.6);
    for (int tick = 0; tick < 5; ++tick)
        place(s, metalClick({1.7, 0.05, 0.5}, 2184 + uint64_t(tick)), 1.68 + 0.035 * tick * (1 + 0.3 * tick), 0.35f);
    return close(s, 2.4);
}

// Shells thumbed one by one past the loading gate into the magazine tube. 2.5 s.
Samples tubeReload() {
    Samples s;
    for (int shell = 0; shell < 5; ++shell) {
        const double at = 0.12 + 0.44 * shell;
        place(s, friction(0.08, 1400, 0.3, 2340 + uint64_t(shell)), at, 0.6f);
        place(s, metalClick({0.9, 0.6, 0.8}, 2350 + uint64_t(shell)), at + 0.085, 0.8f);
        place(s, thump(170, 120, 0.05, 0.01, 40), at + 0.09, 0.35f);
    }
    return close(s, 2.5);
}

}  // namespace

std::vector<EffectDesign> reloads() {
    return {
        {BoltRifleReloadSound, "bolt rifle reload", Loudness::Mechanism, boltRifleReload},
        {GasAssaultReloadSound, "gas assault reload", Loudness::Mechanism, gasAssaultReload},
        {PistolReloadSound, "pistol reload", Loudness::Mechanism, pistolReload},
        {RifleReloadSound, "rifle reload", Loudness::Mechanism, rifleReload},
        {BeltFedReloadSound, "belt-fed machine gun reload", Loudness::Mechanism, beltFedReload},
        {RevolverReloadSound, "revolver reload", Loudness::Mechanism, revolverReload},
        {ShotgunReloadSound, "shotgun and tube reload", Loudness::Mechanism, tubeReload},
    };
}
