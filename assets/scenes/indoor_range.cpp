// Scene 0, the Indoor range: a covered hall seen from the firing line of its middle bay.
// Rows of baffles hang from the ceiling, tube lamps between them light the lanes, and
// floodlights the bullet trap at the far end: rubber crumb heaped before slanted steel,
// the lane numbers above it. The middle bay is the steel bay: its 25 plate stands stand
// at the places the plates pop up at, and the paper face hangs at eye height from the
// carrier rail overhead, so the horizon runs through the face's centre. The bays beside
// it have their own paper targets hung at other distances.
#include <cmath>

#include "assets/render3d/primitives.h"
#include "assets/scenes/range_scenes.h"
#include "assets/scenes/scene_builder.h"
#include "assets/scenes/sign_pictures.h"
#include "assets/scenes/surface_patterns.h"
#include "game/layouts/indoor_range.h"
#include "game/layouts/scene_materials.h"

namespace {

constexpr double eyeHeight = 1.5;
constexpr double focal = 900;  // world pixels
// A target at distance code d stands d * metresPerCode in front of the eye: the faces'
// scale (16 / d) and the steel rows' spacing follow the lens.
constexpr double metresPerCode = focal / 11400;
constexpr double hallHalfWidth = 7.5, ceiling = 3.2;
constexpr double trapFace = 18.6;  // the bullet trap's foot
constexpr double backWall = 19.6;
constexpr double bayHalfWidth = 2.5;

// Materials, by what they are.
struct Hall {
    int floor, paint, walls, backWall, trapSteel, berm, baffles, ceilingTiles, fixtures, tubes, stands, rails, paper, numbers;
};

Hall hallMaterials(SceneBuilder& b) {
    return {
        b.use(concrete({0.21, 0.205, 0.19}, 301)),
        b.use(concrete({0.55, 0.42, 0.06}, 302)),
        b.use(blockWall({0.42, 0.42, 0.38}, {0.3, 0.3, 0.28}, 303)),
        b.use(blockWall({0.10, 0.10, 0.10}, {0.06, 0.06, 0.06}, 304)),
        b.use(paintedMetal({0.16, 0.16, 0.17}, 0.35, Steel, 305)),
        b.use(rubberCrumb(306)),
        b.use(paintedMetal({0.13, 0.14, 0.12}, 0.55, Steel, 307)),
        b.use(ceilingTiles({0.32, 0.32, 0.31}, 308)),
        b.use(paintedMetal({0.6, 0.6, 0.58}, 0.5, Steel, 309)),
        b.use(lampGlow({4.5, 4.4, 4.1})),
        b.use(paintedMetal({0.16, 0.05, 0.015}, 0.45, Steel, 310)),
        b.use(paintedMetal({0.25, 0.25, 0.26}, 0.35, Steel, 311)),
        b.use(mouldedPlastic({0.72, 0.7, 0.64}, 312)),
        b.use(paintedMetal({0.02, 0.02, 0.02}, 0.6, Steel, 313)),
    };
}

// Where a target of the Indoor range stands: world pixel (x, y) at distance code d.
Vec3 targetPoint(const Camera& camera, double x, double y, double code) {
    return worldPointAt(camera, x, y, code * metresPerCode);
}

void buildShell(SceneBuilder& b, const Hall& m) {
    b.box(m.floor, {-hallHalfWidth, -0.2, -backWall}, {hallHalfWidth, 0, 2});
    // Lane lines between the bays, and the firing line's stripe.
    for (double x : {-5.0, -bayHalfWidth, bayHalfWidth, 5.0}) b.box(m.paint, {x - 0.04, 0, -trapFace}, {x + 0.04, 0.002, -1});
    for (double z : {-4.6, -9.2, -13.8}) b.box(m.paint, {-hallHalfWidth, 0, z - 0.03}, {hallHalfWidth, 0.002, z + 0.03});
    b.box(m.walls, {-hallHalfWidth - 0.3, 0, -backWall}, {-hallHalfWidth, ceiling, 2});
    b.box(m.walls, {hallHalfWidth, 0, -backWall}, {hallHalfWidth + 0.3, ceiling, 2});
    b.box(m.backWall, {-hallHalfWidth, 0, -backWall - 0.3}, {hallHalfWidth, ceiling, -backWall});
    b.box(m.ceilingTiles, {-hallHalfWidth, ceiling, -backWall}, {hallHalfWidth, ceiling + 0.1, 2});
}

// The trap: slanted steel from the floor to under the ceiling, rubber heaped in front.
void buildTrap(SceneBuilder& b, const Hall& m) {
    Mesh plate;
    addBox(plate, {-hallHalfWidth, 0, -0.02}, {hallHalfWidth, 2.72, 0.02}, 0);
    const double lean = 0.3;  // radians back from upright
    b.add(m.trapSteel, plate, translation({0, 0, -trapFace}).after(rotationAbout({1, 0, 0}, -lean)));
    Mesh berm;
    addExtrusion(berm, {{0, 0}, {1.1, 0}, {0.25, 1.25}, {0, 1.25}}, -hallHalfWidth, hallHalfWidth, 0.08);
    // The profile lies in the xy plane; turn it so that its x runs towards the shooter.
    const Placement alongZ{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {0, 0, -trapFace - 0.2}};
    b.add(m.berm, berm, alongZ);
    // A steel lip over the trap keeps shots off the ceiling; its edge is striped in warning yellow.
    b.box(m.trapSteel, {-hallHalfWidth, 2.75, -trapFace - 1.5}, {hallHalfWidth, 2.8, -trapFace + 0.3});
    b.box(m.paint, {-hallHalfWidth, 2.74, -trapFace + 0.2}, {hallHalfWidth, 2.8, -trapFace + 0.31});
}

// Baffles every few metres across the hall, slanted to turn a high shot down.
constexpr double firstBaffle = 3.0, baffleSpacing = 3.4;

void buildBaffles(SceneBuilder& b, const Hall& m) {
    for (double z = -firstBaffle; z > -trapFace + 1; z -= baffleSpacing) {
        Mesh baffle;
        addBox(baffle, {-hallHalfWidth, -0.32, -0.03}, {hallHalfWidth, 0.32, 0.03}, 0.01);
        b.add(m.baffles, baffle, translation({0, ceiling - 0.34, z}).after(rotationAbout({1, 0, 0}, 0.6)));
    }
}

// Tube lamps hung beyond each baffle, lighting the lanes below them, and floodlights on
// the trap; the firing line itself lies in the shade of the first baffle.
void buildLamps(SceneBuilder& b, const Hall& m, std::vector<Light>& lights) {
    int row = 0;
    for (double z = -firstBaffle - 1.1; z > -trapFace + 1; z -= baffleSpacing, ++row) {
        for (double x = -6.0; x <= 6.01; x += 2.4) {
            b.box(m.fixtures, {x - 0.65, 2.72, z - 0.16}, {x + 0.65, 2.8, z + 0.16}, 0.01);
            b.box(m.tubes, {x - 0.6, 2.71, z - 0.12}, {x + 0.6, 2.72, z + 0.12});
            b.box(m.rails, {x - 0.005, 2.8, z - 0.005}, {x + 0.005, ceiling, z + 0.005});
        }
        lights.push_back(lampAt({0, 2.6, z}, Vec3{7.5, 7.3, 6.8} * (0.8 + 0.1 * row), 0.8));
    }
    for (double x : {-3.0, 3.0}) {
        const Vec3 position{x, 2.6, -trapFace + 4.5};
        lights.push_back(lampAt(position, {16, 15.5, 14}, 4, normalised(Vec3{0, 0.9, -trapFace - 0.3} - position)));
    }
}

// The plate stands of the steel bay: a post from a weighted foot up to the place's centre,
// with the hinge the plate swings up on.
void buildSteelStands(SceneBuilder& b, const Hall& m, const Camera& camera) {
    for (const SteelPlace& place : steelPlaces) {
        const Vec3 centre = targetPoint(camera, place.x, place.y, place.distanceCode);
        b.box(m.stands, {centre.x - 0.025, 0.04, centre.z - 0.025}, {centre.x + 0.025, centre.y, centre.z + 0.025});
        b.box(m.stands, {centre.x - 0.16, 0, centre.z - 0.12}, {centre.x + 0.16, 0.04, centre.z + 0.12}, 0.01);
        b.box(m.rails, {centre.x - 0.09, centre.y - 0.05, centre.z - 0.03}, {centre.x + 0.09, centre.y, centre.z + 0.03}, 0.005);
    }
}

// A carrier rail down each bay, and in the side bays a face hung from its trolley.
void buildCarriers(SceneBuilder& b, const Hall& m, std::vector<Decal>& decals) {
    const RgbaImage face = paperTargetPicture(120, 150);
    const double hung[] = {11.0, 15.5, 9.5, 13.5};  // metres out, in the side bays
    const double bays[] = {-6.25, -3.75, 3.75, 6.25};
    for (int i = 0; i < 4; ++i) {
        const double x = bays[i], z = -hung[i];
        b.box(m.rails, {x - 0.04, ceiling - 0.3, -trapFace + 0.5}, {x + 0.04, ceiling - 0.22, -0.5});
        b.box(m.rails, {x - 0.12, ceiling - 0.4, z - 0.08}, {x + 0.12, ceiling - 0.3, z + 0.08}, 0.01);
        b.box(m.rails, {x - 0.006, 1.9, z - 0.006}, {x + 0.006, ceiling - 0.4, z + 0.006});
        b.box(m.paper, {x - 0.23, 1.2, z - 0.004}, {x + 0.23, 1.9, z + 0.004});
        decals.push_back({{x, 1.55, z + 0.0045}, {0.23, 0, 0}, {0, 0.35, 0}, face});
    }
    b.box(m.rails, {-0.04, ceiling - 0.3, -trapFace + 0.5}, {0.04, ceiling - 0.22, -0.5});
}

// The lane numbers on plates hung from the trap's lip.
void buildNumbers(SceneBuilder& b, const Hall& m, std::vector<Decal>& decals) {
    const double centres[] = {-6.25, -3.75, 0, 3.75, 6.25};
    const double z = -trapFace + 0.25;
    for (int lane = 0; lane < 5; ++lane) {
        const double x = centres[lane];
        b.box(m.numbers, {x - 0.3, 2.2, z - 0.03}, {x + 0.3, 2.66, z});
        const RgbaImage number =
            signPicture(60, 46, {0, 0, 0}, 0, std::to_string(lane + 1), Typeface::SansCondensedBold, 0.8, {0.93, 0.9, 0.8});
        decals.push_back({{x, 2.43, z + 0.001}, {0.3, 0, 0}, {0, 0.23, 0}, number});
    }
}

}  // namespace

RangeScene indoorRange() {
    RangeScene s;
    s.number = 0;
    SceneBuilder b;
    const Hall m = hallMaterials(b);
    const Camera camera = firingLineCamera(eyeHeight, focal, PaperCentreX, PaperCentreY);
    buildShell(b, m);
    buildTrap(b, m);
    buildBaffles(b, m);
    std::vector<Light> lights;
    buildLamps(b, m, lights);
    buildSteelStands(b, m, camera);
    buildCarriers(b, m, s.decals);
    buildNumbers(b, m, s.decals);
    s.world = b.scene();
    s.world.camera = camera;
    s.world.lights = lights;
    s.world.surroundings = {{0.10, 0.10, 0.095}, {0.075, 0.073, 0.07}, {0.05, 0.048, 0.045}};
    s.sky = [](Vec3) { return Vec3{0, 0, 0}; };
    // Distance codes: the units the Indoor range's targets are placed in.
    s.depthCode = depthPerMetre(1 / metresPerCode);
    s.occlusionReach = 0.6;
    return s;
}
