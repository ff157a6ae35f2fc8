// Scene 9, a night range: an outdoor pistol range after dark, seen from under the firing
// line's roof. Floodlights on poles light the target frames standing at their distances
// between earth side berms; beyond the back berm the trees stand black under the stars
// and a rising moon. No range of the game is played here.
#include <algorithm>
#include <cmath>

#include "assets/scenes/range_scenes.h"
#include "assets/scenes/scene_builder.h"
#include "assets/scenes/sign_pictures.h"
#include "assets/scenes/skies.h"
#include "assets/scenes/street_parts.h"
#include "assets/scenes/surface_patterns.h"
#include "assets/scenes/terrain.h"
#include "game/layouts/scene_materials.h"

namespace {

constexpr double eyeHeight = 1.6, focal = 720, backBerm = 32, laneHalfWidth = 9;

struct Night {
    int pad, gravel, berm, roof, beams, frames, paper, poles, lamps, numbers, trees;
};

double groundAt(double across, double ahead) {
    const double side = std::max(0.0, std::abs(across) - laneHalfWidth);
    const double back = std::max(0.0, ahead - backBerm);
    return std::min(3.2, side * 1.1) + std::min(4.5, back * 1.2);
}

void buildRange(SceneBuilder& b, const Night& m, std::vector<Decal>& decals) {
    Mesh ground;
    addTerrain(ground, spacedValues(4, backBerm + 12, 45, 1.3), spacedValues(-20, 20, 81), groundAt);
    b.add(m.gravel, ground);
    b.castsNoShadows(m.gravel);
    b.box(m.pad, at(-laneHalfWidth, -0.1, 6.0), at(laneHalfWidth, 0.02, -1));
    // The firing line's roof edge over the shooter, on its beam.
    b.box(m.roof, at(-20, 3.1, 3.2), at(20, 3.2, -2));
    b.box(m.beams, at(-20, 2.85, 3.2), at(20, 3.1, 3.0));
    // Target frames at three distances, each with its paper.
    const RgbaImage face = paperTargetPicture(120, 150);
    const double distances[] = {10, 15, 25};
    int n = 0;
    for (double d : distances)
        for (double x = -6 + d * 0.1; x <= 6; x += 3.0 + d * 0.05) {
            for (double post : {x - 0.35, x + 0.35}) b.box(m.frames, at(post - 0.025, 0, d + 0.025), at(post + 0.025, 1.85, d - 0.025));
            b.box(m.paper, at(x - 0.3, 1.0, d + 0.004), at(x + 0.3, 1.75, d - 0.004));
            decals.push_back({at(x, 1.375, d - 0.005), {0.3, 0, 0}, {0, 0.375, 0}, face});
            ++n;
        }
    // Number boards along the pad's front edge.
    for (int lane = 0; lane < 6; ++lane) {
        const double x = -7.5 + lane * 3.0;
        b.box(m.numbers, at(x - 0.2, 0.02, 6.05), at(x + 0.2, 0.32, 6.0));
        decals.push_back({at(x, 0.17, 5.995), {0.2, 0, 0}, {0, 0.15, 0},
                          signPicture(40, 30, {0, 0, 0}, 0, std::to_string(lane + 1), Typeface::SansBold, 0.8, {0.9, 0.9, 0.85})});
    }
}

void buildLights(SceneBuilder& b, const Night& m, std::vector<Light>& lights) {
    for (double x : {-laneHalfWidth - 0.6, laneHalfWidth + 0.6})
        for (double z : {9.0, 21.0}) {
            Mesh pole;
            addCylinder(pole, 0, 7.5, 0.1, 0.08, 12, standingAt(at(x, groundAt(x, z) - 0.2, z)));
            b.add(m.poles, pole);
            const double inward = x < 0 ? 1 : -1;
            b.box(m.lamps, at(x + inward * 0.1 - 0.3, 7.3, z + 0.2), at(x + inward * 0.1 + 0.3, 7.6, z - 0.2), 0.03);
            const Vec3 position = at(x + inward * 0.5, 7.2, z);
            lights.push_back(lampAt(position, {95, 90, 80}, 3, normalised(at(0, 0, z + 6) - position)));
        }
}

}  // namespace

RangeScene nightRange() {
    RangeScene s;
    s.number = 9;
    SceneBuilder b;
    const Night m{
        b.use(concrete({0.2, 0.2, 0.19}, 901)),  b.use(earth({0.16, 0.13, 0.1}, {0.2, 0.19, 0.17}, 902)),
        b.use(earth({0.14, 0.11, 0.08}, {0.18, 0.16, 0.14}, 903)), b.use(corrugatedSheet({0.1, 0.1, 0.11}, 904)),
        b.use(paintedMetal({0.05, 0.05, 0.05}, 0.5, Steel, 905)), b.use(timber({0.3, 0.22, 0.13}, {0.15, 0.1, 0.05}, 906)),
        b.use(mouldedPlastic({0.72, 0.7, 0.64}, 907)), b.use(paintedMetal({0.15, 0.15, 0.16}, 0.5, Steel, 908)),
        b.use(lampGlow({12, 11.5, 10})), b.use(paintedMetal({0.02, 0.02, 0.02}, 0.6, Wood, 909)),
        b.use(foliage({0.01, 0.015, 0.01}, 910)),
    };
    buildRange(b, m, s.decals);
    std::vector<Light> lights;
    buildLights(b, m, lights);
    s.world = b.scene();
    s.world.camera = firingLineCamera(eyeHeight, focal, 600, 270);
    // The moon low on the right, faint.
    lights.push_back({normalised({0.5, 0.35, -0.8}), {0.05, 0.06, 0.09}, 0.01, false});
    s.world.lights = lights;
    s.world.surroundings = {{0.02, 0.025, 0.04}, {0.01, 0.01, 0.015}, {0.005, 0.005, 0.005}};
    const SkyLook look{.zenith = {0.002, 0.004, 0.015}, .horizon = {0.02, 0.025, 0.045}, .below = {0.005, 0.005, 0.006},
                       .sunTowards = normalised({0.5, 0.12, -0.8}), .sunGlow = {0.25, 0.25, 0.3}, .stars = 1, .seed = 91};
    s.sky = skyWith(look, {{0.03, 0.015, 30, {0.004, 0.005, 0.006}, {0.006, 0.007, 0.009}, false, 92}});
    s.depthCode = depthPerMetre(10);
    s.occlusionReach = 0.6;
    return s;
}
