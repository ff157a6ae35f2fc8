// The weapon's mechanism between shots: the action cycles (their lengths hold back the
// next shot), the dry clicks of an empty chamber, the fire-rate selector and the
// telescope. All are close to the ear and built from struck steel parts and sliding
// friction, in the stand's small acoustics.
#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "sound/sound_numbers.h"

namespace {

// A bolt action: lift the handle, draw the bolt back to its stop, push it forward over
// the next round into the chamber, turn the handle down. 0.78 s.
Samples boltCycle() {
    Samples s;
    place(s, metalClick({1.1, 0.4, 1.0}, 1560), 0);
    place(s, friction(0.05, 3200, 0.6, 1561), 0.008, 0.3f);
    place(s, friction(0.17, 2600, 0.7, 1562), 0.07, 0.7f);
    place(s, metalClick({0.8, 0.8, 1.3}, 1563), 0.245);
    place(s, friction(0.14, 2300, 0.6, 1564), 0.36, 0.65f);
    place(s, metalClick({0.75, 0.9, 1.2}, 1565), 0.505);
    place(s, metalClick({1.0, 0.6, 1.0}, 1566), 0.625, 0.9f);
    return lasting(inSmallRoom(s, 0.35), 0.78);
}

// A slide action: the fore-end racked back to its stop and forward again, "chk-chk".
// 0.56 s.
Samples slideCycle() {
    Samples s;
    place(s, friction(0.09, 1800, 0.5, 2350), 0, 0.8f);
    place(s, metalClick({0.7, 1.0, 1.2}, 2351), 0.095);
    place(s, friction(0.09, 1700, 0.5, 2352), 0.2, 0.8f);
    place(s, metalClick({0.65, 1.0, 1.4}, 2353), 0.3, 1.1f);
    return lasting(inSmallRoom(s, 0.35), 0.56);
}

// A single-action revolver's hammer drawn back: the cylinder turning under the thumb,
// three small clicks of the notches and the firm click of full cock. 0.42 s.
Samples hammerCock() {
    Samples s;
    place(s, friction(0.2, 2800, 0.8, 1880), 0.04, 0.05f);
    place(s, metalClick({1.6, 0.1, 0.6}, 1881), 0.05, 0.5f);
    place(s, metalClick({1.7, 0.1, 0.6}, 1882), 0.11, 0.55f);
    place(s, metalClick({1.5, 0.15, 0.6}, 1883), 0.17, 0.6f);
    place(s, metalClick({1.2, 0.5, 1.0}, 1884), 0.27);
    return lasting(inSmallRoom(s, 0.3), 0.42);
}

// The trigger's sear letting go and then the hammer or striker falling on nothing.
Samples dryFire(const Click& fall, double after, uint64_t seed) {
    Samples s;
    place(s, metalClick({1.8, 0.05, 0.5}, seed), 0, 0.35f);
    place(s, metalClick(fall, seed + 1), after);
    return lasting(inSmallRoom(s, 0.3), 0.2);
}

// The belt-fed gun fires from an open bolt: on an empty gun the trigger lets the bolt
// fly forward onto nothing, "tick-CLACK". Also the range menu's confirmation of a game.
Samples openBoltFalls() {
    Samples s;
    place(s, metalClick({1.5, 0.2, 0.6}, 1730), 0, 0.6f);
    place(s, friction(0.035, 2200, 0.6, 1731), 0.02, 0.3f);
    place(s, metalClick({0.6, 1.0, 1.4}, 1732), 0.055, 1.2f);
    place(s, thump(260, 120, 0.12, 0.03, 30), 0.055, 0.5f);
    return lasting(inSmallRoom(s, 0.3), 0.3);
}

// The selector turned: two detents, "tick-tack".
Samples selector() {
    Samples s;
    place(s, metalClick({1.5, 0.2, 0.7}, 2380), 0, 0.8f);
    place(s, friction(0.025, 3000, 0.4, 2381), 0.004, 0.15f);
    place(s, metalClick({1.25, 0.4, 0.9}, 2382), 0.032);
    return lasting(inSmallRoom(s, 0.3), 0.14);
}

// The telescope brought to the eye or taken away: the cheek on the stock, the sight's
// soft click, and the rush of the view zooming in (rising) or out (falling).
Samples telescope(bool on) {
    Samples s;
    place(s, sweptAir(0.16, on ? 500 : 2600, on ? 2600 : 500, 1870 + on), on ? 0.03 : 0.05, 0.2f);
    place(s, cloth(0.08, 1872 + on), 0, 0.25f);
    place(s, metalClick({0.9, 0.7, 0.6}, 1874 + on), on ? 0.17 : 0.02, 0.8f);
    return lasting(inSmallRoom(s, 0.3), 0.26);
}

}  // namespace

std::vector<EffectDesign> weaponActions() {
    return {
        {BoltCycleSound, "bolt cycle", Loudness::Mechanism, boltCycle},
        {SlideCycleSound, "slide cycle", Loudness::Mechanism, slideCycle},
        {HammerCockSound, "hammer cock", Loudness::Mechanism, hammerCock},
        {BoltRifleEmptySound, "bolt rifle empty (firing pin)", Loudness::Mechanism, [] { return dryFire({1.2, 0.5, 0.8}, 0.007, 1490); }},
        {GasAssaultEmptySound, "gas assault empty (heavy hammer)", Loudness::Mechanism, [] { return dryFire({0.8, 0.8, 1.0}, 0.006, 1520); }},
        {HeavyPistolEmptySound, "pistol empty (hammer)", Loudness::Mechanism, [] { return dryFire({1.0, 0.6, 0.9}, 0.006, 1700); }},
        {RifleEmptySound, "rifle empty (hammer)", Loudness::Mechanism, [] { return dryFire({0.95, 0.55, 1.0}, 0.007, 1920); }},
        {PistolEmptySound, "revolver and compact pistol empty", Loudness::Mechanism, [] { return dryFire({1.3, 0.3, 0.8}, 0.005, 2160); }},
        {ShotgunEmptySound, "shotgun empty", Loudness::Mechanism, [] { return dryFire({0.85, 0.7, 1.1}, 0.008, 2330); }},
        {BeltFedEmptySound, "game chosen; machine gun empty", Loudness::Interface, openBoltFalls},
        {AutoFireToggleSound, "fire-rate selector", Loudness::Mechanism, selector},
        {TelescopeOnSound, "telescope on", Loudness::Mechanism, [] { return telescope(true); }},
        {TelescopeOffSound, "telescope off", Loudness::Mechanism, [] { return telescope(false); }},
    };
}
