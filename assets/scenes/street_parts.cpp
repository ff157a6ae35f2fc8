/*
 * Builds walls, windows, doorways and street furniture from boxes and swept profiles, and adds
 * them to a SceneBuilder under the caller's material numbers. Wall parts measure along, up and
 * into a WallFrame, so the same code serves a front or a side wall. facade leaves the holes, and
 * windowIn or doorwayIn then fills one when given the same Opening, with a room behind it. The
 * free-standing parts take a place across and ahead instead, and stand on height 0, with distance
 * ahead turned into negative z.
 */
#include "assets/scenes/street_parts.h"

#include <algorithm>

namespace {

// A box given by its span along a wall, up, and into it from its face.
void block(SceneBuilder& b, int material, const WallFrame& w, double left, double right, double bottom, double top,
           double near, double far, double bevel = 0) {
    // A frame's directions may run towards negative x or z, so the corners are sorted before they
    // go to box. On frontWall(10), a depth of 0 to 0.3 runs from z = -10 to -10.3, and the far
    // side becomes the low corner. This holds only for walls square to the axes.
    const Vec3 p = w.origin + w.along * left + w.into * near, q = w.origin + w.along * right + w.into * far;
    b.box(material, {std::min(p.x, q.x), bottom, std::min(p.z, q.z)}, {std::max(p.x, q.x), top, std::max(p.z, q.z)}, bevel);
}

// The inside of a room behind an opening: back wall, floor, ceiling and sides, `depth` deep.
void roomBehind(SceneBuilder& b, int material, const WallFrame& w, const Opening& o, double from, double depth, double floor) {
    // The room is wider than its opening, so a slanting view meets a side wall and not the
    // outdoors. The ceiling clears the opening by 0.4 and the floor by 2.6, whichever is higher: a
    // door from 0.15 to 2.2 gets max(2.6, 2.75) = 2.75.
    const double left = o.left - 1.2, right = o.right + 1.2, ceiling = std::max(o.top + 0.4, floor + 2.6);
    // The panels lie outside the room's measure, leaving `depth` clear. There is no front panel,
    // as the wall with the opening closes that side.
    block(b, material, w, left, right, floor, ceiling, from + depth, from + depth + 0.05);
    block(b, material, w, left, right, floor - 0.05, floor, from, from + depth);
    block(b, material, w, left, right, ceiling, ceiling + 0.05, from, from + depth);
    block(b, material, w, left - 0.05, left, floor, ceiling, from, from + depth);
    block(b, material, w, right, right + 0.05, floor, ceiling, from, from + depth);
}

}  // namespace

// In each frame `along` runs to the right as seen by someone facing the wall, and `into` points
// away from them.
WallFrame frontWall(double ahead) { return {{0, 0, -ahead}, {1, 0, 0}, {0, 0, -1}}; }
// Here `along` points ahead, so a span's left and right are plain distances ahead.
WallFrame leftWall(double across) { return {{across, 0, 0}, {0, 0, -1}, {-1, 0, 0}}; }
// Here `along` points back towards the shooter, so spans are negative distances: 5 to 8 ahead is
// left -8, right -5.
WallFrame rightWall(double across) { return {{across, 0, 0}, {0, 0, 1}, {1, 0, 0}}; }

// Cuts the wall into upright strips at the openings' edges, then fills each strip with blocks
// below, between and above the openings in it. Openings may stand side by side, one above another
// or overlap; each is taken to begin below `top`.
void facade(SceneBuilder& b, int material, const WallFrame& wall, double left, double right, double bottom, double top,
            double thickness, const std::vector<Opening>& openings) {
    std::vector<double> cuts{left, right};
    for (const Opening& o : openings)
        for (double x : {o.left, o.right})
            if (x > left && x < right) cuts.push_back(x);
    std::sort(cuts.begin(), cuts.end());
    // Windows in one column share their edges, and a doubled cut would make a strip of no width.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        // With a cut at each edge inside the wall, an opening covers a strip wholly or not at all,
        // so testing the middle settles it.
        const double a = cuts[i], c = cuts[i + 1], middle = (a + c) / 2;
        std::vector<Opening> here;
        for (const Opening& o : openings)
            if (o.left < middle && o.right > middle) here.push_back(o);
        std::sort(here.begin(), here.end(), [](const Opening& p, const Opening& q) { return p.bottom < q.bottom; });
        // `y` is how far up the strip is done. For a wall 0 to 11.5 with openings 4 to 5.6 and 7.5
        // to 9.1, the blocks are 0 to 4, 5.6 to 7.5 and 9.1 to 11.5.
        double y = bottom;
        for (const Opening& o : here) {
            if (o.bottom > y) block(b, material, wall, a, c, y, o.bottom, 0, thickness);
            // The larger value keeps `y` from falling back when a lower opening reaches higher
            // than the next one.
            y = std::max(y, o.top);
        }
        if (top > y) block(b, material, wall, a, c, y, top, 0, thickness);
    }
}

