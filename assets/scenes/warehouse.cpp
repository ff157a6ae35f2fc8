// Scene 4, the Simulator's Warehouse: a steel-framed goods hall seen from its loading bay.
// Islands of pallets, crates and drums stand on the concrete floor with a forklift among
// them; one shipping container lies across the hall and another along it, pallet racks
// line the right wall and a site office stands at the back under the roof's skylights.
// The cover stands where the spawn table's footprints say (game/layouts/simulator_spawns.h).
#include "assets/scenes/range_scenes.h"
#include "assets/scenes/sign_pictures.h"
#include "assets/scenes/skies.h"
#include "assets/scenes/street_parts.h"
#include "assets/scenes/surface_patterns.h"
#include "game/layouts/scene_materials.h"
#include "game/layouts/simulator_spawns.h"

namespace {

constexpr double hallLeft = -10, hallRight = 10, backWall = 24.5, eaves = 7.0, ridge = 8.5;

struct Hall {
    int floor, lines, walls, backWall, steel, roof, skylight, boxes, pallets, crates, drums, forklift, mast, tyres, containerRed,
        containerBlue, rackUpright, rackBeam, office, officeRoom, frames, lamps, doorway;
};

Hall hallMaterials(SceneBuilder& b) {
    return {
        b.use(concrete({0.2, 0.195, 0.18}, 401)),
        b.use(concrete({0.5, 0.38, 0.03}, 402)),
        b.use(corrugatedSheet({0.2, 0.23, 0.24}, 403)),
        b.use(blockWall({0.22, 0.22, 0.2}, {0.15, 0.15, 0.14}, 404)),
        b.use(paintedMetal({0.05, 0.09, 0.14}, 0.45, Steel, 405)),
        b.use(corrugatedSheet({0.14, 0.15, 0.16}, 406)),
        b.use(lampGlow({1.8, 1.9, 2.1})),
        b.use({.colour = {0.33, 0.22, 0.12}, .roughness = 0.9, .seed = 407, .gameMaterial = Fabric}),
        b.use(timber({0.3, 0.24, 0.15}, {0.16, 0.12, 0.07}, 408)),
        b.use(timber({0.36, 0.27, 0.15}, {0.18, 0.12, 0.06}, 409)),
        b.use(paintedMetal({0.04, 0.12, 0.25}, 0.45, Steel, 410)),
        b.use(paintedMetal({0.62, 0.44, 0.01}, 0.4, SheetMetal, 411)),
        b.use(paintedMetal({0.04, 0.04, 0.04}, 0.4, Steel, 412)),
        b.use(paintedMetal({0.02, 0.02, 0.02}, 0.85, Plastic, 413)),
        b.use(corrugatedSheet({0.44, 0.03, 0.02}, 414)),
        b.use(corrugatedSheet({0.05, 0.12, 0.22}, 415)),
        b.use(paintedMetal({0.06, 0.12, 0.3}, 0.4, Steel, 416)),
        b.use(paintedMetal({0.5, 0.18, 0.02}, 0.4, Steel, 417)),
        b.use(paintedMetal({0.45, 0.44, 0.4}, 0.5, SheetMetal, 418)),
        b.use(concrete({0.05, 0.045, 0.04}, 419)),
        b.use(paintedMetal({0.08, 0.08, 0.08}, 0.5, Steel, 420)),
        b.use(lampGlow({6.0, 5.6, 4.8})),
        b.use(lampGlow({1.1, 1.15, 1.25})),
    };
}

void footprintBox(SceneBuilder& b, int material, const CoverFootprint& f, double bevel = 0.01) {
    b.box(material, at(f.left, 0, f.far), at(f.right, f.height, f.near), bevel);
}

// Walls, floor markings, portal frames, roof and skylights.
void buildShell(SceneBuilder& b, const Hall& m) {
    b.box(m.floor, at(hallLeft, -0.2, backWall), at(hallRight, 0, -1));
    for (double x : {-6.5, 6.3}) b.box(m.lines, at(x - 0.06, 0, backWall - 1), at(x + 0.06, 0.003, 2));
    b.box(m.lines, at(-6.5, 0, 18.06), at(6.3, 0.003, 17.94));
    sideWall(b, m.walls, hallLeft - 0.1, 0.2, -1, backWall, 0, eaves + 0.5);
    sideWall(b, m.walls, hallRight + 0.1, 0.2, -1, backWall, 0, eaves + 0.5);
    // The back wall: blockwork below, sheeting above, a loading door standing open to daylight.
    facade(b, m.backWall, frontWall(backWall), hallLeft, hallRight, 0, 3.0, 0.25, {{-2.5, 1.5, 0, 4.2}});
    facade(b, m.walls, frontWall(backWall), hallLeft, hallRight, 3.0, ridge + 0.6, 0.2, {{-2.5, 1.5, 3.0, 4.2}});
    b.box(m.doorway, at(-6.0, 0, backWall + 1.5), at(5.0, 6.0, backWall + 1.4));
    b.box(m.steel, at(-2.6, 4.2, backWall + 0.02), at(1.6, 4.5, backWall - 0.05));
    // The loading bay's wall behind the shooter, its wide door shut.
    facade(b, m.backWall, frontWall(-1.2), hallLeft, hallRight, 0, 3.0, 0.25, {});
    facade(b, m.walls, frontWall(-1.2), hallLeft, hallRight, 3.0, ridge + 0.6, 0.2, {});
    // Portal frames every 5 m: columns and a pitched rafter, tie bars between.
    for (double z = 0.5; z < backWall; z += 5.0) {
        for (double x : {hallLeft + 0.15, hallRight - 0.15}) b.box(m.steel, at(x - 0.15, 0, z + 0.15), at(x + 0.15, eaves, z - 0.15));
        for (double side : {-1.0, 1.0}) {
            Mesh rafter;
            addBar(rafter, {{0, ridge}, {hallRight, eaves}}, 0.2, 0.08, 6, 4);
            b.add(m.steel, rafter, Placement{{side, 0, 0}, {0, 1, 0}, {0, 0, side}, at(0, 0, z)});
        }
        b.box(m.steel, at(hallLeft, eaves - 0.05, z + 0.05), at(hallRight, eaves + 0.05, z - 0.05));
    }
    for (double side : {-1.0, 1.0}) {
        // The roof's two slopes, with a skylight strip in each.
        // Made about the hall's middle, so that turning it round for the left slope keeps it over the hall.
        const double halfLength = (backWall + 1) / 2;
        Mesh slope;
        addBox(slope, {0, -0.05, -halfLength}, {10.6, 0.05, halfLength}, 0);
        const double pitch = 0.149;  // the slope's angle
        const Placement onSlope = Placement{{side, 0, 0}, {0, 1, 0}, {0, 0, side}, at(0, ridge + 0.25, halfLength - 1)}
                                      .after(rotationAbout({0, 0, 1}, -pitch));
        b.add(m.roof, slope, onSlope);
        Mesh light;
        addBox(light, {3.0, -0.08, -halfLength}, {4.6, -0.06, halfLength}, 0);
        b.add(m.skylight, light, onSlope);
    }
}

void buildFloorCover(SceneBuilder& b, const Hall& m) {
    // Pallets of boxes nearest the shooter, and another loaded pallet on the right.
    for (const CoverFootprint& f : {WarehousePallets, WarehouseLoadedPallet}) {
        b.box(m.pallets, at(f.left, 0, f.far), at(f.right, 0.14, f.near));
        for (double y = 0.14; y < f.height - 0.05; y += 0.42)
            for (double x = f.left; x < f.right - 0.05; x += 0.47)
                b.box(m.boxes, at(x + 0.01, y, f.far - 0.01), at(std::min(x + 0.46, f.right), y + 0.41, f.near + 0.01), 0.008);
    }
    footprintBox(b, m.crates, WarehouseCrateTower, 0.01);
    for (const CoverFootprint& f : {WarehouseCrates, WarehouseBackCrates}) {
        footprintBox(b, m.crates, {f.left, f.right, f.near, f.far, f.height * 0.55});
        footprintBox(b, m.crates, {f.left + 0.1, f.right - 0.15, f.near + 0.05, f.far - 0.1, f.height});
    }
    b.box(m.pallets, at(WarehouseLowPallets.left, 0, WarehouseLowPallets.far),
          at(WarehouseLowPallets.right, 0.14, WarehouseLowPallets.near));
    footprintBox(b, m.crates, {WarehouseLowPallets.left + 0.05, WarehouseLowPallets.right - 0.05, WarehouseLowPallets.near + 0.05,
                               WarehouseLowPallets.far - 0.05, WarehouseLowPallets.height});
    const CoverFootprint& d = WarehouseDrums;
    for (double x = d.left + 0.3; x < d.right; x += 0.6) drum(b, m.drums, x, (d.near + d.far) / 2, d.height);
}

void buildForklift(SceneBuilder& b, const Hall& m) {
    const CoverFootprint& f = WarehouseForklift;
    // Body and counterweight, its forks towards the shooter, the mast and overhead guard.
    b.box(m.forklift, at(f.left, 0.25, f.far), at(f.right, 1.2, f.near + 0.5), 0.06);
    b.box(m.forklift, at(f.left + 0.1, 1.2, f.far), at(f.right - 0.1, 1.45, f.far - 0.5), 0.05);
    for (double x : {f.left + 0.08, f.right - 0.12})
        for (double z : {f.near + 0.6, f.far - 0.1}) b.box(m.mast, at(x, 1.2, z + 0.04), at(x + 0.04, f.height, z - 0.04));
    b.box(m.mast, at(f.left + 0.05, f.height - 0.06, f.far - 0.05), at(f.right - 0.05, f.height, f.near + 0.55));
    for (double x : {f.left + 0.3, f.right - 0.45}) b.box(m.mast, at(x, 0.2, f.near + 0.5), at(x + 0.15, 2.0, f.near + 0.42));
    for (double x : {f.left + 0.35, f.right - 0.5}) b.box(m.mast, at(x, 0.05, f.near + 0.42), at(x + 0.12, 0.1, f.near - 0.6));
    Mesh wheels;
    for (double z : {f.near + 0.8, f.far - 0.35}) addCylinder(wheels, f.left - 0.03, f.right + 0.03, 0.28, 0.28, 24, translation(at(0, 0.28, z)));
    b.add(m.tyres, wheels);
}

void buildContainersAndRacks(SceneBuilder& b, const Hall& m) {
    footprintBox(b, m.containerRed, WarehouseContainerAcross, 0.03);
    footprintBox(b, m.containerBlue, WarehouseContainerAlong, 0.03);
    // Pallet racks against the right wall: uprights, beams and goods on three levels.
    const CoverFootprint& r = WarehouseRack;
    for (double z = r.near; z <= r.far + 1e-9; z += 2.0)
        for (double x : {r.left, r.right - 0.08}) b.box(m.rackUpright, at(x, 0, z + 0.04), at(x + 0.08, r.height, z - 0.04));
    for (double y : {0.15, 1.6, 3.05}) {
        for (double x : {r.left, r.right - 0.08}) b.box(m.rackBeam, at(x - 0.02, y + 0.1, r.far), at(x + 0.1, y + 0.22, r.near));
        for (double z = r.near + 0.2; z < r.far - 0.3; z += 1.0)
            b.box(y < 1 ? m.boxes : m.crates, at(r.left + 0.15, y + 0.22, z + 0.85), at(r.right - 0.2, y + 1.25, z), 0.01);
    }
}

void buildOffice(SceneBuilder& b, const Hall& m, std::vector<Decal>& decals) {
    const CoverFootprint& o = WarehouseOffice;
    const Opening door{OfficeDoorLeft, OfficeDoorRight, OfficeFloor, 2.15};
    const Opening window{OfficeWindowLeft, OfficeWindowRight, OfficeWindowSill, 2.0};
    facade(b, m.office, frontWall(o.near), o.left, o.right, 0, o.height, 0.1, {door, window});
    b.box(m.office, at(o.left, 0, o.far), at(o.left + 0.1, o.height, o.near + 0.1));
    b.box(m.office, at(o.right - 0.1, 0, o.far), at(o.right, o.height, o.near + 0.1));
    b.box(m.office, at(o.left, 0, o.far), at(o.right, o.height, o.far - 0.1));
    b.box(m.office, at(o.left, o.height - 0.1, o.far), at(o.right, o.height, o.near));
    b.box(m.officeRoom, at(o.left + 0.1, 0, o.far - 0.1), at(o.right - 0.1, OfficeFloor, o.near + 0.1));
    b.box(m.officeRoom, at(o.left + 0.1, 0, o.far - 0.1), at(o.right - 0.1, o.height - 0.1, o.far - 0.15));
    // The door's frame; the office itself is the room behind it.
    for (double x : {door.left - 0.06, door.right}) b.box(m.frames, at(x, 0, o.near + 0.1), at(x + 0.06, door.top, o.near - 0.02));
    b.box(m.frames, at(door.left - 0.06, door.top, o.near + 0.1), at(door.right + 0.06, door.top + 0.06, o.near - 0.02));
    // The window is an open hatch onto the hall; a railing runs round the roof.
    for (double x = o.left; x <= o.right + 1e-9; x += 0.5) b.box(m.frames, at(x, o.height, o.near + 0.04), at(x + 0.04, o.height + 1.0, o.near));
    b.box(m.frames, at(o.left, o.height + 0.96, o.near + 0.05), at(o.right, o.height + 1.02, o.near - 0.01));
    const RgbaImage sign = signPicture(180, 40, {0.9, 0.88, 0.8}, 1, "OFFICE", Typeface::SansBold, 0.6, {0.1, 0.1, 0.1});
    b.box(m.frames, at(-8.0, 2.25, o.near - 0.02), at(-6.6, 2.55, o.near));
    decals.push_back({at(-7.3, 2.4, o.near - 0.021), {0.68, 0, 0}, {0, 0.14, 0}, sign});
}

void buildLamps(SceneBuilder& b, const Hall& m, std::vector<Light>& lights) {
    for (double z : {4.0, 12.0, 20.0})
        for (double x : {-4.5, 4.5}) {
            b.box(m.lamps, at(x - 0.25, 6.0, z + 0.25), at(x + 0.25, 6.1, z - 0.25), 0.03);
            b.box(m.mast, at(x - 0.01, 6.1, z + 0.01), at(x + 0.01, eaves, z - 0.01));
        }
    for (double z : {4.0, 12.0, 20.0}) lights.push_back(lampAt(at(0, 5.8, z), {34, 32, 28}, 1.5));
}

}  // namespace

RangeScene warehouse() {
    RangeScene s;
    s.number = 4;
    SceneBuilder b;
    const Hall m = hallMaterials(b);
    buildShell(b, m);
    buildFloorCover(b, m);
    buildForklift(b, m);
    buildContainersAndRacks(b, m);
    buildOffice(b, m, s.decals);
    std::vector<Light> lights;
    buildLamps(b, m, lights);
    s.world = b.scene();
    const SimulatorCamera& c = warehouseCamera;
    s.world.camera = firingLineCamera(c.eyeHeight, c.focal, c.axisX, c.horizonY);
    // Daylight down through the skylights.
    lights.push_back({normalised({0.2, 1, -0.3}), {0.5, 0.52, 0.58}, 0.2, false});
    s.world.lights = lights;
    s.world.surroundings = {{0.16, 0.17, 0.19}, {0.09, 0.09, 0.09}, {0.04, 0.04, 0.04}};
    s.sky = [](Vec3) { return Vec3{0, 0, 0}; };
    s.depthCode = depthPerMetre(c.depthPerMetre);
    s.hazeDistance = 90;
    s.hazeColour = {0.12, 0.12, 0.12};
    s.occlusionReach = 0.6;
    return s;
}
