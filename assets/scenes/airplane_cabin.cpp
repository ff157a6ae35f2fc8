// Scene 6, the Simulator's Airplane Cabin: a single-aisle cabin seen from the rear galley
// down its aisle, rows of seats three abreast either side running to the forward bulkhead
// and its doorway, daylight in the windows. The seats, the rows and the bulkhead
// stand where the spawn table's places are (game/layouts/simulator_spawns.h). Everything
// of the airplane itself, its skin, walls, bins, ceiling, bulkhead and galley, is painted
// in the airplane's materials, and nothing else is: a miss on it ends the round.
#include "assets/render3d/primitives.h"
#include "assets/scenes/range_scenes.h"
#include "assets/scenes/scene_builder.h"
#include "assets/scenes/sign_pictures.h"
#include "assets/scenes/surface_patterns.h"
#include "game/layouts/scene_materials.h"
#include "game/layouts/simulator_spawns.h"

namespace {

constexpr double cabinFront = CabinBulkhead;
constexpr double galleyEnd = CabinBulkhead + 3.0;
constexpr double rearEnd = -1.0;  // behind the shooter
constexpr int firstSeatRow = -1, lastSeatRow = CabinSpawnRows;
constexpr double wallFoot = 2.05;  // the lower side wall, either side of the middle
constexpr double blockOuter = 1.9867;  // the seat blocks' outer ends

struct Cabin {
    int walls, bins, ceiling, windows, carpet, seatCloth, seatTrim, headrests, seatFrames, screens, signs, lights;
};

Cabin cabinMaterials(SceneBuilder& b) {
    Material window = lampGlow({2.3, 2.5, 2.9});
    window.gameMaterial = SheetMetal;  // the windows are the airplane's skin too
    Material ceilingLight = lampGlow({2.6, 2.4, 2.1});
    ceilingLight.gameMaterial = SheetMetal;
    Material exitSign = lampGlow({0.3, 1.6, 0.5});
    exitSign.gameMaterial = SheetMetal;
    return {
        b.use(paintedMetal({0.52, 0.51, 0.48}, 0.5, SheetMetal, 601)),
        b.use(paintedMetal({0.62, 0.61, 0.58}, 0.4, SheetMetal, 602)),
        b.use(paintedMetal({0.58, 0.57, 0.55}, 0.6, SheetMetal, 603)),
        b.use(window),
        b.use(carpet({0.05, 0.07, 0.13}, {0.11, 0.12, 0.18}, 604)),
        b.use(upholstery({0.035, 0.06, 0.16}, {0.08, 0.11, 0.25}, 605)),
        b.use(mouldedPlastic({0.16, 0.16, 0.17}, 606)),
        b.use(upholstery({0.62, 0.62, 0.6}, {0.55, 0.55, 0.53}, 607)),
        b.use(mouldedPlastic({0.1, 0.1, 0.11}, 608)),
        b.use(windowGlass({0.01, 0.012, 0.02})),
        b.use(exitSign),
        b.use(ceilingLight),
    };
}

double seatBack(int row) { return cabinStand(row) - CabinStandBehindBack; }

// The cabin's walls by the seats, the bins over them and the ceiling, as sections swept
// along the cabin; `side` is -1 on the left and 1 on the right.
void buildShell(SceneBuilder& b, const Cabin& m) {
    for (double side : {-1.0, 1.0}) {
        auto mirrored = [&](std::vector<Point2> outline) {
            for (Point2& p : outline) p.x *= side;
            return outline;
        };
        Mesh wall;
        addExtrusion(wall, mirrored({{-2.4, -0.1}, {-wallFoot, -0.1}, {-wallFoot, 0.65}, {-1.94, 1.72}, {-2.4, 1.85}}),
                     -galleyEnd, -rearEnd, 0);
        b.add(m.walls, wall);
        Mesh bin;
        addExtrusion(bin, mirrored({{-1.94, 1.72}, {-1.08, 1.84}, {-1.02, 1.96}, {-1.06, 2.2}, {-1.45, 2.42}, {-2.4, 2.2}, {-2.4, 1.85}}),
                     -cabinFront, -rearEnd, 0.02);
        b.add(m.bins, bin);
        // The reading lights' strip under the bins' lip.
        b.box(m.lights, {side * 1.12 - 0.03, 1.825, -cabinFront}, {side * 1.12 + 0.03, 1.835, -rearEnd});
    }
    Mesh ceiling;
    addExtrusion(ceiling, {{-1.06, 2.2}, {-0.6, 2.3}, {0.6, 2.3}, {1.06, 2.2}, {1.06, 2.7}, {-1.06, 2.7}}, -galleyEnd, -rearEnd, 0);
    b.add(m.ceiling, ceiling);
    b.box(m.lights, {-0.06, 2.29, -cabinFront}, {0.06, 2.295, -rearEnd});
    b.box(m.carpet, {-2.4, -0.1, -galleyEnd}, {2.4, 0, -rearEnd});
}

void buildWindows(SceneBuilder& b, const Cabin& m) {
    const double tilt = 0.1;  // the side wall leans in towards its top
    for (double side : {-1.0, 1.0})
        for (double z = -1.5; z > -cabinFront + 0.2; z -= 0.53) {
            Mesh pane;
            addExtrusion(pane, {{-0.11, -0.17}, {0.11, -0.17}, {0.11, 0.17}, {-0.11, 0.17}}, -0.005, 0.005, 0.004);
            // Across the pane is along the cabin; it faces into the cabin.
            const Placement onWall = translation({side * (2.0 - 0.012), 1.22, z})
                                         .after(rotationAbout({0, 0, 1}, side * tilt))
                                         .after(rotationAbout({0, 1, 0}, side * 1.5707963267948966));
            b.add(m.windows, pane, onWall);
        }
}

// One seat, its back towards the shooter at `back` metres out.
void buildSeat(SceneBuilder& b, const Cabin& m, double across, double back) {
    const double half = CabinSeatWidth / 2 - 0.02, z = -back;
    Mesh seatBack;
    addBox(seatBack, {-half, 0, -0.1}, {half, CabinSeatBackHeight - 0.42, 0}, 0.035);
    b.add(m.seatCloth, seatBack, translation({across, 0.42, z}).after(rotationAbout({1, 0, 0}, -0.12)));
    Mesh cover;
    addBox(cover, {-half + 0.03, 0, 0}, {half - 0.03, 0.2, 0.012}, 0.005);
    b.add(m.headrests, cover, translation({across, 0.42, z}).after(rotationAbout({1, 0, 0}, -0.12)).after(translation({0, 0.5, 0})));
    Mesh screen;
    addBox(screen, {-0.11, 0, 0}, {0.11, 0.15, 0.01}, 0.004);
    b.add(m.screens, screen, translation({across, 0.42, z}).after(rotationAbout({1, 0, 0}, -0.12)).after(translation({0, 0.3, 0})));
    b.box(m.seatCloth, {across - half, 0.38, z - 0.55}, {across + half, 0.5, z - 0.06}, 0.03);
    b.box(m.seatTrim, {across - half, 0.3, z - 0.5}, {across + half, 0.38, z - 0.1}, 0.01);
    for (double leg : {-half + 0.04, half - 0.04}) b.box(m.seatFrames, {across + leg - 0.02, 0, z - 0.45}, {across + leg + 0.02, 0.3, z - 0.41});
}

void buildSeats(SceneBuilder& b, const Cabin& m) {
    for (int row = firstSeatRow; row <= lastSeatRow; ++row) {
        const double back = seatBack(row);
        for (double across : cabinSeatAcross) buildSeat(b, m, across, back);
        // Armrests at the ends of each block.
        for (double edge : {-blockOuter, -CabinAisleHalfWidth, CabinAisleHalfWidth, blockOuter})
            b.box(m.seatTrim, {edge - 0.025, 0.5, -back - 0.5}, {edge + 0.025, 0.66, -back - 0.04}, 0.01);
    }
}

// The forward bulkhead with its doorway at the aisle, the galley behind it and its signs.
void buildBulkhead(SceneBuilder& b, const Cabin& m, std::vector<Decal>& decals) {
    const double z0 = -cabinFront, z1 = -cabinFront - 0.08, doorTop = 1.98;
    b.box(m.walls, {-2.4, 0, z1}, {-CabinAisleHalfWidth, 2.7, z0});
    b.box(m.walls, {CabinAisleHalfWidth, 0, z1}, {2.4, 2.7, z0});
    b.box(m.walls, {-2.4, doorTop, z1}, {2.4, 2.7, z0});
    // Screens either side of the doorway, and the exit sign over it.
    for (double side : {-1.0, 1.0}) b.box(m.screens, {side * 1.6 - 0.45, 1.25, z0 + 0.005}, {side * 1.6 + 0.45, 1.75, z0 + 0.02}, 0.01);
    const RgbaImage exit = signPicture(96, 36, {0.02, 0.35, 0.1}, 1, "EXIT", Typeface::SansBold, 0.7, {0.85, 1, 0.85});
    b.box(m.signs, {-0.16, 2.06, z0 + 0.005}, {0.16, 2.18, z0 + 0.03});
    decals.push_back({{0, 2.12, z0 + 0.031}, {0.16, 0, 0}, {0, 0.06, 0}, exit});
    // The rear galley's wall behind the shooter, and the forward galley: carts and cabinets
    // along its far wall.
    b.box(m.walls, {-2.4, 0, -rearEnd}, {2.4, 2.7, -rearEnd + 0.1});
    b.box(m.walls, {-2.4, 0, -galleyEnd - 0.1}, {2.4, 2.7, -galleyEnd});
    b.box(m.bins, {-1.9, 0, -galleyEnd + 0.05}, {1.9, 1.0, -galleyEnd + 0.65}, 0.01);
    b.box(m.bins, {-1.9, 1.5, -galleyEnd + 0.05}, {1.9, 2.2, -galleyEnd + 0.45}, 0.01);
}

}  // namespace

RangeScene airplaneCabin() {
    RangeScene s;
    s.number = 6;
    SceneBuilder b;
    const Cabin m = cabinMaterials(b);
    buildShell(b, m);
    buildWindows(b, m);
    buildSeats(b, m);
    buildBulkhead(b, m, s.decals);
    s.world = b.scene();
    const SimulatorCamera& c = cabinCamera;
    s.world.camera = firingLineCamera(c.eyeHeight, c.focal, c.axisX, c.horizonY);
    for (double z : {-2.5, -6.0, -9.5, -13.0}) s.world.lights.push_back(lampAt({0, 2.35, z}, {3.2, 3.0, 2.7}, 0.6));
    // Daylight through the windows, soft and from the left.
    s.world.lights.push_back({normalised({-1, 0.3, 0.2}), {0.18, 0.2, 0.24}, 0.5, false});
    s.world.surroundings = {{0.2, 0.2, 0.21}, {0.12, 0.12, 0.13}, {0.05, 0.05, 0.055}};
    s.sky = [](Vec3) { return Vec3{0, 0, 0}; };
    s.depthCode = depthPerMetre(c.depthPerMetre);
    s.occlusionReach = 0.35;
    return s;
}
