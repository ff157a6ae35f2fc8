// Scene 7, the Skeet range: from the shooting pad at midday, the trap house low in front
// of the shooter, the high house at the left edge and the low house at the right, a
// mown field out to the safety fence and woods, and a wide sky for the clays. The lens
// and the eye are the clay pigeons' own perspective: it looks level at the field's
// middle (600, 300) and a pigeon coming down at y = 600 lands on the ground it is drawn
// over.
#include <algorithm>

#include "assets/draw/noise.h"
#include "assets/scenes/range_scenes.h"
#include "assets/scenes/scene_builder.h"
#include "assets/scenes/skies.h"
#include "assets/scenes/street_parts.h"
#include "assets/scenes/surface_patterns.h"
#include "assets/scenes/terrain.h"
#include "assets/scenes/trees.h"
#include "game/layouts/clay_pigeons.h"
#include "game/layouts/scene_materials.h"

namespace {

constexpr double eyeHeight = 1.6, focal = 800;
constexpr double trapAhead = 5.0, trapRoof = 0.45;  // its roof's front edge shows at about (600, 485)
constexpr double housesAhead = 6.5, housesAcross = 5.6;
constexpr double fenceAhead = 75, fieldEnd = 110;

struct Field {
    int grass, rough, pad, concrete, trapRoof, boards, roof, opening, posts, leaves, paint;
};

void buildGround(SceneBuilder& b, const Field& m) {
    Mesh field;
    addTerrain(field, spacedValues(2.0, fieldEnd, 60, 1.6), spacedValues(-60, 60, 121), [](double across, double ahead) {
        return (fractalNoise(float(across * 0.05), float(ahead * 0.05), 3, 7) - 0.5) * 0.4 * std::min(1.0, ahead / 30.0);
    });
    b.add(m.grass, field);
    b.castsNoShadows(m.grass);
    // The shooting pad under the shooter, and a path of slabs out to the trap.
    b.box(m.pad, at(-2.5, -0.1, 3.0), at(2.5, 0.04, -1.0));
    for (double z = 4.2; z < 9; z += 0.9) b.box(m.pad, at(-0.45, -0.05, z + 0.7), at(0.45, 0.03, z));
}

// The trap house: a low bunker of concrete with its roof towards the shooter, its throwing
// slot facing out.
void buildTrapHouse(SceneBuilder& b, const Field& m) {
    b.box(m.concrete, at(-0.9, -0.2, trapAhead + 1.6), at(0.9, trapRoof - 0.06, trapAhead), 0.03);
    b.box(m.trapRoof, at(-0.96, trapRoof - 0.06, trapAhead + 1.66), at(0.96, trapRoof, trapAhead - 0.06), 0.02);
    b.box(m.opening, at(-0.5, 0.2, trapAhead + 1.61), at(0.5, 0.34, trapAhead + 1.59));
    b.box(m.paint, at(-0.965, trapRoof - 0.02, trapAhead - 0.061), at(0.965, trapRoof, trapAhead - 0.07));
    // Earth banked up against its sides.
    Mesh bank;
    addExtrusion(bank, {{-1.6, -0.1}, {1.6, -0.1}, {0.9, trapRoof - 0.1}, {-0.9, trapRoof - 0.1}}, -(trapAhead + 1.7), -(trapAhead - 0.3), 0.1);
    b.add(m.rough, bank);
}

// A skeet house: a small timber house with a pitched roof and the opening the clay comes
// out of, high on the left house, low on the right one.
void buildHouse(SceneBuilder& b, const Field& m, double across, double height, double openingAt) {
    const double w = 2.4, d = 2.4;
    b.box(m.boards, at(across - w / 2, 0, housesAhead + d), at(across + w / 2, height, housesAhead), 0.01);
    Mesh roof;
    addExtrusion(roof, {{-w / 2 - 0.2, 0}, {w / 2 + 0.2, 0}, {0, 0.9}}, -d / 2 - 0.2, d / 2 + 0.2, 0.02);
    b.add(m.roof, roof, translation(at(across, height, housesAhead + d / 2)));
    const double inner = across < 0 ? across + w / 2 : across - w / 2;
    b.box(m.opening, at(inner - 0.01, openingAt, housesAhead + 1.6), at(inner + 0.01, openingAt + 0.35, housesAhead + 0.8));
    b.box(m.concrete, at(across - w / 2 - 0.05, -0.1, housesAhead + d + 0.05), at(across + w / 2 + 0.05, 0.25, housesAhead - 0.05));
}

// The safety fence across the field, and the woods behind it.
void buildFenceAndWoods(SceneBuilder& b, const Field& m) {
    for (double y : {0.45, 0.95}) b.box(m.posts, at(-80, y, fenceAhead + 0.03), at(80, y + 0.12, fenceAhead - 0.03));
    for (double x = -80; x <= 80; x += 3) b.box(m.posts, at(x - 0.06, 0, fenceAhead + 0.06), at(x + 0.06, 1.2, fenceAhead - 0.06));
    Dice dice(707);
    for (double x = -90; x < 90; x += dice.range(4, 8)) {
        const double ahead = fenceAhead + 8 + dice.range(0, 14), size = dice.range(3.5, 6);
        broadleafTree(b, m.leaves, m.posts, x, ahead, 0, size);
    }
}

}  // namespace