// `across` is the middle of the wall's thickness. `near` and `far` are distances ahead and must
// come in that order, as nothing sorts them here.
void sideWall(SceneBuilder& b, int material, double across, double thickness, double near, double far, double bottom,
              double top) {
    b.box(material, {across - thickness / 2, bottom, -far}, {across + thickness / 2, top, -near});
}

void windowIn(SceneBuilder& b, const Opening& o, const WallFrame& w, double wallThickness, const WindowLook& look) {
    // The pane sits two fifths into the wall, 0.12 for a wall of 0.3, so the wall's edge shows
    // round it. The frame lies inside the opening and narrows it.
    const double frame = 0.06, pane = wallThickness * 0.4;
    block(b, look.frame, w, o.left, o.left + frame, o.bottom, o.top, pane - 0.03, pane + 0.03);
    block(b, look.frame, w, o.right - frame, o.right, o.bottom, o.top, pane - 0.03, pane + 0.03);
    block(b, look.frame, w, o.left, o.right, o.top - frame, o.top, pane - 0.03, pane + 0.03);
    block(b, look.frame, w, o.left, o.right, o.bottom, o.bottom + frame, pane - 0.03, pane + 0.03);
    const double middle = (o.bottom + o.top) / 2;
    // The middle bar stands 2 cm forward of the frame, as on a sash window.
    block(b, look.frame, w, o.left, o.right, middle - frame / 2, middle + frame / 2, pane - 0.05, pane + 0.01);
    block(b, look.sill, w, o.left - 0.05, o.right + 0.05, o.bottom - 0.06, o.bottom, -0.06, wallThickness);
    // An open window keeps only its upper pane, so the view into the room below the bar is clear.
    block(b, look.glass, w, o.left + frame, o.right - frame, look.openBelow ? middle : o.bottom + frame, o.top - frame,
          pane - 0.005, pane + 0.005);
    // The floor is put 0.9 below the sill, so the caller should place its openings that far above
    // the storey's floor.
    roomBehind(b, look.room, w, o, wallThickness, look.roomDepth, o.bottom - 0.9);
}

// Unlike a window's, this frame lies outside the opening, which keeps its full width. It stands 2
// cm proud of the wall so that it is not buried in it. No door leaf is made, so the room is open
// to view.
void doorwayIn(SceneBuilder& b, const Opening& o, const WallFrame& w, double wallThickness, int frame, int inside,
               double insideDepth) {
    const double f = 0.08;
    block(b, frame, w, o.left - f, o.left, o.bottom, o.top + f, -0.02, wallThickness);
    block(b, frame, w, o.right, o.right + f, o.bottom, o.top + f, -0.02, wallThickness);
    block(b, frame, w, o.left - f, o.right + f, o.top, o.top + f, -0.02, wallThickness);
    roomBehind(b, inside, w, o, wallThickness, insideDepth, o.bottom);
}

