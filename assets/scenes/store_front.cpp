// Scene 2, the Simulator's Store Front: from the near pavement across a street, late in
// the afternoon. A two-storey grocery with its awning, fruit stand and recessed door
// stands between a three-storey brick block and a low pharmacy, an alley between the
// block and the shop; cars are parked at the far kerb and one waits in the near lane.
// The windows, doors, cars and parapet stand where the spawn table's places say
// (game/layouts/simulator_spawns.h).
#include "assets/scenes/range_scenes.h"
#include "assets/scenes/sign_pictures.h"
#include "assets/scenes/skies.h"
#include "assets/scenes/street_parts.h"
#include "assets/scenes/surface_patterns.h"
#include "game/layouts/scene_materials.h"
#include "game/layouts/simulator_spawns.h"

namespace {

// Thickness of the fronts and side walls. The pieces set into a front (shutter, panes, rooms) are
// measured against it, so changing it moves where the rooms begin.
constexpr double wall = 0.3;
// A heading for parkedCar, whose front points along +x at heading 0; half a turn points it to the
// left of the picture.
constexpr double halfTurn = 3.141592653589793;
// The pharmacy's front rises 0.8 above its roof, which leaves a parapet for someone on the roof to
// stand behind.
constexpr double blockLeft = -16, blockTop = 11.5, storeTop = 8.4, pharmacyRight = 18, pharmacyTop = PharmacyRoof + 0.8;
// How far ahead the alley's back wall stands. The side walls of the block and the shop and the
// pharmacy's body end at the same distance, so the alley is closed at its far corners.
constexpr double alleyEnd = 21;

// Material numbers handed out by SceneBuilder::use. streetMaterials fills them by position, and
// since each field is an int, a field added or moved here without the same change there still
// compiles and paints the wrong surfaces.
struct Street {
    int asphalt, lines, pavement, kerb, brick, render, shopPaint, glass, room, sill, awning, signBand, pharmacy, alleyFloor,
        carRed, carBlue, carGrey, tyres, chrome, carLamps, produce, stand, post, lamp, bin, binLid;
};

// Registers each material once and returns the numbers in the order of Street's fields. The last
// argument of most patterns is a seed, kept different so that surfaces of one kind do not repeat
// each other's grain.
Street streetMaterials(SceneBuilder& b) {
    return {
        b.use(asphalt({0.075, 0.075, 0.078}, 201)),
        b.use(concrete({0.55, 0.55, 0.5}, 202)),
        b.use(concrete({0.3, 0.29, 0.27}, 203)),
        b.use(concrete({0.24, 0.24, 0.23}, 204)),
        b.use(brickWall({0.2, 0.075, 0.045}, {0.28, 0.26, 0.23}, 205)),
        b.use(concrete({0.52, 0.46, 0.36}, 206)),
        b.use(paintedMetal({0.03, 0.09, 0.05}, 0.4, Wood, 207)),
        b.use(windowGlass({0.012, 0.016, 0.02})),
        b.use(concrete({0.04, 0.035, 0.03}, 208)),
        b.use(concrete({0.45, 0.43, 0.4}, 209)),
        b.use(stripedCanvas({0.42, 0.04, 0.03}, {0.7, 0.68, 0.6}, 0.25, 210)),
        b.use(paintedMetal({0.025, 0.07, 0.04}, 0.45, Wood, 211)),
        b.use(concrete({0.48, 0.5, 0.49}, 212)),
        b.use(asphalt({0.05, 0.05, 0.052}, 213)),
        b.use(paintedMetal({0.35, 0.03, 0.02}, 0.3, SheetMetal, 214)),
        b.use(paintedMetal({0.04, 0.08, 0.2}, 0.3, SheetMetal, 215)),
        b.use(paintedMetal({0.3, 0.3, 0.29}, 0.3, SheetMetal, 216)),
        b.use(paintedMetal({0.02, 0.02, 0.02}, 0.8, Plastic, 217)),
        b.use({.colour = {0.6, 0.6, 0.62}, .metallic = 1, .roughness = 0.25, .gameMaterial = SheetMetal}),
        b.use(lampGlow({0.6, 0.5, 0.4})),
        b.use(foliage({0.25, 0.12, 0.02}, 218)),
        b.use(timber({0.2, 0.12, 0.06}, {0.1, 0.05, 0.02}, 219)),
        b.use(paintedMetal({0.03, 0.035, 0.03}, 0.5, MetalMesh, 220)),
        b.use(lampGlow({1.2, 1.0, 0.7})),
        b.use(paintedMetal({0.05, 0.12, 0.06}, 0.5, SheetMetal, 221)),
        b.use(paintedMetal({0.03, 0.07, 0.035}, 0.5, SheetMetal, 222)),
    };
}

// Lays the ground with the road's surface at height 0 and both pavements raised to PavementHeight.
// A box takes its low corner first, and distance ahead is negative z, so the farther distance
// comes first in each pair: 45 ahead is z = -45 and 2 behind the shooter is z = 2.
void buildStreet(SceneBuilder& b, const Street& m) {
    b.box(m.asphalt, at(-30, -0.2, 45), at(30, 0, -2));
    b.box(m.pavement, at(-30, 0, 2.0), at(30, PavementHeight, -2));
    b.box(m.kerb, at(-30, 0, 2.15), at(30, PavementHeight, 2.0));
    // Runs 0.2 in under the fronts, so no gap shows where the pavement meets the walls.
    b.box(m.pavement, at(-30, 0, StoreFace + 0.2), at(30, PavementHeight, FarKerb + 0.15));
    b.box(m.kerb, at(-30, 0, FarKerb + 0.15), at(30, PavementHeight, FarKerb));
    // The middle line, dashed, and the parking bays' ends.
    for (double x = -30; x < 30; x += 6) b.box(m.lines, at(x, 0, 5.33), at(x + 3, 0.004, 5.27));
    // Like the dashes, these strips stand 4 mm proud of the asphalt; level with it, the two
    // surfaces would fight for the same depth. They reach 2 m from the kerb towards the shooter.
    for (double x : {-9.2, -4.4, 0.8, 5.8}) b.box(m.lines, at(x - 0.05, 0, FarKerb), at(x + 0.05, 0.004, FarKerb - 2.0));
}

// The look shared by the upper windows of the block and the shop: `open` leaves out the glass of
// the lower half, and the room behind is 3 m deep.
WindowLook upstairsWindow(const Street& m, bool open) { return {m.shopPaint, m.glass, m.sill, m.room, open, 3.0}; }

// Gathers the openings first, then cuts them all in one facade and fills each from the same list,
// so holes and windows cannot drift apart. The order of the list matters to the window loop below.
void buildBrickBlock(SceneBuilder& b, const Street& m) {
    std::vector<Opening> holes;
    for (double x : {-12.0, -9.5, BlockWindowAcross})
        for (double floor : {BlockFirstFloor, BlockFirstFloor + 3.5}) holes.push_back({x - 0.5, x + 0.5, floor + 0.9, floor + 2.5});
    // A closed-down shop on the ground floor: its shutter a little way in.
    holes.push_back({-13.0, -5.8, 0.35, 3.0});
    // The wall must be cut with the whole list, the shutter's hole included, as windowIn only
    // fills a hole and does not make one.
    facade(b, m.brick, frontWall(StoreFace), blockLeft, AlleyLeft, 0, blockTop, wall, holes);
    // Stops one short of the end because the last opening is the shutter's. The list runs two
    // floors to each column, so index 4 is the third column, BlockWindowAcross, on the first
    // floor: the one window here that stands open.
    for (size_t i = 0; i + 1 < holes.size(); ++i) windowIn(b, holes[i], frontWall(StoreFace), wall, upstairsWindow(m, i == 4));
    // Fills the shop's opening from 0.2 to 0.25 behind the face, inside the wall's 0.3, so the
    // brick edges show round it.
    b.box(m.binLid, at(-13.0, 0.35, StoreFace + 0.25), at(-5.8, 3.0, StoreFace + 0.2));
    b.box(m.render, at(blockLeft, blockTop, StoreFace - 0.3), at(AlleyLeft, blockTop + 0.4, StoreFace + 0.4));
    // sideWall takes the middle of the wall, so half a thickness is taken off to put its outer
    // face exactly on AlleyLeft. The shop's side wall adds half for the same reason, which keeps
    // the alley its full width.
    sideWall(b, m.brick, AlleyLeft - wall / 2, wall, StoreFace, alleyEnd, 0, blockTop);
}

// Closes the view between the two buildings with a floor, a back wall with a doorway, and a few
// things standing along the way.
void buildAlley(SceneBuilder& b, const Street& m) {
    b.box(m.alleyFloor, at(AlleyLeft, 0, alleyEnd), at(AlleyRight, PavementHeight, StoreFace));
    facade(b, m.brick, frontWall(alleyEnd), AlleyLeft, AlleyRight, 0, blockTop, wall, {{-4.7, -4.1, 0.15, 2.2}});
    // Repeats the opening cut in the wall just above; the two must be changed together or the
    // frame and the hole part company.
    doorwayIn(b, {-4.7, -4.1, 0.15, 2.2}, frontWall(alleyEnd), wall, m.shopPaint, m.room, 2.0);
    dumpster(b, m.bin, m.binLid, -4.4, 13.7, 1.1);
    drum(b, m.binLid, -4.1, 16.5, 0.9);
    lampPost(b, m.post, m.lamp, AlleyRight - 0.2, 17.0, 3.5);
}

// Builds the front as two facades, one above the other, because the storeys differ in material and
// openings. They meet at StoreFirstFloor - 0.3, and a change to one edge needs the same change to
// the other. Lettering goes to `decals`, not to the builder.
void buildStore(SceneBuilder& b, const Street& m, std::vector<Decal>& decals) {
    std::vector<Opening> upper;
    for (double x : StoreWindowAcross) upper.push_back({x - 0.55, x + 0.55, StoreWindowSill, StoreWindowSill + 1.6});
    facade(b, m.render, frontWall(StoreFace), AlleyRight, PharmacyLeft, StoreFirstFloor - 0.3, storeTop, wall, upper);
    for (const Opening& o : upper) windowIn(b, o, frontWall(StoreFace), wall, upstairsWindow(m, true));
    b.box(m.sill, at(AlleyRight, storeTop - 0.4, StoreFace - 0.15), at(PharmacyLeft, storeTop - 0.25, StoreFace));
    sideWall(b, m.render, AlleyRight + wall / 2, wall, StoreFace, alleyEnd, 0, storeTop);
    // The shop front: display windows either side of a recessed door, a sign band above.
    const Opening left{AlleyRight + 0.3, StoreDoorLeft, 0.6, 2.45}, right{StoreDoorRight, PharmacyLeft - 0.3, 0.6, 2.45};
    // Its bottom is the pavement's height, so the way in has no step, while the display windows
    // begin at 0.6.
    const Opening door{StoreDoorLeft, StoreDoorRight, PavementHeight, 2.3};
    // Both windows share an edge with the door, which gives facade the same cut twice; it drops
    // the doubles. The door's frame then stands between the panes.
    facade(b, m.shopPaint, frontWall(StoreFace), AlleyRight, PharmacyLeft, 0, StoreFirstFloor - 0.3, wall, {left, right, door});
    for (const Opening& o : {left, right}) {
        // The pane sits 0.1 behind the face and a plain panel closes the view about 1.5 in, so
        // each window is a shallow display and not a full room.
        b.box(m.glass, at(o.left, o.bottom, StoreFace + 0.12), at(o.right, o.top, StoreFace + 0.1));
        b.box(m.room, at(o.left, o.bottom, StoreFace + 1.5), at(o.right, o.top, StoreFace + 1.45));
    }
    // The recess is passed as the wall's thickness, so the jambs and lintel line its whole depth
    // and the room starts at its back.
    doorwayIn(b, door, frontWall(StoreFace), StoreDoorDepth, m.shopPaint, m.room, 4.0);
    b.box(m.pavement, at(StoreDoorLeft, 0, StoreFace + StoreDoorDepth), at(StoreDoorRight, PavementHeight, StoreFace));
    b.box(m.signBand, at(AlleyRight, 2.6, StoreFace - 0.08), at(PharmacyLeft, 3.2, StoreFace));
    const RgbaImage sign = signPicture(640, 44, {0, 0, 0}, 0, "GROCERIES  \u00B7  FRESH PRODUCE", Typeface::SerifBold, 0.62,
                                       {0.78, 0.62, 0.3});
    // A decal is placed by its middle and its half sizes, so this one is 8 m by 0.56 m, close to
    // the picture's 640 by 44. It floats 1 mm before the sign band, whose front is at StoreFace -
    // 0.08, so the band does not hide it.
    decals.push_back({at(0.4, 2.9, StoreFace - 0.081), {4.0, 0, 0}, {0, 0.28, 0}, sign});
    // The awning, slanting out over the pavement.
    Mesh awning;
    // Its profile runs out from the wall; it is swept across the shop (the sweep's z is the world's -x).
    addExtrusion(awning, {{0, 0}, {1.4, -0.5}, {1.4, -0.75}, {1.35, -0.75}, {1.35, -0.52}, {0, -0.04}},
                 -(PharmacyLeft - 0.2), -(AlleyRight + 0.2), 0.01);
    // Turns the profile's x to face the shooter and keeps its y upright. The point {1.4, -0.5}
    // lands 1.4 in front of the wall at height 2.05, and the hanging edge reaches down to 1.8.
    b.add(m.awning, awning, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, at(0, 2.55, StoreFace)});
    // The fruit stand: tiers of crates heaped with produce.
    b.box(m.stand, at(-3.4, 0.15, 9.55), at(-1.3, 0.85, 9.05), 0.02);
    // Each heap starts at its crate's top, 0.85 in front and 1.25 behind, and is set in 5 cm at
    // both ends so the crate's rim shows.
    b.box(m.produce, at(-3.35, 0.85, 9.55), at(-1.35, 0.98, 9.1), 0.05);
    b.box(m.stand, at(-3.4, 0.85, 9.75), at(-1.3, 1.25, 9.5), 0.02);
    b.box(m.produce, at(-3.35, 1.25, 9.75), at(-1.35, 1.36, 9.52), 0.05);
}

