// Scene 5, the Simulator's City Street: down the middle of a wide street on an overcast
// day, blocks of shops and offices either side running to a cross street and on towards
// a tall building that closes the view. Cars are parked along both kerbs, one waits in
// the left lane, road works fence off part of the right one; a kiosk, a phone box, a
// bus shelter, a planter and a newspaper box stand on the pavements. The cover stands
// where the spawn table says (game/layouts/simulator_spawns.h).
#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/scenes/range_scenes.h"
#include "assets/scenes/sign_pictures.h"
#include "assets/scenes/skies.h"
#include "assets/scenes/street_parts.h"
#include "assets/scenes/surface_patterns.h"
#include "assets/scenes/trees.h"
#include "game/layouts/scene_materials.h"
#include "game/layouts/simulator_spawns.h"

namespace {

// Turns a car to lie along the street; positive on the left side and negative on the right, so
// parked cars on opposite sides face opposite ways.
constexpr double quarterTurn = 1.5707963267948966;
// Both block lists in buildBuildings stop at 58 and start again at 68, and that gap is what forms
// the cross street. Moving either value shifts the neighbouring blocks, and the near one also
// moves the stop line.
constexpr double crossStreetNear = 58, crossStreetFar = 68, streetEnd = 150;
// shopTop is the height where a block's lower facade ends and its upper one begins, so shop
// openings have to stay below it.
constexpr double wall = 0.3, shopTop = 3.6;

// Holds material numbers handed out by SceneBuilder::use. Block::face indexes facades, cars 0 to 3
// go to the parked cars and car 4 to the one waiting in the lane.
struct City {
    int road, lines, pavement, kerb, facades[4], cornice, shopFront, glass, room, sill, signBand, cars[5], tyres, chrome,
        carLamps, post, lamp, kiosk, kioskRoof, phone, shelter, advert, planter, plants, newsBox, barrier, stripe, bark, leaves;
};

// The initialisers are matched to City's fields by position alone. As these are all ints, swapping
// two entries still compiles and paints the wrong parts, and one missing from the end leaves the
// last field at zero.
City cityMaterials(SceneBuilder& b) {
    return {
        b.use(asphalt({0.06, 0.06, 0.065}, 501)),
        b.use(concrete({0.5, 0.5, 0.47}, 502)),
        b.use(concrete({0.28, 0.27, 0.26}, 503)),
        b.use(concrete({0.22, 0.22, 0.21}, 504)),
        {b.use(brickWall({0.19, 0.09, 0.06}, {0.26, 0.25, 0.23}, 505)), b.use(concrete({0.42, 0.39, 0.33}, 506)),
         b.use(brickWall({0.15, 0.11, 0.08}, {0.22, 0.21, 0.2}, 507)), b.use(concrete({0.3, 0.31, 0.32}, 508))},
        b.use(concrete({0.5, 0.48, 0.44}, 509)),
        b.use(paintedMetal({0.03, 0.03, 0.035}, 0.4, SheetMetal, 510)),
        b.use(windowGlass({0.015, 0.02, 0.025})),
        b.use(concrete({0.03, 0.028, 0.026}, 511)),
        b.use(concrete({0.4, 0.39, 0.36}, 512)),
        b.use(paintedMetal({0.05, 0.05, 0.06}, 0.45, SheetMetal, 513)),
        {b.use(paintedMetal({0.3, 0.3, 0.29}, 0.3, SheetMetal, 514)), b.use(paintedMetal({0.03, 0.05, 0.12}, 0.3, SheetMetal, 515)),
         b.use(paintedMetal({0.52, 0.36, 0.012}, 0.3, SheetMetal, 516)), b.use(paintedMetal({0.02, 0.02, 0.02}, 0.25, SheetMetal, 517)),
         b.use(paintedMetal({0.25, 0.03, 0.02}, 0.3, SheetMetal, 518))},
        b.use(paintedMetal({0.02, 0.02, 0.02}, 0.8, Plastic, 519)),
        b.use({.colour = {0.6, 0.6, 0.62}, .metallic = 1, .roughness = 0.25, .gameMaterial = SheetMetal}),
        b.use(lampGlow({0.5, 0.45, 0.4})),
        b.use(paintedMetal({0.04, 0.05, 0.045}, 0.5, MetalMesh, 520)),
        b.use(lampGlow({0.9, 0.85, 0.7})),
        b.use(paintedMetal({0.03, 0.18, 0.06}, 0.45, SheetMetal, 521)),
        b.use(paintedMetal({0.03, 0.08, 0.05}, 0.45, SheetMetal, 522)),
        b.use(paintedMetal({0.35, 0.04, 0.03}, 0.4, SheetMetal, 523)),
        b.use(paintedMetal({0.1, 0.1, 0.11}, 0.4, SheetMetal, 524)),
        b.use(lampGlow({0.8, 0.75, 0.6})),
        b.use(concrete({0.3, 0.29, 0.27}, 525)),
        b.use(foliage({0.05, 0.1, 0.03}, 526)),
        b.use(paintedMetal({0.05, 0.1, 0.2}, 0.4, SheetMetal, 527)),
        b.use(mouldedPlastic({0.5, 0.06, 0.03}, 528)),
        b.use(mouldedPlastic({0.6, 0.58, 0.55}, 529)),
        b.use(timber({0.09, 0.07, 0.05}, {0.05, 0.04, 0.03}, 530)),
        b.use(foliage({0.06, 0.12, 0.03}, 531)),
    };
}

void buildRoad(SceneBuilder& b, const City& m) {
    b.box(m.road, at(-40, -0.2, streetEnd + 20), at(40, 0, -2));
    for (double side : {-1.0, 1.0}) {
        const double inner = side * CityKerb, outer = side * CityFrontage;
        // Raw coordinates, where distance ahead is negative z. The frontage lies left of the kerb
        // on the left side and right of it on the other, so min and max put the corners in order.
        b.box(m.pavement, {std::min(inner, outer), 0, -streetEnd}, {std::max(inner, outer), CityPavement, 2});
        // The kerb straddles the pavement's edge and overlaps it by 0.15; standing 0.005 higher
        // keeps the two top faces from coinciding.
        b.box(m.kerb, {inner - 0.15, 0, -streetEnd}, {inner + 0.15, CityPavement + 0.005, 2});
    }
    // Lane lines, dashed down the middle, and the stop line at the cross street.
    for (double z = 2; z < streetEnd; z += 9) b.box(m.lines, at(-0.07, 0, z + 4.5), at(0.07, 0.003, z));
    // Runs from 56.0 to 56.4 ahead, and is raised 0.003 so that it does not share a plane with the
    // road's top at 0.
    b.box(m.lines, at(-CityKerb, 0, crossStreetNear - 1.6), at(CityKerb, 0.003, crossStreetNear - 2.0));
}

// One side of the street: blocks of different faces and heights, shop fronts below and
// windows in rows above, with the doorways and first-floor windows the spawn table names.
struct Block {
    // near and far are distances ahead of the shooter, with near the smaller.
    double near, far, height;
    // Index into City::facades, 0 to 3, used without a range check.
    int face;
};

// For each block, first collects the openings of every bay, then cuts them out of a lower and an
// upper facade, then fills them with doorways, panes and windows. doors and spawnWindow are
// distances ahead for the whole side, and each block picks out those that fall in its own bays.
void buildSide(SceneBuilder& b, const City& m, double side, const std::vector<Block>& blocks, const double (&doors)[2],
               double spawnWindow, std::vector<Decal>& decals) {
    const WallFrame frame = side < 0 ? leftWall(-CityFrontage) : rightWall(CityFrontage);
    // Along the frame: ahead on the left, back towards the shooter on the right.
    auto span = [&](double near, double far) { return side < 0 ? std::pair{near, far} : std::pair{-far, -near}; };
    const char* const signs[] = {"BAKERY", "SHOES", "CAFE", "BOOKS", "TAILOR", "HARDWARE", "FLOWERS", "RADIO & TV"};
    // Four blocks on each side are near enough to get a sign, so the left uses signs 0 to 3 and
    // the right 4 to 7, with no name repeated.
    int signNumber = side < 0 ? 0 : 4;
    for (const Block& block : blocks) {
        std::vector<Opening> lower, upper;
        // Bays start 1.0 inside the block and repeat every 3.2. The block from 2 to 12 gets bays
        // at 3, 6.2 and 9.4; the next, at 12.6, would run past its end.
        for (double z = block.near + 1.0; z + 2.2 < block.far; z += 3.2) {
            bool isDoor = false;
            // The range tested is 3.2 long, the same as the bay step, so neighbouring bays meet
            // without overlap and a door belongs to one bay at most. A door outside the bays gets
            // no opening, and of two in one bay just the first is built.
            for (double d : doors) isDoor = isDoor || (d >= z - 0.1 && d < z + 3.1);
            // The result can be dereferenced because isDoor has already shown that a match exists;
            // both tests must keep the same range.
            const double doorAt = isDoor ? *std::find_if(std::begin(doors), std::end(doors), [&](double d) { return d >= z - 0.1 && d < z + 3.1; }) : 0;
            if (isDoor) {
                const auto [l, r] = span(doorAt, doorAt + CityDoorWidth);
                lower.push_back({l, r, CityPavement, 2.5});
            } else {
                // For a bay at 3, span gives 3 to 5.2 on the left and -5.2 to -3 on the right, so
                // left stays below right on both sides.
                const auto [l, r] = span(z, z + 2.2);
                lower.push_back({l, r, 0.6, 2.9});
            }
            // The limit leaves more than 0.5 of wall above the top row, whose windows end 2.5
            // above their floor.
            for (double floor = CityFirstFloor; floor + 3.0 < block.height; floor += 3.4) {
                // The spawn table's window replaces the regular one in its bay, on the first floor
                // only. The exact comparison holds because the loop starts from that very value.
                const double middle = (spawnWindow >= z - 0.1 && spawnWindow < z + 3.1 && floor == CityFirstFloor) ? spawnWindow : z + 0.6;
                const auto [l, r] = span(middle, middle + 1.0);
                upper.push_back({l, r, floor + 0.9, floor + 2.5});
            }
        }
        const auto [l, r] = span(block.near, block.far);
        facade(b, m.facades[block.face], frame, l, r, 0, shopTop, wall, lower);
        facade(b, m.facades[block.face], frame, l, r, shopTop, block.height, wall, upper);
        for (const Opening& o : lower) {
            // Doors and shop windows share one list and are told apart by their bottom edge: doors
            // start at pavement height, windows at 0.6. The pavement must therefore stay below
            // 0.5.
            if (o.bottom < 0.5) {
                doorwayIn(b, o, frame, 0.6, m.shopFront, m.room, 3.0);
            } else {
                b.box(m.glass, frame.origin + frame.along * o.left + Vec3{0, o.bottom, 0} + frame.into * 0.1,
                      frame.origin + frame.along * o.right + Vec3{0, o.top, 0} + frame.into * 0.12);
            }
        }
        for (const Opening& o : upper) {
            // Recovers the distance ahead from the opening, undoing span: that is left on the left
            // side and minus right on the other. It must match how the window was placed above, or
            // the spawn window will not be the open one.
            const bool open = o.bottom == CityFirstFloor + 0.9 && std::abs((side < 0 ? o.left : -o.right) - spawnWindow) < 1e-9;
            windowIn(b, o, frame, wall, {m.cornice, m.glass, m.sill, m.room, open, 3.0});
        }
        // The sign band over the shops and the cornice along the top.
        const Vec3 p = frame.origin + frame.along * l, q = frame.origin + frame.along * r;
        // Points out of the wall towards the street. The wall has a single x, so this offset alone
        // gives the sign band its thickness of 0.08.
        const Vec3 out = frame.into * -0.08;
        // From 3.0 to 3.45 the band fits between the shop windows' tops at 2.9 and the facade
        // joint at 3.6.
        b.box(m.signBand, Vec3{std::min(p.x, q.x), 3.0, std::min(p.z, q.z)} + Vec3{std::min(out.x, 0.0), 0, 0},
              Vec3{std::max(p.x, q.x), 3.45, std::max(p.z, q.z)} + Vec3{std::max(out.x, 0.0), 0, 0});
        b.box(m.cornice, Vec3{std::min(p.x, q.x) - 0.3, block.height, std::min(p.z, q.z)},
              Vec3{std::max(p.x, q.x) + 0.3, block.height + 0.35, std::max(p.z, q.z)});
        // Blocks starting further off than this get a blank band and use up no sign name.
        if (block.near < 45) {
            const RgbaImage sign = signPicture(360, 36, {0, 0, 0}, 0, signs[signNumber++ % 8], Typeface::SansBold, 0.7, {0.85, 0.8, 0.6});
            const double middle = (block.near + block.far) / 2;
            // Sits 0.001 in front of the band's face and centred on its height. The across vector
            // changes sign with the side so that the lettering reads the right way round from the
            // street, and 2.2 to 0.22 keeps the picture's 360 to 36 proportions.
            decals.push_back({at(side * (CityFrontage - 0.081), 3.225, middle), side < 0 ? Vec3{0, 0, -2.2} : Vec3{0, 0, 2.2},
                              {0, 0.22, 0}, sign});
        }
    }
}

void buildBuildings(SceneBuilder& b, const City& m, std::vector<Decal>& decals) {
    // Each block begins where the one before it ends, apart from the cross street. Their order,
    // nearest first, also decides which sign each one gets.
    buildSide(b, m, -1, {{2, 12, 14, 0}, {12, 26, 18, 1}, {26, 40, 12.5, 2}, {40, crossStreetNear, 21, 3}, {crossStreetFar, 95, 16, 0},
                         {95, streetEnd, 24, 1}},
              CityLeftDoors, CitySideWindows[0], decals);
    buildSide(b, m, 1, {{2, 15, 16, 2}, {15, 24, 13, 3}, {24, 44, 19, 0}, {44, crossStreetNear, 15, 1}, {crossStreetFar, 110, 20, 2},
                        {110, streetEnd, 17, 3}},
              CityRightDoors, CitySideWindows[1], decals);
    // The tall building across the far end of the street.
    std::vector<Opening> windows;
    // Gives 11 rows of 13 windows; the top row ends at 41.2, just under the building's height of
    // 42.
    for (double y = 4; y < 40; y += 3.5)
        for (double x = -16; x < 16; x += 2.5) windows.push_back({x, x + 1.4, y, y + 2.2});
    facade(b, m.facades[3], frontWall(streetEnd + 5), -20, 20, 0, 42, 0.4, windows);
    // Plain panes set within the 0.4 thick wall, without the frames and rooms that windowIn is
    // given for the side blocks.
    for (const Opening& o : windows) b.box(m.glass, at(o.left, o.bottom, streetEnd + 5.2), at(o.right, o.top, streetEnd + 5.15));
}

void buildStreetFurniture(SceneBuilder& b, const City& m) {
    for (int i = 0; i < 4; ++i) {
        const StreetCar& c = CityParkedCars[i];
        // Centre and length both come from the footprint, so the car fills it exactly: 10 to 14.3
        // would give a centre of 12.15 and a length of 4.3.
        parkedCar(b, {m.cars[i], m.glass, m.tyres, m.chrome, m.carLamps}, c.across, (c.near + c.far) / 2, c.far - c.near,
                  c.across < 0 ? quarterTurn : -quarterTurn);
    }
    const StreetCar& s = CityStoppedCar;
    parkedCar(b, {m.cars[4], m.glass, m.tyres, m.chrome, m.carLamps}, s.across, (s.near + s.far) / 2, s.far - s.near, quarterTurn);
    // Further cars, for the street's depth.
    parkedCar(b, {m.cars[1], m.glass, m.tyres, m.chrome, m.carLamps}, -5.0, 32, 4.3, quarterTurn);
    // These extra cars have positions of their own, not taken from the cover tables, and reuse the
    // parked cars' paint.
    parkedCar(b, {m.cars[2], m.glass, m.tyres, m.chrome, m.carLamps}, 5.0, 38, 4.3, -quarterTurn);
    parkedCar(b, {m.cars[0], m.glass, m.tyres, m.chrome, m.carLamps}, 2.2, 75, 4.3, -quarterTurn);
    for (double z = 4; z < streetEnd; z += 16) {
        // The left posts stand 8 further on than the right ones, half the spacing of 16, so the
        // lamps alternate across the street.
        lampPost(b, m.post, m.lamp, -CityKerb - 0.4, z + 8, 5.5);
        b.box(m.post, at(CityKerb + 0.4 - 0.6, 5.44, z + 0.03), at(CityKerb + 0.4, 5.5, z - 0.03));
        lampPost(b, m.post, m.lamp, CityKerb + 0.4, z, 5.5);
    }
    // Heights come from the arguments and not from the footprint's own height, which is why the
    // footprints made up on the spot below end in 0.
    auto box = [&](int material, const CoverFootprint& f, double from, double to, double bevel) {
        b.box(material, at(f.left, from, f.far), at(f.right, to, f.near), bevel);
    };
    box(m.kiosk, CityKiosk, CityPavement, CityKiosk.height, 0.02);
    box(m.kioskRoof, {CityKiosk.left - 0.15, CityKiosk.right + 0.15, CityKiosk.near - 0.15, CityKiosk.far + 0.15, 0}, CityKiosk.height,
        CityKiosk.height + 0.12, 0.02);
    box(m.phone, CityPhoneBox, CityPavement, CityPhoneBox.height, 0.03);
    // Stands out 0.005 on the right face and stays inside the box on the other sides, so the glass
    // shows on that face alone.
    box(m.glass, {CityPhoneBox.left + 0.12, CityPhoneBox.right + 0.005, CityPhoneBox.near + 0.12, CityPhoneBox.far - 0.12, 0}, 1.0, 2.0, 0);
    // The bus shelter: an advertisement at its near end, a roof on posts.
    box(m.shelter, {CityBusShelter.left, CityBusShelter.right, CityBusShelter.near, CityBusShelter.near + 0.1, 0}, CityPavement,
        CityBusShelter.height, 0.01);
    // Placed 0.005 in front of the end panel so that the panel does not hide it.
    box(m.advert, {CityBusShelter.left + 0.08, CityBusShelter.right - 0.08, CityBusShelter.near - 0.005, CityBusShelter.near, 0}, 0.4,
        2.2, 0);
    box(m.shelter, {CityBusShelter.left, CityBusShelter.right, CityBusShelter.near, CityBusShelter.far, 0}, CityBusShelter.height,
        CityBusShelter.height + 0.1, 0.01);
    for (double z : {CityBusShelter.far - 0.05}) box(m.shelter, {CityBusShelter.left, CityBusShelter.left + 0.08, z - 0.05, z, 0}, CityPavement, CityBusShelter.height, 0);
    box(m.planter, CityPlanter, CityPavement, 0.75, 0.03);
    // Starts at the planter's rim, so CityPlanter.height is the top of the plants and has to be
    // above 0.75.
    box(m.plants, {CityPlanter.left + 0.05, CityPlanter.right - 0.05, CityPlanter.near + 0.05, CityPlanter.far - 0.05, 0}, 0.75,
        CityPlanter.height, 0.12);
    box(m.newsBox, CityNewspaperBox, CityPavement, CityNewspaperBox.height, 0.02);
    // The road works: a striped barrier fencing off the right lane.
    box(m.barrier, {CityRoadWorks.left, CityRoadWorks.right, CityRoadWorks.near, CityRoadWorks.far, 0}, 0.0, 0.6, 0.02);
    // Two rails above the base, at 0.62 to 0.77 and 0.8 to 0.95; the test on y gives the lower one
    // the stripe colour.
    for (double y : {0.62, 0.8})
        box(y < 0.7 ? m.stripe : m.barrier, {CityRoadWorks.left, CityRoadWorks.right, CityRoadWorks.near, CityRoadWorks.far, 0}, y, y + 0.15, 0.01);
    // Trees along the pavements further out.
    for (double z = 30; z < 110; z += 12)
        for (double side : {-1.0, 1.0}) {
            // The shift by side puts the left tree 3 nearer and the right one 3 further, at 27 and
            // 33 for the first pair, so they do not stand directly opposite.
            broadleafTree(b, m.leaves, m.bark, side * (CityKerb + 1.2), z + side * 3, CityPavement, 1.7);
        }
}

}  // namespace

