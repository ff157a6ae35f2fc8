// Scene 8, a plinking range: a dry sand quarry on a warm afternoon, tin cans and bottles
// lined up on a rail fence, oil drums and hay bales about, a sand berm at the back under
// the quarry's rock face, mesas far off. No range of the game is played here.
#include "assets/draw/noise.h"
#include <algorithm>
#include <cmath>

#include "assets/scenes/range_scenes.h"
#include "assets/scenes/scene_builder.h"
#include "assets/scenes/skies.h"
#include "assets/scenes/street_parts.h"
#include "assets/scenes/surface_patterns.h"
#include "assets/scenes/terrain.h"
#include "game/layouts/scene_materials.h"

namespace {

constexpr double eyeHeight = 1.6, focal = 700, railAhead = 12, bermAhead = 30;

// Each field holds the index that SceneBuilder::use() returned. plinkingRange() fills them by
// position, so a new field needs its material at the same place in that list; all are ints, and a
// slip would only show as a wrong finish.
struct Quarry {
    int sand, berm, rock, rails, can, labels, bottle, drumRed, drumBlue, hay, table;
};

// The height has no step where the berm begins: the rise is 0 at 24 m ahead, then climbs 0.7 a
// metre until it is held at 4 m, just short of 30 m. The sides climb 0.6 a metre from 14 m out, so
// 20 m across adds 3.6 m.
double groundAt(double across, double ahead) {
    const double bumps = (fractalNoise(float(across * 0.12), float(ahead * 0.12), 3, 81) - 0.5) * 0.3;
    // The berm rises at the back; the quarry's sides rise either side.
    const double berm = ahead > bermAhead - 6 ? std::min(4.0, (ahead - bermAhead + 6) * 0.7) : 0;
    const double sides = std::max(0.0, std::abs(across) - 14) * 0.6;
    return bumps + berm + sides;
}

void buildGround(SceneBuilder& b, const Quarry& m) {
    Mesh ground;
    addTerrain(ground, spacedValues(3, bermAhead + 20, 50, 1.4), spacedValues(-45, 45, 91), groundAt);
    b.add(m.sand, ground);
    b.castsNoShadows(m.sand);
    // The rock face behind the berm: boulders heaped along it.
    Dice dice(808);
    // The centre lies only 0.4 of the radius above the ground, which buries the rest of the lower
    // half. Radius, depth and step come from one seeded dice in turn, so one more or one fewer
    // draw changes all the boulders after it.
    for (double x = -45; x < 45; x += dice.range(2.5, 5)) {
        Mesh boulder;
        const double r = dice.range(2.5, 5.5);
        addSphere(boulder, at(x, groundAt(x, bermAhead + 8) + r * 0.4, bermAhead + 8 + dice.range(0, 6)), r, 10);
        b.add(m.rock, boulder);
    }
    for (double x : {-12.0, -9.5, 10.5, 13.0}) {
        Mesh boulder;
        // These loose stones stay between 17 and 22 m, in front of the berm's foot at 24 m, where
        // a fixed centre height of 0.3 still sinks them into the ground.
        const double ahead = 17 + dice.range(0, 5), r = dice.range(0.6, 1.2);
        addSphere(boulder, at(x, 0.3, ahead), r, 10);
        b.add(m.rock, boulder);
    }
}

// The rail fence with its cans and bottles.
void buildRail(SceneBuilder& b, const Quarry& m) {
    const double top = 1.05;
    // at() negates the distance ahead, so a box's low corner takes the greater one: 12.07 m
    // becomes z = -12.07, below -11.93. The limit 7.01 lets the sixth post at x = 7 through
    // despite rounding, and the feet go 0.3 m down to cover dips in the sand.
    for (double x = -7; x <= 7.01; x += 2.8) b.box(m.rails, at(x - 0.07, -0.3, railAhead + 0.07), at(x + 0.07, top + 0.05, railAhead - 0.07));
    // This rail's upper face is at exactly `top`, the height at which the cans and bottles are
    // stood.
    b.box(m.rails, at(-7.3, top - 0.12, railAhead + 0.08), at(7.3, top, railAhead - 0.08));
    b.box(m.rails, at(-7.3, 0.45, railAhead + 0.06), at(7.3, 0.55, railAhead - 0.06));
    Dice dice(809);
    for (double x = -6.8; x < 6.8; x += dice.range(0.35, 0.8)) {
        Mesh m1;
        // About one in three is a bottle, its outline starting and ending at radius 0 so that the
        // solid is closed. A can takes a second draw for its finish and a bottle does not.
        const bool bottle = dice.next() % 3 == 0;
        if (bottle)
            addLathe(m1, {{0, 0}, {0, 0.035}, {0.16, 0.035}, {0.2, 0.014}, {0.27, 0.013}, {0.27, 0}}, 14,
                     standingAt(at(x, top, railAhead)));
        else
            addCylinder(m1, 0, 0.12, 0.033, 0.033, 14, standingAt(at(x, top, railAhead)));
        b.add(bottle ? m.bottle : (dice.next() % 2 ? m.can : m.labels), m1);
    }
}

void buildProps(SceneBuilder& b, const Quarry& m) {
    drum(b, m.drumRed, -4.5, 18, 0.9);
    drum(b, m.drumBlue, -3.8, 18.5, 0.9);
    drum(b, m.drumRed, 5.2, 21, 0.9);
    for (double x : {2.0, 3.3}) b.box(m.hay, at(x - 0.6, 0, 22.5), at(x + 0.6, 0.5, 22.0), 0.06);
    // The upper bale runs from 2.0 to 3.2 and so bridges the 0.1 m gap between the two below,
    // resting on their tops at 0.5.
    b.box(m.hay, at(2.0, 0.5, 22.45), at(3.2, 1.0, 22.05), 0.06);
    // A shooting table near the left, a crate of cans on it.
    b.box(m.table, at(-5.5, 0.8, 6.5), at(-3.7, 0.86, 5.7), 0.01);
    // The legs end at 0.8, the underside of the top, with their outer faces 6 cm inside its edges.
    for (double x : {-5.4, -3.8})
        for (double z : {5.8, 6.4}) b.box(m.table, at(x - 0.04, 0, z + 0.04), at(x + 0.04, 0.8, z - 0.04));
    crate(b, m.table, -4.3, 6.1, 0.4, 0.2);
}

}  // namespace

