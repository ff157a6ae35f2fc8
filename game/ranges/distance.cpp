// The Distance range: rabbits against the clock (game 0), one shot at a target 200 feet
// out or more (game 1), prairie dogs for sixty seconds (game 2), all on the range's ground
// lanes, never hidden by the scenery.
#include "core/ticks.h"
#include "game/code_word.h"
#include "game/fixed_point.h"
#include "game/layouts/distance_lanes.h"
#include "game/ranges/field_targets.h"
#include "game/ranges/hit_effects.h"
#include "game/ranges/range_rules.h"
#include "game/scenery.h"
#include "game/shooter.h"
#include "menus/players.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

namespace {

enum DistanceGame : uint32_t { RabbitShoot = 0, OneShotOneHit = 1, VarmintHunter = 2 };

constexpr uint32_t RabbitShootTicks = 1500;
constexpr uint32_t VarmintHunterTicks = 3600;
// The one shot's result is shown through the telescope at this zoom.
constexpr uint32_t OneShotZoom = 8;
constexpr uint32_t MostRabbits = 2, MostOneShotTargets = 1, MostPrairieDogs = 3;
constexpr int32_t OneShotLifetime = 900;
// With bullet drop on, pistols and shotguns reach no farther.
constexpr int32_t HandgunAndShotgunReach = 170;
// Shot that misses is tried again this far to each side, diagonally.
constexpr int32_t ShotSpread = 4;
// Far rabbits are worth time: a hit worth 6 points or more adds 60 x points - 300 ticks.
constexpr int32_t TimeBonusPoints = 6;

// The one-shot target's points grow with its lane, farthest first (16.16).
constexpr int32_t oneShotMultipliers[OneShotLaneCount] = {104857, 98304, 91750, 85196, 78643, 72089, 65536};

uint32_t game() { return currentPlayer.LastGame; }
uint32_t draw(uint32_t n) { return random(&gameRandom, n); }

uint32_t distanceTimeLimit(uint32_t g) {
    return g == RabbitShoot ? RabbitShootTicks : g == VarmintHunter ? VarmintHunterTicks : 0;
}

// Far lanes keep their targets up longer.
int32_t forTheLane(int32_t lifetime, int32_t points) {
    if (points >= 7) return lifetime * 2;
    if (points >= 5) return lifetime * 3 / 2;
    return lifetime;
}

struct Runner {
    uint32_t kind;
    int32_t scale;
};

// Rabbits, or the code mode's other pictures at a quarter of the size.
Runner rabbit(bool runningRight, const DistanceLane& lane) {
    if (!codeMode) return {runningRight ? RabbitRunningRight : RabbitRunningLeft, lane.scale};
    static constexpr uint32_t right[] = {CodeRunningRight0, CodeRunningRight1};
    static constexpr uint32_t left[] = {CodeRunningLeft0, CodeRunningLeft1, CodeRunningLeft2, CodeRunningLeft3};
    uint32_t kind = runningRight ? right[draw(1)] : left[draw(3)];
    return {kind, lane.scale / 4};
}

// A runner comes up somewhere in the lane's first (running right) or last (running left)
// half and runs half the lane's width. The slot, or NoSlot.
int32_t spawnRunner(uint32_t laneIndex, bool runningRight, const Runner& runner, int32_t points) {
    const DistanceLane& lane = distanceLanes[laneIndex];
    int32_t offset = static_cast<int32_t>(draw(static_cast<uint32_t>(lane.width / 2)));
    int32_t x = runningRight ? lane.x + offset : lane.x - offset + lane.width;
    SpawnRecord record{x, lane.y, lane.depth, runner.scale, runningRight ? RunRight : RunLeft, points, 1};
    int32_t slot = spawnFieldTarget(record, static_cast<int32_t>(laneIndex), runner.kind);
    if (slot == NoSlot) return NoSlot;
    FieldTarget& t = fieldTargets[slot];
    t.startX = t.rect.left;
    t.endX = t.rect.left + (runningRight ? lane.width / 2 : -lane.width / 2);
    return slot;
}

void spawnRabbit() {
    bool runningRight = draw(1) == 1;
    uint32_t laneIndex = draw(DistanceLaneCount - 1);
    const DistanceLane& lane = distanceLanes[laneIndex];
    int32_t slot = spawnRunner(laneIndex, runningRight, rabbit(runningRight, lane), lane.points);
    if (slot == NoSlot) return;
    int32_t lifetime = 60 - static_cast<int32_t>(ElapsedTicks / 600) + static_cast<int32_t>(draw(60));
    fieldTargets[slot].Lifetime = forTheLane(lifetime < 30 ? 30 : lifetime, lane.points);
    sortFieldTargets();
}

void spawnOneShotTarget() {
    bool runningRight = draw(2) != 0;
    uint32_t laneIndex = draw(OneShotLaneCount - 1);
    const DistanceLane& lane = distanceLanes[laneIndex];
    Runner runner{runningRight ? OneShotRunningRight : OneShotRunningLeft, lane.scale * 4 / 5};
    int32_t slot = spawnRunner(laneIndex, runningRight, runner, 0);
    if (slot == NoSlot) return;
    fieldTargets[slot].Lifetime = OneShotLifetime;
    sortFieldTargets();
}

void spawnPrairieDog() {
    uint32_t laneIndex = draw(DistanceLaneCount - 1);
    const DistanceLane& lane = distanceLanes[laneIndex];
    int32_t x = lane.x + static_cast<int32_t>(draw(static_cast<uint32_t>(lane.width - 1)));
    SpawnRecord record{x, lane.y, lane.depth, lane.scale / 2, PopUp, lane.points, 1};
    int32_t slot = spawnFieldTarget(record, static_cast<int32_t>(laneIndex), PrairieDog);
    if (slot == NoSlot) return;
    fieldTargets[slot].Lifetime = forTheLane(30 + static_cast<int32_t>(draw(120)), lane.points);
    sortFieldTargets();
}

void advanceDistance(uint32_t ticks) {
    if (!RoundActive) return;  // between rounds the targets and bursts stand where the round left them
    advanceHitEffects(ticks);
    uint32_t standing = advanceFieldTargets(0);
    switch (game()) {
        case RabbitShoot:
            if (standing < MostRabbits) spawnRabbit();
            break;
        case OneShotOneHit:
            if (standing < MostOneShotTargets) spawnOneShotTarget();
            break;
        case VarmintHunter:
            if (standing < MostPrairieDogs) spawnPrairieDog();
            break;
        default: break;
    }
}

int32_t oneShotZone(const FieldTarget& target, int32_t zone) {
    if (game() != OneShotOneHit) return zone;
    return fixMul(oneShotMultipliers[target.Spot], toFix(zone)) >> 16;
}

int32_t hitDistanceTarget(FixPoint p) {
    FieldTargetScoring scoring{weaponReach(HandgunAndShotgunReach, HandgunAndShotgunReach), oneShotZone, nullptr};
    int32_t points = hitFieldTarget(p, scoring);
    if (points || game() == OneShotOneHit || !firesShot(currentWeapon())) return points;
    static constexpr FixPoint spread[] = {
        {-ShotSpread, -ShotSpread}, {-ShotSpread, ShotSpread}, {ShotSpread, -ShotSpread}, {ShotSpread, ShotSpread}};
    for (const FixPoint& d : spread)
        if ((points = hitFieldTarget({p.x + toFix(d.x), p.y + toFix(d.y)}, scoring))) return points;
    return 0;
}

bool shootDistance(FixPoint p) {
    int32_t points = hitDistanceTarget(p);
    if (points == 0) impact(p);
    else if (game() == RabbitShoot && points >= TimeBonusPoints) TimeLeftTicks += static_cast<uint32_t>(60 * points - 300);
    return false;
}

bool afterDistanceShot() {
    if (game() != OneShotOneHit) return false;
    ForcedZoom = OneShotZoom;
    scopeView();
    endRound();
    playSound(RoundEndSound);
    return true;
}

}  // namespace

const RangeRules distanceRules{
    .openingScene = 1,
    .minimumScopeZoom = 3,
    .open = clearFieldTargets,
    .close = clearFieldTargets,
    .timeLimit = distanceTimeLimit,
    .advance = advanceDistance,
    .shoot = shootDistance,
    .afterShot = afterDistanceShot,
    .draw = drawFieldTargets,
};