RangeScene cityStreet() {
    RangeScene s;
    s.number = 5;
    SceneBuilder b;
    const City m = cityMaterials(b);
    buildRoad(b, m);
    // The signs go straight into the scene's decals and do not pass through the builder.
    buildBuildings(b, m, s.decals);
    buildStreetFurniture(b, m);
    // Taken once everything has been built, and before the camera and lights are set, since this
    // assignment replaces the whole world.
    s.world = b.scene();
    const SimulatorCamera& c = cityStreetCamera;
    s.world.camera = firingLineCamera(c.eyeHeight, c.focal, c.axisX, c.horizonY);
    // An overcast day: a soft light from high behind the shooter and a bright grey sky.
    s.world.lights = {{normalised({0.25, 1, 0.45}), {1.1, 1.1, 1.12}, 0.25, true}};
    s.world.surroundings = {{0.5, 0.52, 0.56}, {0.26, 0.26, 0.27}, {0.07, 0.07, 0.07}};
    // Designated initialisers must follow the order in which SkyLook declares its fields; the sun
    // fields are left at their defaults here.
    const SkyLook look{.zenith = {0.42, 0.45, 0.5}, .horizon = {0.7, 0.71, 0.72}, .below = {0.1, 0.1, 0.1}, .cloudCover = 0.85,
                       .cloudLit = {0.85, 0.85, 0.86}, .cloudShade = {0.5, 0.51, 0.54}, .seed = 5};
    s.sky = skyWith(look);
    // Comes from the same SimulatorCamera as the view, so picture and depth stay on one set of
    // figures.
    s.depthCode = depthPerMetre(c.depthPerMetre);
    s.hazeDistance = 130;
    s.hazeColour = {0.6, 0.61, 0.63};
    return s;
}
