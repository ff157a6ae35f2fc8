// Scene 3, the Simulator's Alleyway: a service alley between the brick backs of two
// blocks at dusk. A dumpster, drums and pallets stand along the left wall under a fire
// escape, crates, a cabinet, wheelie bins, doors and pallets along the right; a cross
// passage and a low wall close the far end before the lit street beyond. Lamps over the
// doors and the street's glow light it; the cover stands where the spawn table's places
// say (game/layouts/simulator_spawns.h).
#include "assets/scenes/range_scenes.h"
#include "assets/scenes/skies.h"
#include "assets/scenes/street_parts.h"
#include "assets/scenes/surface_patterns.h"
#include "game/layouts/scene_materials.h"
#include "game/layouts/simulator_spawns.h"

namespace {

constexpr double wall = 0.3, leftTop = 13, rightTop = 10;
constexpr double farStreet = 30;  // the buildings across the street beyond the alley

struct Alley {
    int ground, drain, leftBrick, rightBrick, endWall, coping, farBrick, doorSteel, frames, room, glass, sill, dumpster, lid,
        crates, drums, pallets, cabinet, bins, tyres, grating, rails, bags, lampGlass, shopGlow;
};

Alley alleyMaterials(SceneBuilder& b) {
    return {
        b.use(concrete({0.09, 0.088, 0.085}, 301)),
        b.use({.colour = {0.015, 0.015, 0.015}, .roughness = 0.9, .gameMaterial = MetalMesh}),
        b.use(brickWall({0.16, 0.06, 0.035}, {0.16, 0.15, 0.13}, 303)),
        b.use(brickWall({0.13, 0.08, 0.06}, {0.14, 0.13, 0.12}, 304)),
        b.use(blockWall({0.2, 0.2, 0.19}, {0.12, 0.12, 0.11}, 305)),
        b.use(concrete({0.25, 0.24, 0.22}, 306)),
        b.use(brickWall({0.12, 0.07, 0.05}, {0.1, 0.1, 0.09}, 307)),
        b.use(paintedMetal({0.09, 0.12, 0.1}, 0.45, SheetMetal, 308)),
        b.use(paintedMetal({0.06, 0.06, 0.06}, 0.5, Steel, 309)),
        b.use(concrete({0.02, 0.018, 0.016}, 310)),
        b.use(windowGlass({0.01, 0.012, 0.018})),
        b.use(concrete({0.2, 0.19, 0.17}, 311)),
        b.use(paintedMetal({0.035, 0.16, 0.07}, 0.55, SheetMetal, 312)),
        b.use(paintedMetal({0.02, 0.07, 0.035}, 0.6, Plastic, 313)),
        b.use(timber({0.28, 0.2, 0.11}, {0.14, 0.09, 0.04}, 314)),
        b.use(paintedMetal({0.12, 0.035, 0.02}, 0.5, Steel, 315)),
        b.use(timber({0.3, 0.24, 0.15}, {0.15, 0.11, 0.06}, 316)),
        b.use(paintedMetal({0.22, 0.23, 0.22}, 0.45, SheetMetal, 317)),
        b.use(mouldedPlastic({0.03, 0.08, 0.32}, 318)),
        b.use(paintedMetal({0.02, 0.02, 0.02}, 0.8, Plastic, 319)),
        b.use(paintedMetal({0.035, 0.035, 0.04}, 0.5, MetalMesh, 320)),
        b.use(paintedMetal({0.03, 0.03, 0.035}, 0.5, MetalMesh, 321)),
        b.use(mouldedPlastic({0.015, 0.015, 0.018}, 323)),
        b.use(lampGlow({5.0, 3.8, 2.2})),
        b.use(lampGlow({0.9, 0.75, 0.5})),
    };
}

// The walls either side, with their doors, the cross passage and what lies beyond the
// low wall at the end.
void buildWalls(SceneBuilder& b, const Alley& m) {
    b.box(m.ground, at(-12, -0.2, farStreet + 5), at(12, 0, 2));
    b.box(m.drain, at(-0.12, 0.0, AlleyEndWall), at(0.12, 0.004, 3));
    const double half = wall / 2;
    // Left: up to the cross passage, then on; its back door is set into it.
    const double leftDoorFar = AlleyLeftDoorNear + AlleyDoorWidth;
    sideWall(b, m.leftBrick, AlleyWallLeft - half, wall, 2, AlleyLeftDoorNear, 0, leftTop);
    sideWall(b, m.leftBrick, AlleyWallLeft - half, wall, AlleyLeftDoorNear, leftDoorFar, 2.3, leftTop);
    sideWall(b, m.doorSteel, AlleyWallLeft - wall - 0.02, 0.04, AlleyLeftDoorNear, leftDoorFar, 0, 2.3);
    sideWall(b, m.leftBrick, AlleyWallLeft - half, wall, leftDoorFar, AlleyCrossNear, 0, leftTop);
    sideWall(b, m.leftBrick, AlleyWallLeft - half, wall, AlleyCrossFar, AlleyEndWall, 0, leftTop);
    // Right: its door, the cross passage and the far door.
    auto rightWithDoor = [&](double from, double door, double to) {
        sideWall(b, m.rightBrick, AlleyWallRight + half, wall, from, door, 0, rightTop);
        sideWall(b, m.rightBrick, AlleyWallRight + half, wall, door, door + AlleyDoorWidth, 2.3, rightTop);
        sideWall(b, m.doorSteel, AlleyWallRight + wall + 0.02, 0.04, door, door + AlleyDoorWidth, 0, 2.3);
        sideWall(b, m.rightBrick, AlleyWallRight + half, wall, door + AlleyDoorWidth, to, 0, rightTop);
    };
    rightWithDoor(2, AlleyRightDoorNear, AlleyCrossNear);
    rightWithDoor(AlleyCrossFar, AlleyFarDoorNear, AlleyEndWall);
    // The cross passage's far walls.
    b.box(m.leftBrick, at(-12, 0, AlleyCrossFar), at(AlleyWallLeft - wall, leftTop, AlleyCrossFar - wall));
    b.box(m.rightBrick, at(AlleyWallRight + wall, 0, AlleyCrossFar), at(12, rightTop, AlleyCrossFar - wall));
    b.box(m.leftBrick, at(-12, 0, AlleyCrossNear + wall), at(AlleyWallLeft - wall, leftTop, AlleyCrossNear));
    b.box(m.rightBrick, at(AlleyWallRight + wall, 0, AlleyCrossNear + wall), at(12, rightTop, AlleyCrossNear));
    // The low wall across the end, and the street's far side beyond it.
    b.box(m.endWall, at(AlleyWallLeft, 0, AlleyEndWall + 0.3), at(AlleyWallRight, AlleyEndWallHeight, AlleyEndWall));
    b.box(m.coping, at(AlleyWallLeft, AlleyEndWallHeight, AlleyEndWall + 0.34), at(AlleyWallRight, AlleyEndWallHeight + 0.06, AlleyEndWall - 0.04));
    b.box(m.leftBrick, at(-12, 0, AlleyEndWall + 0.3), at(AlleyWallLeft, leftTop, AlleyEndWall));
    b.box(m.rightBrick, at(AlleyWallRight, 0, AlleyEndWall + 0.3), at(12, rightTop, AlleyEndWall));
    std::vector<Opening> shop{{-4.5, 1.5, 0.5, 3.2}};
    for (double x : {-7.0, -3.5, 0.0, 3.5, 7.0}) shop.push_back({x - 0.6, x + 0.6, 4.6, 6.2});
    facade(b, m.farBrick, frontWall(farStreet), -16, 16, 0, 7.0, wall, shop);
    b.box(m.shopGlow, at(-4.5, 0.5, farStreet + 0.2), at(1.5, 3.2, farStreet + 0.15));
    for (double x = -4.5; x <= 1.51; x += 1.5) b.box(m.frames, at(x - 0.05, 0.5, farStreet + 0.1), at(x + 0.05, 3.2, farStreet + 0.05));
    b.box(m.frames, at(-4.5, 2.3, farStreet + 0.1), at(1.5, 2.38, farStreet + 0.05));
    for (size_t i = 1; i < shop.size(); ++i)
        windowIn(b, shop[i], frontWall(farStreet), wall, {m.frames, m.glass, m.sill, m.room, false, 2.0});
}

// The fire escape on the left wall: two landings of grating with railings, a stair between.
void buildFireEscape(SceneBuilder& b, const Alley& m) {
    const double inner = AlleyWallLeft, outer = AlleyWallLeft + FireEscapeDepth, y = FireEscapeFloor;
    for (const auto& landing : FireEscapeLandings) {
        const double near = landing[0], far = landing[1];
        b.box(m.grating, at(inner, y - 0.06, far), at(outer, y, near));
        b.box(m.rails, at(outer - 0.04, y + 0.96, far), at(outer, y + 1.0, near));
        b.box(m.rails, at(outer - 0.04, y + 0.45, far), at(outer, y + 0.48, near));
        for (double z = near; z <= far + 1e-9; z += 0.4) b.box(m.rails, at(outer - 0.03, y, z + 0.015), at(outer, y + 1.0, z - 0.015));
        for (double z : {near, far}) b.box(m.rails, at(inner, y + 0.96, z + 0.02), at(outer, y + 1.0, z - 0.02));
        // Brackets under it, and the upper landing above.
        for (double z : {near + 0.2, far - 0.2}) b.box(m.rails, at(inner, y - 0.5, z + 0.03), at(outer - 0.1, y - 0.06, z - 0.03));
        b.box(m.grating, at(inner, y + 3.2 - 0.06, far), at(outer, y + 3.2, near));
        b.box(m.rails, at(outer - 0.04, y + 3.2 + 0.96, far), at(outer, y + 4.2, near));
    }
    // The stair between the landings, its two stringers.
    const double z0 = FireEscapeLandings[0][1], z1 = FireEscapeLandings[1][0];
    for (double x : {inner + 0.1, outer - 0.1}) {
        Mesh stringer;
        addBar(stringer, {{0, 0}, {z1 - z0, 3.2}}, 0.05, 0.02, 2, 6);
        b.add(m.rails, stringer, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}, at(x, y, z0)});
    }
}