// Shapes the car about its own middle with the ground at 0, then places all parts by one
// Placement. Details keep fixed distances from the ends, so `length` stretches only the middle; it
// must exceed 2.8, or the cabin's upper corners, h - 1.8 and -h + 1.0, would cross.
void parkedCar(SceneBuilder& b, const CarLook& look, double across, double ahead, double length, double heading) {
    const double h = length / 2;
    // Side profiles along x (front at +x), swept across the car's width.
    Mesh body;
    addExtrusion(body, {{-h, 0.28}, {h, 0.28}, {h, 0.72}, {h - 0.15, 0.86}, {h - 1.0, 0.95}, {-h + 0.25, 0.98}, {-h, 0.86}},
                 -0.86, 0.86, 0.07);
    Mesh cabin;
    // The whole cabin is glass; a thin slab in the body's paint is laid over it as the roof.
    addExtrusion(cabin, {{h - 1.05, 0.95}, {h - 1.8, 1.38}, {-h + 1.0, 1.4}, {-h + 0.35, 0.98}}, -0.8, 0.8, 0.05);
    Mesh roof;
    addExtrusion(roof, {{h - 1.75, 1.37}, {-h + 1.05, 1.39}, {-h + 1.05, 1.44}, {h - 1.7, 1.42}}, -0.74, 0.74, 0.02);
    // The turn comes first, about the car's middle, and then the move. The other way round the car
    // would swing about the scene's origin.
    const Placement place = translation(at(across, 0, ahead)).after(rotationAbout({0, 1, 0}, heading));
    b.add(look.body, body, place);
    b.add(look.glass, cabin, place);
    b.add(look.body, roof, place);
    Mesh wheels;
    // One long cylinder serves as both wheels of an axle. Its ends stand 4 cm out from the body's
    // sides, and its centre is one radius, 0.31, above the ground.
    for (double x : {-h + 0.72, h - 0.75}) addCylinder(wheels, -0.9, 0.9, 0.31, 0.31, 28, translation({x, 0.31, 0}).after(Placement{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {}}));
    b.add(look.tyres, wheels, place);
    Mesh lamps;
    for (double z : {-0.6, 0.6}) {
        addBox(lamps, {h - 0.04, 0.6, z - 0.14}, {h + 0.01, 0.7, z + 0.14}, 0.01);
        addBox(lamps, {-h - 0.01, 0.64, z - 0.12}, {-h + 0.04, 0.74, z + 0.12}, 0.01);
    }
    b.add(look.lamps, lamps, place);
    Mesh bumpers;
    addBox(bumpers, {h - 0.05, 0.3, -0.85}, {h + 0.06, 0.42, 0.85}, 0.03);
    addBox(bumpers, {-h - 0.06, 0.3, -0.85}, {-h + 0.05, 0.42, 0.85}, 0.03);
    b.add(look.trim, bumpers, place);
}

void crate(SceneBuilder& b, int wood, double across, double ahead, double size, double turn) {
    Mesh m;
    addBox(m, {-size / 2, 0, -size / 2}, {size / 2, size, size / 2}, 0.015);
    // Turned about its own middle before it is moved, as with the car.
    b.add(wood, m, translation(at(across, 0, ahead)).after(rotationAbout({0, 1, 0}, turn)));
}

void drum(SceneBuilder& b, int steel, double across, double ahead, double height) {
    Mesh m;
    // Pairs of height and radius, spun round the upright axis. Starting and ending at radius 0
    // closes the ends, and the 1 cm steps at a third and two thirds of the height make the hoops.
    addLathe(m, {{0, 0}, {0, 0.29}, {0.03, 0.3}, {height * 0.33, 0.29}, {height * 0.34, 0.3}, {height * 0.66, 0.29},
                 {height * 0.67, 0.3}, {height - 0.03, 0.3}, {height, 0.29}, {height, 0}},
             32, standingAt(at(across, 0, ahead)));
    b.add(steel, m);
}

void dumpster(SceneBuilder& b, int body, int lid, double across, double ahead, double width) {
    const double d = 1.1;
    Mesh m;
    // The sides lean outwards, from 1.1 deep at the foot to 1.3 at the rim.
    addExtrusion(m, {{0, 0.15}, {d, 0.15}, {d + 0.15, 1.2}, {-0.05, 1.2}}, -width / 2, width / 2, 0.03);
    // The profile runs towards the shooter; its width runs across.
    const Placement place{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, at(across, 0, ahead + d / 2)};
    b.add(body, m, place.after(translation({-d / 2, 0, 0})));
    b.box(lid, {across - width / 2, 1.2, -ahead - d / 2 - 0.1}, {across + width / 2, 1.27, -ahead + d / 2 + 0.1}, 0.02);
    b.box(lid, {across - width / 2 + 0.1, 0, -ahead - 0.4}, {across + width / 2 - 0.1, 0.15, -ahead + 0.4});
}

// The arm reaches 0.6 to the right whatever side the post stands on, so the caller must leave room
// there.
void lampPost(SceneBuilder& b, int post, int lamp, double across, double ahead, double height) {
    Mesh m;
    addCylinder(m, 0, height, 0.07, 0.05, 16, standingAt(at(across, 0, ahead)));
    addBox(m, {across - 0.03, height - 0.06, -ahead - 0.03}, {across + 0.6, height, -ahead + 0.03}, 0);
    b.add(post, m);
    // Overlaps the arm's underside by 2 cm, so the lamp hangs from it without a gap.
    b.box(lamp, {across + 0.35, height - 0.12, -ahead - 0.12}, {across + 0.75, height - 0.04, -ahead + 0.12}, 0.02);
}
