// Scene 1, the Distance range: from a raised firing point on a summer morning, a mown
// meadow between hedges and trees, distance boards low down its sides, rising from a grassy
// bank at its foot to the earth backstop behind the farthest lane with the range flag on
// it, the far wood over the backstop and hills beyond. The ground is made from the lanes of game/layouts/distance_lanes.h: each
// lane's row of the picture is ground at the lane's distance, seen through a lens that
// makes a target there as large as the lane's scale, and the depth map counts the lanes'
// own depths along the view.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/draw/noise.h"
#include "assets/scenes/range_scenes.h"
#include "assets/scenes/scene_builder.h"
#include "assets/scenes/sign_pictures.h"
#include "assets/scenes/skies.h"
#include "assets/scenes/surface_patterns.h"
#include "assets/scenes/terrain.h"
#include "assets/scenes/trees.h"
#include "game/layouts/distance_lanes.h"
#include "game/layouts/field_targets.h"
#include "game/layouts/scene_materials.h"

namespace {

constexpr double focal = 1650, horizonRow = 115, axisX = 600;
// The eye stands over the ground of the nearest lane, as high as its row and scale say.
constexpr DistanceLane nearestLane = distanceLanes[DistanceLaneCount - 1];
constexpr double eyeHeight = (nearestLane.y - horizonRow) / (FieldTargetPixelsPerMetre * nearestLane.scale / 65536.0);
constexpr double nearestGround = 6.0, woodEdge = 130, farEnd = 175;

// How far ahead a lane lies: where a target of its scale is as large as the lens shows it.
double laneDistance(const DistanceLane& l) { return focal / (FieldTargetPixelsPerMetre * l.scale / 65536.0); }
// The ground's height at the lane: its row of the picture seen at that distance.
double laneGround(const DistanceLane& l) { return eyeHeight - (l.y - horizonRow) * laneDistance(l) / focal; }
double laneLeft(const DistanceLane& l) { return (l.x - axisX) * laneDistance(l) / focal; }
double laneRight(const DistanceLane& l) { return (l.x + l.width - axisX) * laneDistance(l) / focal; }

// A value of the lanes at a distance ahead, straight between them, held beyond the nearest
// and the farthest unless `extend` carries the last step on.
double betweenLanes(double ahead, double (*value)(const DistanceLane&), bool extend) {
    const DistanceLane& nearest = distanceLanes[DistanceLaneCount - 1];
    const DistanceLane& farthest = distanceLanes[0];
    if (ahead <= laneDistance(nearest)) {
        if (!extend) return value(nearest);
        const DistanceLane& next = distanceLanes[DistanceLaneCount - 2];
        const double slope = (value(next) - value(nearest)) / (laneDistance(next) - laneDistance(nearest));
        return value(nearest) + (ahead - laneDistance(nearest)) * slope;
    }
    for (uint32_t i = DistanceLaneCount - 1; i > 0; --i) {
        const DistanceLane& a = distanceLanes[i];
        const DistanceLane& b = distanceLanes[i - 1];
        if (ahead <= laneDistance(b)) {
            const double t = (ahead - laneDistance(a)) / (laneDistance(b) - laneDistance(a));
            return value(a) + (value(b) - value(a)) * t;
        }
    }
    if (!extend) return value(farthest);
    const DistanceLane& before = distanceLanes[1];
    const double slope = (value(farthest) - value(before)) / (laneDistance(farthest) - laneDistance(before));
    return value(farthest) + (ahead - laneDistance(farthest)) * slope;
}

double laneDepth(const DistanceLane& l) { return l.depth; }

// The backstop: an earth bank across the range a little behind the farthest lane, its
// face bare where the shots go in, grassed over its crest and back.
constexpr double bermToe = 118, bermCrest = 124, bermTopEnd = 127, bermBack = 134, bermHeight = 3.0, bermFaceHalfWidth = 24;

double smoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Its crest rolls a little along the range, as a bank piled up by machine does.
double bermRise(double across, double ahead) {
    const double height = bermHeight * (0.8 + 0.4 * fractalNoise(float(across * 0.06), 3.5f, 3, 79));
    if (ahead < bermTopEnd) return height * smoothStep((ahead - bermToe) / (bermCrest - bermToe));
    return height - (height - 0.6) * smoothStep((ahead - bermTopEnd) / (bermBack - bermTopEnd));
}

// The meadow between the lanes' ends is as the lanes say; beyond them the ground rises
// into rough banks under the hedges. In front of the nearest lane the ground is level.
double groundHeight(double across, double ahead) {
    const double meadow = ahead <= laneDistance(distanceLanes[DistanceLaneCount - 1]) ? 0 : betweenLanes(ahead, laneGround, false);
    const double left = betweenLanes(ahead, laneLeft, true), right = betweenLanes(ahead, laneRight, true);
    const double outside = std::max({0.0, left - across, across - right});
    const double bumps = fractalNoise(float(across * 0.15), float(ahead * 0.15), 3, 77) - 0.5;
    return meadow + bermRise(across, ahead) + outside * 0.12 + std::min(outside, 3.0) / 3.0 * bumps * 1.2;
}

std::vector<double> terrainRows() {
    std::vector<double> rows = spacedValues(nearestGround, laneDistance(distanceLanes[DistanceLaneCount - 1]), 8);
    for (int i = int(DistanceLaneCount) - 2; i >= 0; --i) rows.push_back(laneDistance(distanceLanes[i]));
    for (double z : spacedValues(laneDistance(distanceLanes[0]), farEnd, 40)) rows.push_back(z);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void buildGround(SceneBuilder& b, int meadow, int rough, int bareEarth) {
    Mesh ground;
    addTerrain(ground, terrainRows(), spacedValues(-90, 90, 181), groundHeight);
    // The meadow's grass is mown; outside the lanes the rough takes over, and the
    // backstop's face is bare: one mesh each.
    Mesh mown, wild, face;
    for (const MeshTriangle& t : ground.triangles) {
        const Vec3 c = (ground.vertices[t.a].position + ground.vertices[t.b].position + ground.vertices[t.c].position) / 3.0;
        const double ahead = -c.z;
        // Both halves of a cell of the grid lie on the face or neither, from its nearer row.
        const double nearerRow = -std::max({ground.vertices[t.a].position.z, ground.vertices[t.b].position.z, ground.vertices[t.c].position.z});
        const bool onFace = nearerRow > bermToe - 2 && nearerRow < bermCrest - 2 && std::abs(c.x) < bermFaceHalfWidth;
        const bool inside = c.x >= betweenLanes(ahead, laneLeft, true) - 0.5 && c.x <= betweenLanes(ahead, laneRight, true) + 0.5;
        Mesh& into = onFace ? face : ahead < bermToe && inside ? mown : wild;
        const uint32_t first = uint32_t(into.vertices.size());
        if (into.surfaceCount == 0) into.newSurface();
        for (uint32_t v : {t.a, t.b, t.c}) into.vertices.push_back(ground.vertices[v]);
        into.addTriangle(first, first + 1, first + 2, 0);
    }
    b.add(meadow, mown);
    b.add(rough, wild);
    b.add(bareEarth, face);
}

struct Woods {
    int leaves, darkLeaves, needles, bark;
};

// One tree of the kind `kind` (0 to 3: mostly broadleaves, a fir now and then), its crown
// about `size` in radius.
void mixedTree(SceneBuilder& b, const Woods& w, uint32_t kind, double across, double ahead, double size, int leaves) {
    const double ground = groundHeight(across, ahead);
    if (kind == 3)
        firTree(b, w.needles, w.bark, -1, across, ahead, ground, size * 3.4);
    else
        broadleafTree(b, leaves, w.bark, across, ahead, ground, size);
}

// Hedges and trees along the meadow's sides.
void buildSideTrees(SceneBuilder& b, const Woods& w) {
    Dice dice(1717);
    // Bushes along the sides near the firing point, trees further out.
    for (double ahead = 14; ahead < woodEdge; ahead *= 1.1)
        for (double side : {-1.0, 1.0}) {
            const double edge = side < 0 ? betweenLanes(ahead, laneLeft, true) : betweenLanes(ahead, laneRight, true);
            const double size = ahead < 45 ? 0.5 + dice.range(0, 0.5) : 1.2 + dice.range(0, 1.4);
            // One draw after another: the order of a call's arguments is not fixed.
            const double out = dice.range(2.5, 4.5), along = dice.range(-2, 2);
            const int material = dice.next() % 2 ? w.leaves : w.darkLeaves;
            const uint32_t kind = ahead < 45 ? 0 : dice.next() % 4;
            mixedTree(b, w, kind, edge + side * (size * 1.3 + out), ahead + along, size, material);
        }
}

// The wood behind the backstop, in two ragged rows of mixed trees, lower in the middle
// where the sky shows over the range's centre.
void buildFarWood(SceneBuilder& b, const Woods& w) {
    Dice dice(2323);
    for (int row = 0; row < 2; ++row)
        for (double across = -80 + row * 2.5; across < 80;) {
            const double ahead = bermBack + 2 + row * 12 + dice.range(0, 9);
            const double middle = std::min(1.0, std::abs(across) / 30);
            const double size = (1.6 + dice.range(0, 1.6)) * (0.7 + 0.5 * middle) + row * 0.6;
            const int material = dice.next() % 3 ? w.leaves : w.darkLeaves;
            mixedTree(b, w, dice.next() % 4, across, ahead, size, material);
            across += size * (1.2 + dice.range(0, 1.4));
        }
}

// Distance boards down both sides of the meadow, each low on its stake just outside the
// lanes, larger the farther they stand so that their numbers read from the firing point.
// Beyond 60 m a board would stand where the round's display writes over the view's top.
void buildDistanceBoards(SceneBuilder& b, int board, int post, std::vector<Decal>& decals) {
    // The distances take turns between the sides, so that the far boards do not crowd.
    struct Boards {
        double side;
        std::vector<int> metres;
    };
    for (const Boards& along : {Boards{-1, {20, 40}}, Boards{1, {15, 25, 35, 60}}})
        for (int metres : along.metres) {
            const double side = along.side;
            const double ahead = metres, width = 0.34 + ahead * 0.0075, height = width * 0.6;
            const double edge = side < 0 ? betweenLanes(ahead, laneLeft, true) : betweenLanes(ahead, laneRight, true);
            const double across = edge + side * (0.3 + width / 2 + ahead * 0.005);
            const double ground = groundHeight(across, ahead), bottom = ground + 0.15;
            b.box(post, at(across - 0.04, ground - 0.2, ahead + 0.1), at(across + 0.04, bottom + height - 0.05, ahead + 0.02));
            b.box(board, at(across - width / 2, bottom, ahead + 0.02), at(across + width / 2, bottom + height, ahead - 0.01));
            decals.push_back({at(across, bottom + height / 2, ahead - 0.012), {width / 2 * 0.94, 0, 0}, {0, height / 2 * 0.9, 0},
                              signPicture(120, 72, {0, 0, 0}, 0, std::to_string(metres), Typeface::SansBold, 0.78,
                                          {0.08, 0.08, 0.08})});
        }
}

// The range flag flying on the backstop's crest, left of the middle.
void buildFlag(SceneBuilder& b, int pole, int cloth) {
    const double across = -8, ahead = (bermCrest + bermTopEnd) / 2, ground = groundHeight(across, ahead), top = ground + 4.2;
    Mesh staff;
    addCylinder(staff, 0, 4.4, 0.05, 0.04, 10, standingAt(at(across, ground - 0.2, ahead)));
    b.add(pole, staff);
    b.box(cloth, at(across + 0.05, top - 1.0, ahead + 0.02), at(across + 1.7, top, ahead - 0.02));
}

}  // namespace

RangeScene distanceRange() {
    RangeScene s;
    s.number = 1;
    SceneBuilder b;
    const int meadow = b.use(mownGrass({0.085, 0.16, 0.035}, {0.2, 0.18, 0.07}, 1.6, 101));
    const int rough = b.use(grass({0.07, 0.12, 0.03}, {0.22, 0.17, 0.07}, 102));
    const int bareEarth = b.use(earth({0.085, 0.055, 0.03}, {0.16, 0.13, 0.1}, 107));
    buildGround(b, meadow, rough, bareEarth);
    b.castsNoShadows(meadow);
    b.castsNoShadows(rough);
    b.castsNoShadows(bareEarth);
    const Woods woods{b.use(foliage({0.06, 0.13, 0.03}, 103)), b.use(foliage({0.035, 0.08, 0.025}, 104)),
                      b.use(foliage({0.025, 0.06, 0.035}, 108)), b.use(timber({0.07, 0.05, 0.035}, {0.04, 0.03, 0.02}, 105))};
    buildSideTrees(b, woods);
    buildFarWood(b, woods);
    buildDistanceBoards(b, b.use(paintedMetal({0.7, 0.7, 0.66}, 0.6, Wood, 106)),
                        b.use(timber({0.2, 0.15, 0.1}, {0.1, 0.07, 0.05}, 109)), s.decals);
    buildFlag(b, b.use(paintedMetal({0.6, 0.6, 0.6}, 0.4, Steel, 110)), b.use(stripedCanvas({0.6, 0.03, 0.02}, {0.6, 0.03, 0.02}, 1, 111)));
    s.world = b.scene();
    s.world.camera = firingLineCamera(eyeHeight, focal, axisX, horizonRow);
    // A summer morning: the sun low on the left, a clear sky with fair-weather cloud.
    const Vec3 sun = normalised({-0.7, 0.45, 0.35});
    s.world.lights = {{sun, {2.6, 2.35, 1.95}, 0.02, true}};
    s.world.surroundings = {{0.3, 0.42, 0.65}, {0.22, 0.23, 0.2}, {0.05, 0.06, 0.03}};
    const SkyLook look{.zenith = {0.12, 0.27, 0.62}, .horizon = {0.62, 0.68, 0.74}, .below = {0.1, 0.12, 0.08}, .sunTowards = sun,
                       .sunGlow = {0.4, 0.32, 0.2}, .cloudCover = 0.4, .cloudLit = {1.1, 1.05, 0.98}, .cloudShade = {0.55, 0.58, 0.66},
                       .seed = 11};
    // Hills far off, and the wood along the meadow's far end.
    s.sky = skyWith(look, {{0.035, 0.015, 3, {0.3, 0.36, 0.45}, {0.42, 0.47, 0.53}, false, 12},
                           {0.012, 0.004, 40, {0.05, 0.09, 0.04}, {0.12, 0.17, 0.12}, false, 13}});
    s.depthCode = [](double distance) {
        return uint8_t(std::clamp(betweenLanes(distance, laneDepth, true) + 0.5, 1.0, 254.0));
    };
    s.hazeDistance = 700;
    s.hazeColour = {0.55, 0.62, 0.7};
    s.occlusionReach = 0.8;
    s.occlusionStrength = 0.4;
    return s;
}