// The front is a wall with shallow rooms behind it; the solid body begins farther back so that it
// does not fill them.
void buildPharmacy(SceneBuilder& b, const Street& m, std::vector<Decal>& decals) {
    // PharmacyDoor is the door's right edge, not its middle.
    const Opening door{PharmacyDoor - 1.0, PharmacyDoor, PavementHeight, 2.4}, window{7.6, 11.5, 0.7, 2.9};
    facade(b, m.pharmacy, frontWall(StoreFace), PharmacyLeft, pharmacyRight, 0, pharmacyTop, wall, {door, window});
    // This room ends about 3.3 behind the face, short of the body, which starts at 3.5.
    doorwayIn(b, door, frontWall(StoreFace), wall, m.post, m.room, 3.0);
    b.box(m.glass, at(window.left, window.bottom, StoreFace + 0.12), at(window.right, window.top, StoreFace + 0.1));
    b.box(m.room, at(window.left, window.bottom, StoreFace + 1.6), at(window.right, window.top, StoreFace + 1.55));
    // Its body behind the rooms inside the door and window.
    b.box(m.pharmacy, at(PharmacyLeft, 0, alleyEnd), at(pharmacyRight, PharmacyRoof, StoreFace + wall + 3.2));
    // Carries the roof forward over the front rooms, from the body to the back of the wall, so
    // that it is one level surface behind the parapet.
    b.box(m.pharmacy, at(PharmacyLeft, PharmacyRoof - 0.3, StoreFace + wall + 3.2), at(pharmacyRight, PharmacyRoof, StoreFace + wall));
    b.box(m.kerb, at(PharmacyLeft, pharmacyTop, StoreFace - 0.05), at(pharmacyRight, pharmacyTop + 0.08, StoreFace + 0.35));
    const RgbaImage cross = signPicture(60, 60, {0.05, 0.45, 0.15}, 1, "+", Typeface::SansBold, 1.1, {0.95, 1, 0.95});
    b.box(m.signBand, at(5.0, 3.25, StoreFace - 0.08), at(5.9, 4.15, StoreFace));
    // Middle 5.45 with half size 0.45 spans 5.0 to 5.9, exactly the board behind it, and 3.7 does
    // the same for its height.
    decals.push_back({at(5.45, 3.7, StoreFace - 0.081), {0.45, 0, 0}, {0, 0.45, 0}, cross});
    const RgbaImage name = signPicture(400, 40, {0, 0, 0}, 0, "PHARMACY", Typeface::SansBold, 0.7, {0.1, 0.3, 0.15});
    // This lettering has a clear background and no board, so it lies 1 mm before the wall itself.
    decals.push_back({at(8.6, 3.7, StoreFace - 0.001), {2.0, 0, 0}, {0, 0.2, 0}, name});
}