void buildCover(SceneBuilder& b, const Alley& m) {
    dumpster(b, m.dumpster, m.lid, -2.1, 5.2, 1.9);
    // Crates stacked by the right wall.
    // Crates two high, and one more on top against the wall.
    for (double x = CratesLeft; x < 3.0; x += 0.5)
        for (double y : {0.0, 0.6}) b.box(m.crates, at(x, y, CratesFar), at(x + 0.49, y + 0.59, CratesNear), 0.015);
    b.box(m.crates, at(3.0 - 0.5, 1.2, CratesFar - 0.05), at(AlleyWallRight - 0.05, 1.75, CratesNear + 0.05), 0.015);
    // The electrical cabinet, and two wheelie bins nearer the shooter.
    b.box(m.cabinet, at(2.1, 0, 7.0), at(AlleyWallRight, 1.55, 6.4), 0.02);
    for (double x : {1.55, 2.28}) {
        b.box(m.bins, at(x - 0.33, 0.05, 5.95), at(x + 0.33, 1.0, 5.25), 0.04);
        b.box(m.bins, at(x - 0.36, 1.0, 6.0), at(x + 0.36, 1.06, 5.18), 0.02);
    }
    Mesh wheels;
    for (double x : {1.35, 2.48}) addCylinder(wheels, -0.04, 0.04, 0.1, 0.1, 16, Placement{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, at(x, 0.1, 5.95)});
    b.add(m.tyres, wheels);
    // Drums and pallets along the left wall, pallets against the right one.
    for (double z : {11.0, 11.15}) drum(b, m.drums, -2.6 + (z - 11.0) * 4, z, 0.9);
    drum(b, m.drums, -2.55, 11.6, 0.9);
    for (int i = 0; i < 4; ++i) b.box(m.pallets, at(-2.9, 0, 15.0 - i * 0.02), at(-1.7, 1.2, 14.88 - i * 0.02));
    b.box(m.bags, at(-2.9, 0, 14.8), at(-2.0, 0.55, 14.1), 0.2);
    for (int i = 0; i < 3; ++i) b.box(m.pallets, at(1.9, 0, 10.2 + i * 0.03), at(AlleyWallRight, 1.25, 10.1 + i * 0.03));
    // Pallets piled against the right wall, and the balcony over them.
    for (int i = 0; i < 12; ++i)
        b.box(m.pallets, at(PalletPileLeft + (i % 3) * 0.01, i * PalletPileHeight / 12, PalletPileFar),
              at(AlleyWallRight, (i + 1) * PalletPileHeight / 12 - 0.01, PalletPileNear), 0.005);
    b.box(m.endWall, at(1.9, BalconyFloor - 0.15, BalconyFar), at(AlleyWallRight, BalconyFloor, BalconyNear));
    b.box(m.endWall, at(1.9, BalconyFloor, BalconyFar), at(2.0, BalconyFloor + 1.0, BalconyNear));
    b.box(m.coping, at(1.85, BalconyFloor + 1.0, BalconyFar), at(2.05, BalconyFloor + 1.06, BalconyNear));
}

