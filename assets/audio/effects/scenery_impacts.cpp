// What a missed shot sounds like on each material of the scenery (the values of the
// material maps, game/layouts/scene_materials.h), heard from the stand 10 to 40 m away.
// Each material has its own physics: metal rings in many close modes, earth thuds and
// patters back down, wood knocks hollow and short, plastic ticks, stone cracks and
// spits chips, glass shatters into a shower of shards, fabric swallows the shot.
// Two numbers serve the menus too: 245 (a plastic tick) is the click, and 167 (a dull
// blow on stone) is the Simulator's refusal.
#include <map>
#include <string>

#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "game/layouts/scene_materials.h"

namespace {

// The bullet's arrival: the sharpest tick of the set, whatever it strikes.
Samples strike(double brightness, uint64_t seed) {
    Samples s = noiseBurst({0.004, 0.0001, 0.0006, Filter::HighPass, 1200 * brightness, 0.7}, seed);
    s[0] += 0.8f;
    return s;
}

// Modes of a struck metal body: `base` its lowest, `ratios` the shape (a plate, a
// panel, a post), `ring` the seconds its lowest mode rings.
std::vector<Mode> metalModes(double base, const std::vector<double>& ratios, double ring, uint64_t seed) {
    Dice dice(seed);
    std::vector<Mode> modes;
    for (double r : ratios)
        modes.push_back({base * r * dice.range(0.97, 1.03), dice.range(0.4, 1.0) / (0.6 + 0.4 * r), ring / (0.5 + 0.5 * r)});
    return modes;
}

Samples metal(int variant) {
    struct Body {
        double base, ring, weight;
        std::vector<double> ratios;
    };
    static const Body bodies[] = {
        {340, 0.35, 0.7, {1, 1.52, 2.11, 2.63, 3.4, 4.2, 5.3, 6.6}},        // a car door: a hollow bonk
        {1150, 0.6, 0.2, {1, 1.09, 2.76, 2.95, 5.4, 5.7}},                 // a steel post: a clear ping
        {620, 0.45, 0.4, {1, 1.38, 1.79, 2.33, 2.9, 3.7, 4.4, 5.9, 7.1}},  // a sign: a rattly clang
        {230, 0.2, 1.0, {1, 1.7, 2.5, 3.6, 4.9}},                          // machinery: a heavy, short tunk
    };
    const Body& b = bodies[variant];
    const uint64_t seed = 1980 + uint64_t(variant);
    Samples hit = strike(1.5, seed);
    Samples s = struck(metalModes(b.base, b.ratios, b.ring, seed), hit, b.ring + 0.1);
    for (float& v : s) v *= 0.3f;
    mixInto(s, hit, 0, 0.5f);
    place(s, thump(b.base * 0.9, b.base * 0.6, 0.08, 0.012, 50), 0, float(0.5 * b.weight));
    return lasting(downRange(s, 25), b.ring + 0.35);
}

Samples earth(int variant) {
    const uint64_t seed = 1810 + uint64_t(variant);
    Dice dice(seed);
    const double size = dice.range(0.8, 1.25);
    // A short thud under a spray of dirt: more breath than note.
    Samples s = thump(120 * size, 70, 0.12, 0.014 * size, 40);
    for (float& v : s) v *= 0.4f;
    place(s, noiseBurst({0.12, 0.001, 0.018 * size, Filter::BandPass, 900, 0.6}, seed), 0, 1.4f);
    place(s, noiseBurst({0.06, 0.0005, 0.006, Filter::HighPass, 2500, 0.7}, seed + 3), 0, 0.3f);
    place(s, strike(0.7, seed), 0, 0.25f);
    // Dirt and gravel thrown up patter back down.
    const Samples patter = scattered(0.35, 14 + variant * 4, 1.6, seed + 1, [](int, uint64_t grain) {
        Dice d(grain);
        return noiseBurst({0.01, 0.0002, d.range(0.0006, 0.002), Filter::BandPass, d.range(1500, 4000), 1.2}, grain);
    });
    place(s, patter, 0.06, 0.35f);
    if (variant == 3) place(s, metalClick({1.8, 0.0, 0.4}, seed + 2), 0.11, 0.15f);  // a pebble knocked aside
    return lasting(downRange(s, 25), 0.55);
}

Samples wood(int variant) {
    struct Body {
        double base, ring, hollow;
    };
    static const Body bodies[] = {{260, 0.09, 0.8}, {520, 0.04, 0.2}, {380, 0.06, 0.5}};  // crate, post, door
    const Body& b = bodies[variant];
    const uint64_t seed = 2130 + uint64_t(variant);
    const Samples hit = strike(1.0, seed);
    // Wood's modes are many and die fast; a box adds the boom of the air inside it.
    Samples s = struck({{b.base, 1, b.ring}, {b.base * 2.3, 0.6, b.ring * 0.6}, {b.base * 3.7, 0.45, b.ring * 0.4},
                        {b.base * 5.9, 0.3, b.ring * 0.3}},
                       hit, 0.25);
    for (float& v : s) v *= 0.6f;
    mixInto(s, hit, 0, 0.6f);
    place(s, thump(b.base * 0.55, b.base * 0.4, 0.15, 0.012 + 0.02 * b.hollow, 40), 0, float(0.35 * b.hollow));
    const Samples splinters = scattered(0.08, 10, 1.5, seed + 1, [](int, uint64_t grain) {
        return noiseBurst({0.006, 0.0001, 0.0008, Filter::HighPass, 3000, 0.7}, grain);
    });
    place(s, splinters, 0.003, 0.35f);
    return lasting(downRange(s, 20), 0.5);
}

Samples plastic(int variant) {
    const uint64_t seed = 2440 + uint64_t(variant);
    const double base = variant == 0 ? 1100 : variant == 2 ? 750 : 1500;  // a bin, a seat shell, a sign
    Samples hit = strike(1.6, seed);
    Samples s = struck({{base, 1, 0.05}, {base * 1.9, 0.6, 0.03}, {base * 3.1, 0.4, 0.02}, {base * 4.6, 0.25, 0.012}},
                       hit, 0.2);
    for (float& v : s) v *= 0.5f;
    mixInto(s, hit, 0, 0.5f);
    place(s, thump(base * 0.45, base * 0.3, 0.08, 0.01, 50), 0, 0.4f);
    return lasting(downRange(s, 20), 0.4);
}

Samples stone(int variant) {
    const uint64_t seed = 1640 + uint64_t(variant);
    Dice dice(seed);
    Samples s = strike(2.2, seed);
    for (float& v : s) v *= 1.4f;
    place(s, thump(170, 85, 0.12, 0.018, 40), 0, 0.45f);
    place(s, noiseBurst({0.1, 0.0005, 0.015, Filter::BandPass, 2200, 0.8}, seed + 1), 0, 0.6f);
    // Chips and grit spat out and falling.
    const Samples chips = scattered(0.3, 18 + 6 * variant, 2.0, seed + 2, [](int, uint64_t grain) {
        Dice d(grain);
        Samples g = noiseBurst({0.008, 0.0001, d.range(0.0004, 0.0015), Filter::BandPass, d.range(2500, 6500), 1.5}, grain);
        return g;
    });
    place(s, chips, 0.004, 0.4f);
    return lasting(downRange(s, 25), 0.5);
}

// One shard: a small piece of glass ringing high and briefly.
Samples shard(uint64_t seed) {
    Dice d(seed);
    const double f = d.range(2200, 7500);
    Samples tick = strike(3, seed);
    for (float& v : tick) v *= 0.25f;
    tick[0] += 1;
    return struck({{f, 1, d.range(0.02, 0.08)}, {f * d.range(1.4, 1.7), 0.6, 0.03}, {f * d.range(2.1, 2.6), 0.3, 0.015}},
                  tick, 0.1);
}

Samples glass(int variant) {
    const uint64_t seed = 2270 + uint64_t(variant);
    const bool pane = variant == 0;
    Samples s = strike(3, seed);
    for (float& v : s) v *= 1.5f;
    if (!pane) place(s, struck({{1900, 1, 0.08}, {4300, 0.5, 0.05}}, strike(2, seed + 1), 0.2), 0, 0.4f);  // a bottle's note
    place(s, noiseBurst({0.15, 0.0005, 0.03, Filter::HighPass, 2500, 0.7}, seed + 2), 0, 0.5f);
    // The shower of shards as the glass breaks, then a second, sparser one as they land.
    auto oneShard = [](int, uint64_t grain) { return shard(grain); };
    place(s, scattered(pane ? 0.35 : 0.2, pane ? 60 : 30, 1.8, seed + 3, oneShard), 0.002, 0.5f);
    place(s, scattered(0.5, pane ? 40 : 18, 1.2, seed + 4, oneShard), pane ? 0.3 : 0.22, 0.3f);
    return lasting(downRange(s, 20), pane ? 1.0 : 0.8);
}

Samples fabric(int variant) {
    const uint64_t seed = 1680 + uint64_t(variant);
    const bool cardboard = variant == 1;
    Samples s = noiseBurst({0.08, 0.0008, 0.012, Filter::LowPass, cardboard ? 1600.0 : 800.0, 0.9}, seed);
    place(s, thump(cardboard ? 210 : 140, cardboard ? 150 : 90, 0.1, cardboard ? 0.02 : 0.01, 40), 0,
          cardboard ? 0.4f : 0.25f);
    place(s, strike(0.5, seed + 1), 0, 0.12f);
    place(s, cloth(0.12, seed + 2), 0.01, 0.2f);
    return lasting(downRange(s, 20), 0.35);
}

// The click of the menus and a plastic impact at once: a small, light tick of hard
// plastic, close by and with no range around it, so that it stays crisp under every
// button.
Samples click() {
    Samples hit = strike(2.0, 2451);
    Samples s = struck({{2900, 0.5, 0.018}, {4700, 0.35, 0.012}, {6900, 0.2, 0.008}}, hit, 0.045);
    mixInto(s, hit, 0, 0.35f);
    place(s, thump(1300, 850, 0.03, 0.004, 60), 0, 0.3f);
    return lasting(s, 0.05);
}

// A dull blow on stone, low and short, with a little grit: a stone impact, and the
// Simulator menu's "no further".
Samples dullBlow() {
    Samples s = strike(1.2, 1670);
    for (float& v : s) v *= 5.0f;
    place(s, thump(190, 95, 0.26, 0.06, 30), 0, 1);
    place(s, noiseBurst({0.08, 0.0005, 0.02, Filter::LowPass, 700, 1.2}, 1671), 0, 1.2f);
    place(s, struck({{310, 0.25, 0.18}, {720, 0.12, 0.08}}, {1.0f}, 0.2), 0, 1);
    const Samples grit = scattered(0.12, 8, 1.5, 1672, [](int, uint64_t grain) {
        return noiseBurst({0.004, 0.0001, 0.0005, Filter::BandPass, 3500, 1.0}, grain);
    });
    place(s, grit, 0.01, 0.12f);
    return lasting(s, 0.28);
}

Samples impactOf(SceneMaterial m, int variant) {
    switch (m) {
        case SheetMetal:
        case Steel:
        case MetalMesh: return metal(variant);
        case Earth: return earth(variant);
        case Wood: return wood(variant);
        case Plastic: return plastic(variant);
        case Stone: return stone(variant);
        case Glass: return glass(variant);
        case Fabric: return fabric(variant);
        default: return {};
    }
}

const char* const materialNames[10] = {"", "metal", "earth", "wood", "metal", "plastic", "stone", "glass", "metal", "fabric"};

}  // namespace

std::vector<EffectDesign> sceneryImpacts() {
    std::vector<EffectDesign> out;
    std::map<uint32_t, bool> made;
    for (int m = 1; m <= 9; ++m) {
        const SoundSeries& sounds = materialImpacts[m].sounds;
        if (made[sounds.first]) continue;
        made[sounds.first] = true;
        for (uint32_t v = 0; v < sounds.count; ++v) {
            const uint32_t number = sounds.first + v;
            const std::string name = std::string(materialNames[m]) + " impact " + std::to_string(v + 1);
            if (number == ClickSound)
                out.push_back({number, "click; " + name, Loudness::Interface, click});
            else if (number == SceneRefusedSound)
                out.push_back({number, "simulator refusal; " + name, Loudness::Interface, dullBlow});
            else
                out.push_back({number, name, Loudness::Impact, [m, v] { return impactOf(SceneMaterial(m), int(v)); }});
        }
    }
    return out;
}