// parkedCar wants a car's middle, while some of the places give an edge. Half of CarLength is
// taken from a right edge or added to a left one, so the car's end stays on the spot that the
// place names.
void buildCars(SceneBuilder& b, const Street& m) {
    parkedCar(b, {m.carRed, m.glass, m.tyres, m.chrome, m.carLamps}, LeftFarCarMiddle, FarCarAhead, CarLength, halfTurn);
    parkedCar(b, {m.carGrey, m.glass, m.tyres, m.chrome, m.carLamps}, FarCarRight - CarLength / 2, FarCarAhead, CarLength, 0);
    parkedCar(b, {m.carBlue, m.glass, m.tyres, m.chrome, m.carLamps}, StreetCarLeft + CarLength / 2, StreetCarAhead, CarLength,
              halfTurn);
    lampPost(b, m.post, m.lamp, -1.6, 8.9, 4.6);
    // The letter box at the kerb, on its foot.
    b.box(m.carRed, at(LetterBoxAcross - 0.28, 0.35, LetterBoxAhead + 0.28), at(LetterBoxAcross + 0.28, 1.3, LetterBoxAhead - 0.28), 0.06);
    // Starts at the pavement's height and meets the box at 0.35, so the letter box has to stand on
    // a pavement, not on the road.
    b.box(m.post, at(LetterBoxAcross - 0.12, PavementHeight, LetterBoxAhead + 0.12), at(LetterBoxAcross + 0.12, 0.35, LetterBoxAhead - 0.12));
    lampPost(b, m.post, m.lamp, 10.5, 8.9, 4.6);
}

}  // namespace