// Lamps over the doors, and their light.
void buildLamps(SceneBuilder& b, const Alley& m, std::vector<Light>& lights) {
    struct Lamp {
        double across, ahead;
    };
    for (const Lamp& l : {Lamp{AlleyWallLeft + 0.25, AlleyLeftDoorNear + 0.55}, Lamp{AlleyWallRight - 0.25, AlleyRightDoorNear + 0.55},
                          Lamp{AlleyWallRight - 0.25, AlleyFarDoorNear + 0.55}}) {
        const double side = l.across < 0 ? -1 : 1;
        b.box(m.rails, at(l.across - side * 0.25, 2.62, l.ahead + 0.05), at(l.across + side * 0.05, 2.66, l.ahead - 0.05));
        b.box(m.lampGlass, at(l.across - 0.09, 2.5, l.ahead + 0.09), at(l.across + 0.09, 2.62, l.ahead - 0.09));
        lights.push_back(lampAt(at(l.across, 2.45, l.ahead), {5.5, 4.0, 2.2}));
    }
    lights.push_back(lampAt(at(-1.5, 4.0, farStreet - 3), {30, 26, 20}));
}

}  // namespace

RangeScene alleyway() {
    RangeScene s;
    s.number = 3;
    SceneBuilder b;
    const Alley m = alleyMaterials(b);
    buildWalls(b, m);
    buildFireEscape(b, m);
    buildCover(b, m);
    std::vector<Light> lights;
    buildLamps(b, m, lights);
    s.world = b.scene();
    const SimulatorCamera& c = alleyCamera;
    s.world.camera = firingLineCamera(c.eyeHeight, c.focal, c.axisX, c.horizonY);
    // The last of the daylight from high up on the right, and the dusk sky above the roofs.
    lights.push_back({normalised({0.35, 1, 0.25}), {0.35, 0.38, 0.5}, 0.05, true});
    s.world.lights = lights;
    s.world.surroundings = {{0.1, 0.12, 0.18}, {0.05, 0.05, 0.06}, {0.02, 0.02, 0.02}};
    const SkyLook look{.zenith = {0.02, 0.04, 0.12}, .horizon = {0.35, 0.22, 0.18}, .below = {0.02, 0.02, 0.02},
                       .sunTowards = normalised({0.3, 0.05, -1}), .sunGlow = {0.3, 0.12, 0.05}, .cloudCover = 0.3,
                       .cloudLit = {0.5, 0.3, 0.25}, .cloudShade = {0.08, 0.07, 0.1}, .seed = 3};
    s.sky = skyWith(look);
    s.depthCode = depthPerMetre(c.depthPerMetre);
    s.hazeDistance = 120;
    s.hazeColour = {0.08, 0.07, 0.08};
    s.occlusionReach = 0.5;
    return s;
}
