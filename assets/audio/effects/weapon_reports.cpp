// The reports of the weapons, one per fire sound. A report is built the way a shot is
// heard from behind the gun: the supersonic bullet's snap (rifles), the muzzle blast as a
// pressure pulse whose length sets its pitch (short for a rimfire, long for a 12-gauge),
// the turbulent roar of the escaping gas, the low thump of the air it throws, and on a
// self-loader the clack of the action; overloaded into density, then thrown back by
// the firing line's roof, baffles and far berm.
#include <algorithm>

#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "assets/stable_math.h"
#include "sound/sound_numbers.h"

namespace {

struct Report {
    double snap;               // the bullet's sonic snap, 0 (subsonic) to 1
    double pulse;              // seconds of the blast's positive phase
    double roar, roarTone;     // level of the gas roar and its brightness (Hz)
    double roarDecay;          // its time constant
    double boom;               // level of the low thump
    double boomFrom, boomTo;   // its glide (Hz)
    double boomDecay;          // its time constant
    double drive;              // overload
    double size;               // how much of the firing line the shot wakes, 0 to 1
    double seconds;            // length kept
    double action = 0;         // level of a self-loader's action clack, 0 for none
    double actionAt = 0.015;   // when it clacks after the shot
    double actionPitch = 1;    // size of the parts: smaller is heavier
};

// The blast's pressure pulse (Friedlander's form): a jump to the peak, a decay through
// zero over the positive phase, and the long shallow suction after it.
Samples blastPulse(double positive) {
    Samples out(size_t(sampleCount(positive * 8)));
    for (size_t i = 0; i < out.size(); ++i) {
        const double u = double(i) / (positive * audioRate);
        out[i] = float((1 - u) * stableExp(-1.6 * u));
    }
    return filtered(out, Filter::HighPass, 35, 0.7);
}

// The N-shaped snap of a supersonic bullet passing: a third of a millisecond long.
Samples sonicSnap() {
    const size_t n = size_t(sampleCount(0.00035));
    Samples out(n + 2, 0);
    for (size_t i = 0; i < n; ++i) out[i] = float(1 - 2 * double(i) / double(n - 1));
    return out;
}

Samples report(const Report& r, uint64_t seed) {
    // Only the blast overloads; the thump of the air and the action's clack come after
    // it clean, so that they stay beneath it instead of being pushed up to its level.
    Samples blast = blastPulse(r.pulse);
    if (r.snap > 0) place(blast, sonicSnap(), 0, float(0.9 * r.snap));
    place(blast, noiseBurst({0.25, 0.0002, r.roarDecay, Filter::LowPass, r.roarTone, 0.8}, seed), 0, float(r.roar));
    // The body of the roar sits at the blast's own pitch, lower the longer its pulse.
    place(blast, noiseBurst({0.25, 0.0004, r.roarDecay * 2.5, Filter::BandPass, 0.45 / r.pulse, 0.6}, seed + 3), 0,
          float(r.roar * 0.6));
    Samples dry = saturated(blast, r.drive * 1.6);
    place(dry, thump(r.boomFrom, r.boomTo, 0.4, r.boomDecay * 0.6, 22), 0.0005, float(r.boom * 1.6));
    place(dry, noiseBurst({0.4, 0.001, r.boomDecay, Filter::LowPass, r.boomFrom * 1.6, 0.8}, seed + 4), 0,
          float(r.boom * 2.4));
    if (r.action > 0) {
        place(dry, metalClick({r.actionPitch, 0.9, 1.3}, seed + 1), r.actionAt, float(r.action));
        place(dry, metalClick({r.actionPitch * 1.3, 0.5, 0.9}, seed + 2), r.actionAt + 0.022, float(r.action * 0.6));
    }
    return lasting(atTheFiringLine(dry, r.size, seed), r.seconds);
}

// A belt-fed gun's report: a rifle cartridge with the heavy bolt slamming home and the
// links of the belt shaking, kept short enough that a burst stays a string of distinct
// shots and the voices it takes are free again soon.
Samples beltFedReport() {
    Samples s = report({0.9, 0.0009, 0.75, 6500, 0.006, 0.28, 105, 52, 0.03, 2.6, 0.55, 0.85, 0.5, 0.02, 0.8}, 1970);
    const Samples links = scattered(0.05, 7, 1.4, 1971, [](int, uint64_t seed) {
        return metalClick({Dice(seed).range(1.3, 1.9), 0.05, 0.6}, seed);
    });
    place(s, links, 0.035, 0.12f);
    return lasting(std::move(s), 0.85);
}

// Each weapon's report: name, number and figures.
struct ReportDesign {
    uint32_t number;
    const char* name;
    Report figures;
};

const ReportDesign reports[] = {
    // A .22 rimfire: a small, bright crack with almost no thump and little echo, and the
    // light blowback bolt ticking back at once.
    {RimfireAutoFireSound, "rimfire auto fire", {0.35, 0.00032, 0.7, 10000, 0.003, 0.08, 260, 150, 0.012, 1.6, 0.25, 0.7, 0.22, 0.009, 1.35}},
    // A magnum bolt rifle: the hardest snap and the deepest, longest roll of the set.
    {BoltRifleFireSound, "bolt rifle fire", {1.0, 0.0011, 0.9, 7000, 0.008, 0.35, 95, 48, 0.04, 2.8, 1.0, 1.8}},
    // A .44 magnum revolver: a huge round blast with gas spitting from the cylinder gap.
    {Revolver44FireSound, "revolver .44 fire", {0.3, 0.0012, 1.0, 5200, 0.008, 0.4, 120, 55, 0.04, 3.0, 0.85, 1.5}},
    // A 7.62 mm gas-operated rifle: a deep snap and the heavy carrier's clack.
    {GasAssaultFireSound, "gas assault fire", {0.8, 0.00075, 0.8, 6000, 0.006, 0.28, 115, 58, 0.03, 2.6, 0.7, 1.2, 0.4, 0.014, 0.85}},
    // A single-action .45 revolver: a slow black-powder-style boom, dark and round.
    {RevolverSaFireSound, "revolver single action fire", {0.0, 0.0011, 0.9, 3600, 0.008, 0.4, 105, 50, 0.035, 2.6, 0.75, 1.4}},
    // A .50 magnum pistol: the biggest handgun blast, and its heavy slide thrown back.
    {Heavy50FireSound, "heavy .50 fire", {0.3, 0.0014, 1.0, 4600, 0.009, 0.45, 92, 46, 0.045, 3.2, 0.95, 1.6, 0.35, 0.024, 0.8}},
    // A 5.56 mm rifle: a sharp, high crack and a quick carrier tick; short enough to
    // serve as the high-score table's page turn too.
    {SelectiveRifleFireSound, "selective rifle fire", {1.0, 0.00055, 0.75, 8000, 0.0045, 0.2, 130, 65, 0.025, 2.4, 0.6, 0.95, 0.3, 0.011, 1.1}},
    // The service pistols: a crisp pop-crack with the slide's clack.
    {PistolFireSound, "pistol fire", {0.15, 0.0006, 0.8, 6000, 0.005, 0.22, 150, 75, 0.025, 2.2, 0.55, 1.0, 0.25, 0.018, 1.0}},
    // A .308 battle rifle: a heavy crack and a long roll.
    {RifleFireSound, "battle rifle fire", {1.0, 0.0009, 0.85, 7000, 0.007, 0.3, 105, 52, 0.035, 2.6, 0.85, 1.5, 0.2, 0.012, 0.9}},
    // A 12-gauge: no snap, a long, wide blast and the deepest thump, a boom more than a
    // crack.
    {ShotgunFireSound, "shotgun fire", {0.0, 0.0018, 1.1, 3400, 0.014, 0.5, 85, 42, 0.05, 2.4, 1.0, 1.8}},
};

}  // namespace

std::vector<EffectDesign> weaponReports() {
    std::vector<EffectDesign> out;
    for (const ReportDesign& d : reports)
        out.push_back({d.number, d.name, Loudness::Gunfire, [d] { return report(d.figures, uint64_t(d.number) * 31); }});
    out.push_back({BeltFedFireSound, "belt-fed machine gun fire", Loudness::Gunfire, beltFedReport});
    return out;
}
