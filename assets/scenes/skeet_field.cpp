// Scene 7, the Skeet range: from the shooting pad at midday, the trap house low in front
// of the shooter, the high house at the left edge and the low house at the right, each
// placed where its clays come into the picture, a mown field out to the safety fence and
// woods, and a wide sky for the clays. The lens and the eye are the clays' own
// perspective: it looks level at the field's middle (600, 300), towards which their paths
// draw in as they fly away.
#include <algorithm>

#include "assets/draw/noise.h"
#include "assets/scenes/clay_throws.h"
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
constexpr double fenceAhead = 75, fieldEnd = 110;
// The game draws a clay by where it shows alone, so how far away its path runs is the
// art's to choose: each house stands where its throws come into the picture, the high
// house nearer and the low house farther, and the trap just beyond the shooter's pad,
// sunk to a hand's breadth above the grass.
constexpr double highHouseDistance = 3.3, lowHouseDistance = 4.6;
constexpr double trapRoof = 0.25, houseWidth = 2.4, houseDepth = 2.6, wallThickness = 0.05;

struct Field {
    int grass, rough, pad, concrete, trapRoof, boards, roof, machine, posts, leaves, paint;
};

// A box between two corners given in any order.
void block(SceneBuilder& b, int material, Vec3 p, Vec3 q, double bevel = 0) {
    b.box(material, {std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)}, {std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)}, bevel);
}

// Where the throws of one thrower come into the picture, seen on a surface `distance`
// along the view for the middle of the spread: the middle's point and the box round all.
struct ThrowsComeIn {
    Vec3 middle, low, high;
};

ThrowsComeIn throwsComeIn(const Camera& camera, Thrower from, double distance, bool onWall) {
    ThrowsComeIn in{};
    bool first = true;
    for (const ClayThrow& t : clayThrows()) {
        if (t.from != from) continue;
        const ClayShown c = whereItComesIn(t);
        // A wall's points lie at the middle's distance; a roof's on the roof's plane.
        Vec3 p = worldPointAt(camera, c.x, c.y, distance);
        if (!onWall) p = worldPointAt(camera, c.x, c.y, distance * (eyeHeight - trapRoof) / (eyeHeight - p.y));
        if (first) in = {p, p, p};
        first = false;
        in.low = {std::min(in.low.x, p.x), std::min(in.low.y, p.y), std::min(in.low.z, p.z)};
        in.high = {std::max(in.high.x, p.x), std::max(in.high.y, p.y), std::max(in.high.z, p.z)};
    }
    return in;
}

void buildGround(SceneBuilder& b, const Field& m) {
    Mesh field;
    addTerrain(field, spacedValues(1.2, fieldEnd, 60, 1.6), spacedValues(-60, 60, 121), [](double across, double ahead) {
        return (fractalNoise(float(across * 0.05), float(ahead * 0.05), 3, 7) - 0.5) * 0.4 * std::min(1.0, ahead / 30.0);
    });
    b.add(m.grass, field);
    b.castsNoShadows(m.grass);
    // The shooting pad under the shooter.
    b.box(m.pad, at(-2.5, -0.1, 1.6), at(2.5, 0.04, -1.0));
}

// The trap house: a sunken bunker of concrete, its roof towards the shooter, with the
// throwing machine's dark steel under a hatch in the roof that the trap's clays come up
// through.
void buildTrapHouse(SceneBuilder& b, const Field& m, const Camera& camera) {
    const ThrowsComeIn in = throwsComeIn(camera, Thrower::Trap, 3.6, false);
    const double left = in.low.x - 0.12, right = in.high.x + 0.12;
    const double near = -in.high.z - 0.6, far = -in.low.z + 0.3;  // the hatch's ends, ahead
    const double houseNear = near - 0.2, houseFar = far + 0.35, halfWidth = 1.0;
    block(b, m.concrete, at(-halfWidth, -0.3, houseNear), at(halfWidth, trapRoof - 0.06, houseFar), 0.03);
    block(b, m.machine, at(left, trapRoof - 0.1, near), at(right, trapRoof - 0.05, far));
    // The roof round the hatch.
    const double top = trapRoof - 0.06, lip = 0.06;
    block(b, m.trapRoof, at(-halfWidth - lip, top, houseNear - lip), at(halfWidth + lip, trapRoof, near), 0.02);
    block(b, m.trapRoof, at(-halfWidth - lip, top, far), at(halfWidth + lip, trapRoof, houseFar + lip), 0.02);
    block(b, m.trapRoof, at(-halfWidth - lip, top, near), at(left, trapRoof, far), 0.02);
    block(b, m.trapRoof, at(right, top, near), at(halfWidth + lip, trapRoof, far), 0.02);
    block(b, m.paint, at(-halfWidth - lip - 0.005, trapRoof - 0.02, houseNear - lip - 0.001), at(halfWidth + lip + 0.005, trapRoof, houseNear - lip - 0.01));
    // Earth banked up against its sides.
    Mesh bank;
    addExtrusion(bank, {{-1.7, -0.1}, {1.7, -0.1}, {halfWidth, trapRoof - 0.08}, {-halfWidth, trapRoof - 0.08}}, -(houseFar + 0.3), -(houseNear - 0.1), 0.1);
    b.add(m.rough, bank);
}

