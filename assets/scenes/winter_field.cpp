// Scene 10, a winter field: snow lying over a meadow under a low grey sky, a split-rail
// fence running out across it, a raised hunting stand by a stand of snow-laden firs,
// bales under snow and a frozen creek. No range of the game is played here.
#include "assets/draw/noise.h"
#include <algorithm>
#include <cmath>

#include "assets/scenes/range_scenes.h"
#include "assets/scenes/scene_builder.h"
#include "assets/scenes/skies.h"
#include "assets/scenes/street_parts.h"
#include "assets/scenes/surface_patterns.h"
#include "assets/scenes/terrain.h"
#include "assets/scenes/trees.h"
#include "game/layouts/scene_materials.h"

namespace {

constexpr double eyeHeight = 1.6, focal = 760;
constexpr double creekAhead = 22;

struct Winter {
    // Indices returned by SceneBuilder::use. winterField fills them by position, and as all are
    // ints, reordering the fields here without reordering them there would swap materials with no
    // compile error.
    int snow, ice, rails, firs, bark, stand, bales;
};

// Height of the snow surface. The terrain mesh, fence, stand and firs all take their height from
// it, so a change here moves them together.
double groundAt(double across, double ahead) {
    const double drifts = (fractalNoise(float(across * 0.08), float(ahead * 0.08), 4, 101) - 0.5) * 0.8;
    // A V-shaped trough 0.5 deep, reaching 2 before and behind a slanting centre line: at across
    // 10 the deepest point lies at ahead 23.5.
    const double creek = -0.5 * std::max(0.0, 1 - std::abs(ahead - creekAhead - across * 0.15) / 2.0);
    // Drifts fade in over the first 15, with a third of their height at ahead 5. Past 60 the field
    // climbs, adding 3 by ahead 120.
    return drifts * std::min(1.0, ahead / 15) + creek + std::max(0.0, ahead - 60) * 0.05;
}

void buildFence(SceneBuilder& b, const Winter& m) {
    for (double z = 5; z < 55; z += 3) {
        // The fence moves sideways by 0.08 per unit ahead, and the rail axis below repeats that
        // slope, so the two must change together.
        const double x = -4.5 - z * 0.08, g = groundAt(x, z);
        b.box(m.rails, at(x - 0.06, g - 0.3, z + 0.06), at(x + 0.06, g + 1.25, z - 0.06));
        for (double y : {0.55, 1.0}) {
            Mesh rail;
            // At 3.05 long against a post spacing of 3, a rail laps past the next post. It runs
            // level at the ground height of its own post.
            addCylinder(rail, 0, 3.05, 0.045, 0.045, 8, Placement{{-0.08, 0, -1}, {0, 1, 0}, {1, 0, -0.08}, at(x, g + y, z)});
            b.add(m.rails, rail);
        }
    }
}

void buildStand(SceneBuilder& b, const Winter& m, double across, double ahead) {
    // One height, taken at the centre, serves the whole stand and keeps its floor level; the legs
    // start 0.3 lower to reach into uneven ground.
    const double g = groundAt(across, ahead);
    for (double dx : {-0.8, 0.8})
        for (double dz : {-0.8, 0.8}) b.box(m.stand, at(across + dx - 0.06, g - 0.3, ahead + dz + 0.06), at(across + dx + 0.06, g + 3.2, ahead + dz - 0.06));
    b.box(m.stand, at(across - 1.0, g + 3.0, ahead + 1.0), at(across + 1.0, g + 3.1, ahead - 1.0));
    b.box(m.stand, at(across - 1.0, g + 3.1, ahead - 1.0), at(across + 1.0, g + 4.2, ahead - 0.95));
    b.box(m.stand, at(across - 1.0, g + 3.1, ahead + 1.0), at(across + 1.0, g + 3.9, ahead + 0.95));
    b.box(m.snow, at(across - 1.15, g + 4.2, ahead + 1.15), at(across + 1.15, g + 4.35, ahead - 1.15), 0.05);
}

}  // namespace

RangeScene winterField() {
    RangeScene s;
    s.number = 10;
    SceneBuilder b;
    const Winter m{
        b.use(snow(1001)), b.use(windowGlass({0.18, 0.22, 0.28})), b.use(timber({0.16, 0.12, 0.09}, {0.08, 0.06, 0.04}, 1002)),
        b.use(foliage({0.015, 0.04, 0.025}, 1003)), b.use(timber({0.06, 0.045, 0.03}, {0.03, 0.02, 0.015}, 1004)),
        b.use(timber({0.2, 0.15, 0.1}, {0.1, 0.07, 0.05}, 1005)), b.use({.colour = {0.5, 0.42, 0.25}, .roughness = 1, .gameMaterial = Fabric}),
    };
    Mesh ground;
    addTerrain(ground, spacedValues(3, 120, 60, 1.5), spacedValues(-70, 70, 141), groundAt);
    b.add(m.snow, ground);
    b.castsNoShadows(m.snow);
    b.box(m.ice, at(-70, -0.42, creekAhead + 1.2), at(70, -0.38, creekAhead - 1.2));
    buildFence(b, m);
    // The fixed seed makes the wood repeatable. Draws run in the order across, ahead, height, so
    // an added or moved draw changes the trees after it.
    Dice dice(1010);
    for (int i = 0; i < 26; ++i) {
        // Every third fir, nine of the 26, goes to the negative side, where the fence runs.
        const double across = dice.range(4, 30) * (i % 3 == 0 ? -1 : 1), ahead = dice.range(28, 70), height = dice.range(5, 11);
        firTree(b, m.firs, m.bark, m.snow, across, ahead, groundAt(across, ahead), height);
    }
    buildStand(b, m, 7.5, 30);
    for (double x : {-1.0, 0.4}) b.box(m.bales, at(x - 0.6, 0, 14.5), at(x + 0.6, 0.75, 13.8), 0.15);
    // One slab covers both bales, which span -1.6 to -0.4 and -0.2 to 1.0, bridging their gap and
    // overhanging the ends by 0.05.
    b.box(m.snow, at(-1.65, 0.75, 14.55), at(1.05, 0.85, 13.75), 0.08);
    // This replaces the whole of s.world, so camera, lights and surroundings must be set after it.
    s.world = b.scene();
    s.world.camera = firingLineCamera(eyeHeight, focal, 600, 290);
    s.world.lights = {{normalised({-0.3, 1, 0.2}), {1.0, 1.02, 1.08}, 0.3, true}};
    s.world.surroundings = {{0.55, 0.58, 0.64}, {0.35, 0.36, 0.4}, {0.3, 0.31, 0.34}};
    const SkyLook look{.zenith = {0.45, 0.47, 0.52}, .horizon = {0.72, 0.73, 0.76}, .below = {0.6, 0.62, 0.66}, .cloudCover = 0.9,
                       .cloudLit = {0.8, 0.81, 0.84}, .cloudShade = {0.55, 0.57, 0.62}, .seed = 1011};
    s.sky = skyWith(look, {{0.03, 0.012, 8, {0.4, 0.43, 0.48}, {0.58, 0.6, 0.64}, false, 1012},
                           {0.012, 0.006, 60, {0.1, 0.13, 0.12}, {0.35, 0.38, 0.42}, false, 1013}});
    s.depthCode = depthPerMetre(10);
    s.hazeDistance = 140;
    s.hazeColour = {0.7, 0.72, 0.76};
    return s;
}