RangeScene plinkingRange() {
    RangeScene s;
    s.number = 8;
    SceneBuilder b;
    const Quarry m{
        b.use(earth({0.42, 0.3, 0.17}, {0.3, 0.25, 0.2}, 801)),
        b.use(earth({0.38, 0.27, 0.15}, {0.28, 0.22, 0.17}, 802)),
        b.use(concrete({0.33, 0.21, 0.13}, 803)),
        b.use(timber({0.25, 0.18, 0.1}, {0.12, 0.08, 0.04}, 804)),
        b.use({.colour = {0.7, 0.7, 0.72}, .metallic = 1, .roughness = 0.3, .gameMaterial = SheetMetal}),
        b.use(paintedMetal({0.45, 0.05, 0.03}, 0.3, SheetMetal, 805)),
        b.use(windowGlass({0.05, 0.2, 0.06})),
        b.use(paintedMetal({0.4, 0.06, 0.03}, 0.45, Steel, 806)),
        b.use(paintedMetal({0.04, 0.12, 0.3}, 0.45, Steel, 807)),
        b.use({.colour = {0.55, 0.45, 0.2}, .roughness = 1, .gameMaterial = Fabric}),
        b.use(timber({0.32, 0.24, 0.14}, {0.16, 0.11, 0.06}, 808)),
    };
    buildGround(b, m);
    buildRail(b, m);
    buildProps(b, m);
    // This replaces the whole world, so the solids must be built before it and the camera, lights
    // and surroundings set after it.
    s.world = b.scene();
    s.world.camera = firingLineCamera(eyeHeight, focal, 600, 280);
    // The light and the sky share this direction, which keeps shadows and glow in agreement. Its
    // positive z puts it behind the shooter, who looks along -z.
    const Vec3 sun = normalised({0.6, 0.45, 0.4});
    s.world.lights = {{sun, {2.7, 2.3, 1.75}, 0.02, true}};
    s.world.surroundings = {{0.3, 0.38, 0.58}, {0.28, 0.24, 0.18}, {0.1, 0.07, 0.04}};
    const SkyLook look{.zenith = {0.07, 0.2, 0.55}, .horizon = {0.65, 0.6, 0.52}, .below = {0.2, 0.14, 0.08}, .sunTowards = sun,
                       .sunGlow = {0.5, 0.35, 0.15}, .cloudCover = 0.15, .cloudLit = {1.1, 1.0, 0.85}, .cloudShade = {0.6, 0.55, 0.55},
                       .seed = 82};
    s.sky = skyWith(look, {{0.05, 0.025, 6, {0.42, 0.3, 0.22}, {0.5, 0.42, 0.36}, true, 83}});
    // Ten units a metre gives the rail at 12 m the code 120; from about 25.4 m on, scenery shares
    // the code 254.
    s.depthCode = depthPerMetre(10);
    s.hazeDistance = 500;
    s.hazeColour = {0.6, 0.55, 0.48};
    return s;
}