RangeScene skeetField() {
    RangeScene s;
    s.number = 7;
    SceneBuilder b;
    const Field m{
        b.use(mownGrass({0.09, 0.17, 0.04}, {0.2, 0.19, 0.07}, 2.5, 701)),
        b.use(grass({0.07, 0.12, 0.03}, {0.2, 0.16, 0.06}, 702)),
        b.use(concrete({0.36, 0.35, 0.33}, 703)),
        b.use(concrete({0.3, 0.29, 0.27}, 704)),
        b.use(concrete({0.22, 0.22, 0.21}, 705)),
        b.use(boards({0.42, 0.36, 0.26}, {0.2, 0.16, 0.1}, 0.15, 706)),
        b.use(paintedMetal({0.12, 0.05, 0.03}, 0.6, SheetMetal, 707)),
        b.use(concrete({0.01, 0.01, 0.01}, 708)),
        b.use(timber({0.3, 0.22, 0.13}, {0.15, 0.1, 0.05}, 710)),
        b.use(foliage({0.04, 0.09, 0.025}, 711)),
        b.use(paintedMetal({0.6, 0.45, 0.04}, 0.5, Wood, 713)),
    };
    buildGround(b, m);
    buildTrapHouse(b, m);
    buildHouse(b, m, -housesAcross, 4.2, 3.0);
    buildHouse(b, m, housesAcross, 2.4, 1.0);
    buildFenceAndWoods(b, m);
    s.world = b.scene();
    s.world.camera = firingLineCamera(eyeHeight, focal, FieldCentreX, FieldCentreY);
    const Vec3 sun = normalised({0.35, 0.9, 0.5});
    s.world.lights = {{sun, {2.4, 2.25, 2.0}, 0.02, true}};
    s.world.surroundings = {{0.32, 0.42, 0.62}, {0.2, 0.21, 0.19}, {0.05, 0.06, 0.03}};
    const SkyLook look{.zenith = {0.08, 0.2, 0.55}, .horizon = {0.55, 0.62, 0.72}, .below = {0.1, 0.12, 0.08}, .sunTowards = sun,
                       .sunGlow = {0.3, 0.28, 0.2}, .cloudCover = 0.3, .cloudLit = {1.1, 1.08, 1.02}, .cloudShade = {0.55, 0.6, 0.7},
                       .seed = 71};
    s.sky = skyWith(look, {{0.03, 0.012, 4, {0.32, 0.38, 0.48}, {0.42, 0.48, 0.55}, false, 72}});
    s.depthCode = depthPerMetre(10);
    s.hazeDistance = 600;
    s.hazeColour = {0.55, 0.62, 0.7};
    return s;
}
