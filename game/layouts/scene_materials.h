// What the scenery is made of. A scene's material map holds one of these values for
// every world pixel; the scene art paints them, a missed shot plays the impact sounds
// of the value it strikes (made for that material by the asset generator) and may
// ricochet. Values 1, 4 and 8 share one set of sounds and all report class 1: in the
// Airplane Cabin every pixel of them is the airplane itself, and hitting it ends the
// round, so paint the cabin's shell and fittings with them and nothing else there.
#pragma once
#include <cstdint>

#include "sound/sound_numbers.h"

enum SceneMaterial : uint8_t {
    NoMaterial = 0,  // sky, far scenery: nothing to hit
    SheetMetal = 1,  // car bodies, doors, lockers, signs, the airplane's skin
    Earth = 2,       // ground, sand, gravel, grass, the indoor backstop's berm
    Wood = 3,        // crates, posts, counters, doors and frames, the target stands
    Steel = 4,       // girders, posts, machinery, the indoor range's baffles
    Plastic = 5,     // hard plastic and composite: bins, seat shells, panels, signs
    Stone = 6,       // concrete, brick, asphalt, rock, tiles
    Glass = 7,       // windows, shop fronts, bottles, screens
    MetalMesh = 8,   // fences, railings, grilles, pipes
    Fabric = 9,      // upholstery, curtains, awnings, cardboard, foliage
    // 10 to 15 are silent: they play nothing and report their own value.
};

struct MaterialImpact {
    SoundSeries sounds;
    uint32_t ricochetChance;  // percent
    uint32_t impactClass;     // what a miss on it reports
};

// By material value 0 to 9.
inline constexpr MaterialImpact materialImpacts[10] = {
    {{0, 0}, 0, 0},
    {material1ImpactSounds, 30, 1},
    {material2ImpactSounds, 0, 2},
    {material3ImpactSounds, 10, 3},
    {material1ImpactSounds, 30, 1},
    {material5ImpactSounds, 10, 5},
    {material6ImpactSounds, 30, 6},
    {material7ImpactSounds, 10, 7},
    {material1ImpactSounds, 30, 1},
    {material9ImpactSounds, 0, 9},
};
