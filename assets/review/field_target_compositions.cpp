// The targets of the Skeet and Distance ranges and the Simulator on their scenes, placed
// by the game's own rules: pigeons thrown and flown under gravity, drawn in perspective
// about the field's centre; rabbits, the running boar and prairie dogs on the Distance
// lanes at their scales; the Simulator's figures up at their scenes' spawn points, hidden
// by nearer scenery through the depth map.
#include <algorithm>

#include "assets/review/firing_line_view.h"
#include "game/catalogue.h"
#include "game/layouts/clay_pigeons.h"
#include "game/layouts/distance_lanes.h"
#include "game/layouts/field_targets.h"
#include "game/layouts/simulator_spawns.h"

namespace {

constexpr int firstPigeon = 1741, firstFieldTarget = 1708;
constexpr int shotgun = 0, boltRifle = 7, pistol = 16;

// How the shooter sees the field: over the sights, through the telescope at the weapon's
// magnification (at least `least`), or at the zoom a game imposes, the weapon put down.
enum class Sight { Open, Telescope, Forced };
constexpr int forcedZoom = 8;

int zoomOf(Sight sight, int gun, int least) {
    if (sight == Sight::Open) return 1;
    if (sight == Sight::Forced) return forcedZoom;
    return std::max(least, int(weaponAt(uint32_t(gun))->ScopeZoom));
}

void holdWeapon(ComposedScreen& s, const PictureSet& pictures, Sight sight, int gun) {
    if (sight != Sight::Forced) heldWeapon(s, pictures, gun, sight == Sight::Open ? centrePose : telescopePose);
}

// The view offset that puts the middle of a world rectangle under the shot point, at
// (320, 260) on the screen, as far as the scene reaches: the telescope turned on a target.
struct ViewOffset {
    int x, y;
};
ViewOffset centredOn(const Rect& r, int zoom) {
    return {std::clamp(320 - (r.left + r.right) / 2 * zoom, 640 - 1200 * zoom, 0),
            std::clamp(260 - (r.top + r.bottom) / 2 * zoom, 480 - 600 * zoom, 0)};
}

// ---- Skeet ----

// A pigeon t ticks after its throw, as the firing line flies it: x, y and z move by the
// velocity, then gravity pulls; the frame turns once a tick.
struct Pigeon {
    double x, y, vx;
    int series;
    int breakingFrame = -1;  // from 0, or -1 while it flies
};

Rect pigeonRect(double x, double y, double z, bool breaking) {
    const float s = PerspectiveScale / (float(z) * PerspectiveDepth);
    const float sx = (float(x) - FieldCentreX) * s, sy = (float(y) - FieldCentreY) * s;
    const float w = (breaking ? BreakingPigeonSize : FlyingPigeonWidth) * s;
    const float h = (breaking ? BreakingPigeonSize : FlyingPigeonHeight) * s;
    const int left = int(sx) - int(w / 2) + FieldCentreX, top = int(sy) - int(h / 2) + FieldCentreY;
    return {left, top, left + int(w), top + int(h)};
}

void addPigeon(ComposedScreen& s, const Pigeon& p, int ticks, int vx, int vy) {
    constexpr double launchVy = -30, gravity = 0.4, launchVz = 2.8, startZ = 20;
    const double x = p.x + p.vx * ticks, y = p.y + launchVy * ticks + gravity * ticks * (ticks - 1) / 2;
    const double z = startZ + launchVz * ticks;
    const bool breaking = p.breakingFrame >= 0;
    const int frame = breaking ? int(FlyingPigeonFrames) + p.breakingFrame : ticks % int(FlyingPigeonFrames);
    s.order.push_back(DrawnPicture(firstPigeon + p.series * int(PigeonSeriesFrames) + frame,
                                   onScreen(pigeonRect(x, y, z, breaking), 1, vx, vy)));
}

ComposedScreen skeetScreen(const PictureSet& pictures, const std::string& name, const std::vector<Pigeon>& pigeons,
                           int ticks, int thrown) {
    ComposedScreen s{name, {}};
    for (const Pigeon& p : pigeons) addPigeon(s, p, ticks, startViewX, startViewY);
    heldWeapon(s, pictures, shotgun, centrePose);
    activeDisplay(s, shotgun, 2, thrown - 2, "Pigeons: " + std::to_string(thrown));
    sceneBeneath(s, pictures, rangeBackground(Skeet, 0), false);
    return s;
}

void addSkeet(std::vector<ComposedScreen>& out, const PictureSet& pictures) {
    // A trap double: one pigeon thrown to the right, the other to the left.
    const Pigeon right{TrapX, LaunchY, 8.4, 0}, left{TrapX - 4, LaunchY + 3, -7.6, 1};
    out.push_back(skeetScreen(pictures, "skeet-double-thrown", {right, left}, 10, 4));
    out.push_back(skeetScreen(pictures, "skeet-double-in-flight", {right, left}, 34, 4));
    Pigeon hit = right;
    hit.breakingFrame = 4;
    out.push_back(skeetScreen(pictures, "skeet-double-one-breaking", {hit, left}, 36, 4));
    // Skeet: a pair from both houses, the left one just broken.
    Pigeon fromLeft{LeftHouseX, LaunchY, 20.3, 0, 1}, fromRight{RightHouseX, LaunchY, -19.6, 1};
    out.push_back(skeetScreen(pictures, "skeet-from-both-houses", {fromLeft, fromRight}, 18, 12));
}

// ---- The Distance range ----

struct OnLane {
    int kind;
    int lane;
    double along;  // how far along its lane it stands, 0 to 1
    int32_t divisor = 1;  // of the lane's scale
    int32_t numerator = 1;
};

Rect laneRect(const PictureSet& pictures, const OnLane& t) {
    const DistanceLane& l = distanceLanes[t.lane];
    const IndexedPicture& p = pictures.at(firstFieldTarget + t.kind);
    const int32_t scale = l.scale * t.numerator / t.divisor;
    const int w = int((int64_t(p.width) * scale) >> 16), h = int((int64_t(p.height) * scale) >> 16);
    const int left = l.x + int((l.width - w) * t.along);
    return {left, l.y - h, left + w, l.y};
}

ComposedScreen distanceScreen(const PictureSet& pictures, const std::string& name, const std::vector<OnLane>& targets,
                              Sight sight, int gun, const std::string& counter, const OnLane* watched = nullptr) {
    ComposedScreen s{name, {}};
    constexpr int leastDistanceZoom = 3;
    const int zoom = zoomOf(sight, gun, leastDistanceZoom);
    int vx = startViewX, vy = startViewY;
    if (watched) {
        const ViewOffset v = centredOn(laneRect(pictures, *watched), zoom);
        vx = v.x;
        vy = v.y;
    }
    for (const OnLane& t : targets) s.order.push_back(DrawnPicture(firstFieldTarget + t.kind, onScreen(laneRect(pictures, t), zoom, vx, vy)));
    holdWeapon(s, pictures, sight, gun);
    activeDisplay(s, gun, 5, 46, counter);
    sceneBeneath(s, pictures, rangeBackground(Distance, 0), false, zoom, vx, vy);
    return s;
}

void addDistance(std::vector<ComposedScreen>& out, const PictureSet& pictures) {
    const std::vector<OnLane> rabbits{{RabbitRunningRight, 9, 0.35}, {RabbitRunningLeft, 31, 0.62}};
    out.push_back(distanceScreen(pictures, "distance-rabbits", rabbits, Sight::Open, boltRifle, "Seconds: 48"));
    out.push_back(distanceScreen(pictures, "distance-rabbits-telescope", rabbits, Sight::Telescope, boltRifle, "Seconds: 48", &rabbits[1]));
    const OnLane boar{OneShotRunningRight, 3, 0.4, 5, 4};
    out.push_back(distanceScreen(pictures, "distance-one-shot", {boar}, Sight::Telescope, boltRifle, "", &boar));
    out.push_back(distanceScreen(pictures, "distance-one-shot-zoom-8", {boar}, Sight::Forced, boltRifle, "", &boar));
    const std::vector<OnLane> dogs{{PrairieDog, 4, 0.7, 2}, {PrairieDog, 17, 0.2, 2}, {PrairieDog, 33, 0.55, 2}};
    out.push_back(distanceScreen(pictures, "distance-prairie-dogs", dogs, Sight::Open, boltRifle, "Seconds: 31"));
    out.push_back(distanceScreen(pictures, "distance-prairie-dogs-telescope", dogs, Sight::Telescope, boltRifle, "Seconds: 31", &dogs[1]));
    const std::vector<OnLane> jokes{{CodeRunningLeft0, 6, 0.3, 4},  {CodeRunningRight0, 14, 0.6, 4},
                                    {CodeRunningLeft1, 20, 0.2, 4}, {CodeRunningLeft2, 26, 0.75, 4},
                                    {CodeRunningLeft3, 31, 0.4, 4}, {CodeRunningRight1, 36, 0.55, 4}};
    out.push_back(distanceScreen(pictures, "distance-code-mode", jokes, Sight::Open, boltRifle, "Seconds: 48"));
}

// ---- The Simulator ----

struct StandingUp {
    int spot;  // index into the scene's spawn table
    int kind;
};

// A figure wholly up at its spawn point: rising ones stand on it, sliding ones reach
// out from the edge it slides from.
Rect spawnRect(const PictureSet& pictures, const SpawnRecord& r, int kind) {
    const IndexedPicture& p = pictures.at(firstFieldTarget + kind);
    const int w = int((int64_t(p.width) * r.scale) >> 16), h = int((int64_t(p.height) * r.scale) >> 16);
    if (r.motionKind == SlideOutRight) return {r.x, r.y - h, r.x + w, r.y};
    if (r.motionKind == SlideOutLeft) return {r.x - w, r.y - h, r.x, r.y};
    return {r.x - w / 2, r.y - h, r.x - w / 2 + w, r.y};
}

ComposedScreen simulatorScreen(const PictureSet& pictures, const std::vector<SceneArt>& scenes, const std::string& name,
                               uint32_t scene, const std::vector<StandingUp>& up, Sight sight, int gun, int vx, int vy) {
    ComposedScreen s{name, {}};
    const int zoom = zoomOf(sight, gun, 1);
    const SpawnTable table = simulatorSpawnTable(scene);
    const std::vector<uint8_t>* depths = nullptr;
    for (const SceneArt& art : scenes)
        if (art.number == int(scene)) depths = &art.depthMap;
    // Farthest first, as the game draws them.
    std::vector<StandingUp> order = up;
    std::sort(order.begin(), order.end(), [&](const StandingUp& a, const StandingUp& b) {
        return table.records[a.spot].depth > table.records[b.spot].depth;
    });
    for (const StandingUp& u : order) {
        const SpawnRecord& r = table.records[u.spot];
        s.order.push_back(DrawnPicture(firstFieldTarget + u.kind, onScreen(spawnRect(pictures, r, u.kind), zoom, vx, vy),
                                       DepthMasking{depths, r.depth, zoom, vx, vy}));
    }
    holdWeapon(s, pictures, sight, gun);
    activeDisplay(s, gun, 6, 380, "Seconds: 37");
    sceneBeneath(s, pictures, int(scene), true, zoom, vx, vy);
    return s;
}

struct SimulatorView {
    const char* name;
    uint32_t scene;
    std::vector<StandingUp> up;
};

void addSimulator(std::vector<ComposedScreen>& out, const PictureSet& pictures, const std::vector<SceneArt>& scenes) {
    // Three up in each scene, opponents and a bystander, near and far, all within the view
    // the firing line opens on.
    const SimulatorView views[] = {{"simulator-store-front", 2, {{0, 0}, {10, FirstInnocent}, {5, 3}}},
                                   {"simulator-alleyway", 3, {{0, 1}, {7, FirstInnocent + 1}, {14, 4}}},
                                   {"simulator-warehouse", 4, {{1, 5}, {4, 2}, {7, FirstInnocent + 2}}},
                                   {"simulator-city-street", 5, {{2, 0}, {5, 4}, {18, FirstInnocent}}},
                                   {"simulator-airplane-cabin", 6, {{8, 1}, {22, FirstInnocent + 1}, {45, 3}}}};
    for (const SimulatorView& v : views) {
        const SpawnTable table = simulatorSpawnTable(v.scene);
        // The view the firing line opens on, then the telescope on the farthest of them.
        out.push_back(simulatorScreen(pictures, scenes, v.name, v.scene, v.up, Sight::Open, pistol, startViewX, startViewY));
        const StandingUp far = *std::max_element(v.up.begin(), v.up.end(), [&](const StandingUp& a, const StandingUp& b) {
            return table.records[a.spot].depth < table.records[b.spot].depth;
        });
        const Rect r = spawnRect(pictures, table.records[far.spot], far.kind);
        const ViewOffset view = centredOn(r, zoomOf(Sight::Telescope, pistol, 1));
        out.push_back(simulatorScreen(pictures, scenes, std::string(v.name) + "-telescope", v.scene, v.up, Sight::Telescope,
                                      pistol, view.x, view.y));
    }
}

}  // namespace

std::vector<ComposedScreen> fieldTargetScreens(const PictureSet& pictures, const std::vector<SceneArt>& scenes) {
    std::vector<ComposedScreen> out;
    addSkeet(out, pictures);
    addDistance(out, pictures);
    addSimulator(out, pictures, scenes);
    return out;
}