// A skeet house: a timber house with a pitched roof and, in the wall facing the field's
// middle, the opening its clays come out of, the throwing machine dark just inside (the
// wall is thin, so that its edges hide little of it when seen this much from the side). `side` is
// -1 for the high house on the left, 1 for the low house on the right.
void buildHouse(SceneBuilder& b, const Field& m, const Camera& camera, int side, double height) {
    const bool high = side < 0;
    const ThrowsComeIn in = throwsComeIn(camera, high ? Thrower::HighHouse : Thrower::LowHouse, high ? highHouseDistance : lowHouseDistance, true);
    const double inner = in.middle.x, outer = inner + side * houseWidth;
    // Its far corner just beyond where the clays come in, so that they fly on over the field.
    const double far = -in.low.z + 0.6, near = far - houseDepth;
    const double openNear = -in.high.z - 0.6, openFar = far - 0.12;
    // The clays rise as they come out: by the time a clay shows whole it has climbed a
    // little above where its middle crossed the edge, so the opening reaches higher.
    const double openLow = in.low.y - 0.08, openHigh = in.high.y + 0.3;
    const double face = inner + side * wallThickness;
    auto across = [&](double u) { return inner + side * u; };
    block(b, m.boards, at(face, 0, near), at(outer, height, far), 0.01);
    block(b, m.machine, at(across(wallThickness - 0.02), openLow, openNear), at(face, openHigh, openFar));
    // The wall facing the field, round the opening.
    block(b, m.boards, at(inner, 0, near), at(face, openLow, far), 0.01);
    block(b, m.boards, at(inner, openHigh, near), at(face, height, far), 0.01);
    block(b, m.boards, at(inner, openLow, near), at(face, openHigh, openNear), 0.01);
    block(b, m.boards, at(inner, openLow, openFar), at(face, openHigh, far), 0.01);
    block(b, m.posts, at(across(-0.03), openLow - 0.06, openNear - 0.04), at(inner, openLow, openFar + 0.04));
    Mesh roof;
    addExtrusion(roof, {{-houseWidth / 2 - 0.2, 0}, {houseWidth / 2 + 0.2, 0}, {0, high ? 1.2 : 0.8}}, -houseDepth / 2 - 0.2, houseDepth / 2 + 0.2, 0.02);
    b.add(m.roof, roof, translation(at((inner + outer) / 2, height, (near + far) / 2)));
    block(b, m.concrete, at(inner - side * 0.05, -0.1, near - 0.05), at(outer + side * 0.05, 0.25, far + 0.05));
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
        b.use(paintedMetal({0.2, 0.035, 0.022}, 0.6, SheetMetal, 707)),
        b.use(paintedMetal({0.025, 0.026, 0.028}, 0.45, Steel, 708)),
        b.use(timber({0.3, 0.22, 0.13}, {0.15, 0.1, 0.05}, 710)),
        b.use(foliage({0.04, 0.09, 0.025}, 711)),
        b.use(paintedMetal({0.6, 0.45, 0.04}, 0.5, Wood, 713)),
    };
    const Camera camera = firingLineCamera(eyeHeight, focal, FieldCentreX, FieldCentreY);
    buildGround(b, m);
    buildTrapHouse(b, m, camera);
    buildHouse(b, m, camera, -1, 4.6);
    buildHouse(b, m, camera, 1, 2.3);
    buildFenceAndWoods(b, m);
    s.world = b.scene();
    s.world.camera = camera;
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