// Materials come first, as the builders need their numbers, and the scene is taken from the
// builder once everything has been added.
RangeScene storeFront() {
    RangeScene s;
    s.number = 2;
    SceneBuilder b;
    const Street m = streetMaterials(b);
    buildStreet(b, m);
    buildBrickBlock(b, m);
    buildAlley(b, m);
    buildStore(b, m, s.decals);
    buildPharmacy(b, m, s.decals);
    buildCars(b, m);
    // Replaces the whole of s.world, so the camera, lights and surroundings have to be set after
    // it.
    s.world = b.scene();
    const SimulatorCamera& c = storeFrontCamera;
    // The camera's numbers come from the same header as the places used above, so the buildings
    // and the spawn places are seen through one view.
    s.world.camera = firingLineCamera(c.eyeHeight, c.focal, c.axisX, c.horizonY);
    // Late sun from behind the shooter's left.
    s.world.lights = {{normalised({-0.55, 0.55, 0.65}), {2.4, 2.1, 1.7}, 0.03, true}};
    s.world.surroundings = {{0.32, 0.38, 0.5}, {0.2, 0.2, 0.2}, {0.06, 0.055, 0.05}};
    // The sun's direction repeats the light's and must follow it. With sunGlow left at zero no
    // disc or glow is drawn, so here it only decides which sides of the clouds are lit.
    const SkyLook look{.zenith = {0.18, 0.3, 0.62}, .horizon = {0.62, 0.62, 0.6}, .below = {0.1, 0.1, 0.1},
                       .sunTowards = normalised({-0.55, 0.55, 0.65}), .cloudCover = 0.35, .cloudLit = {1.0, 0.92, 0.8},
                       .cloudShade = {0.45, 0.46, 0.52}, .seed = 2};
    // One band of flat roofs: tops lie between 0.12 - 0.08 = 0.04 and 0.12 + 0.08 = 0.20 above the
    // horizon as tangents, in blocks 1/18 of a radian wide.
    s.sky = skyWith(look, {{0.12, 0.08, 18, {0.3, 0.3, 0.33}, {0.34, 0.34, 0.36}, true, 21}});
    s.depthCode = depthPerMetre(c.depthPerMetre);
    s.hazeDistance = 250;
    s.hazeColour = {0.5, 0.52, 0.55};
    return s;
}
