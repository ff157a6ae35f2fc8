// The Simulator: five scenes on three levels, sixty seconds each, with points needed to
// unlock the next scene. Armed figures and bystanders come up from behind the scenery at
// the scene's spawn points; the higher the level, the shorter they stay and the more a hit
// is worth, or costs.
#include "core/ticks.h"
#include "game/layouts/simulator_spawns.h"
#include "game/ranges/field_targets.h"
#include "game/ranges/hit_effects.h"
#include "game/ranges/range_rules.h"
#include "game/scenery.h"
#include "menus/players.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

namespace {

constexpr uint32_t SimulatorRoundTicks = 3600;
constexpr uint32_t MostTargets = 3;
constexpr uint32_t AirplaneCabin = 4;  // the scene within its level
// A miss that strikes the airplane's shell or fittings reports this class, and ends the
// round with nothing.
constexpr uint32_t AirplaneClass = 1;

// The chance in percent that a new target is a bystander, by scene.
constexpr uint32_t innocentChance[ScenesPerLevel] = {10, 12, 16, 25, 33};

uint32_t level() { return SimulatorSceneIndex / ScenesPerLevel; }
uint32_t draw(uint32_t n) { return random(&gameRandom, n); }

int32_t lifetimeByLevel() {
    switch (level()) {
        case 0: return 180 + static_cast<int32_t>(draw(120));
        case 1: return 60 + static_cast<int32_t>(draw(120));
        default: return 60 + static_cast<int32_t>(draw(90));
    }
}

void spawnSimulatorTarget() {
    SpawnTable table = simulatorSpawnTable(SceneNumber);
    if (table.count == 0) return;
    uint32_t kind = draw(99) < innocentChance[SimulatorSceneIndex % ScenesPerLevel] ? FirstInnocent + draw(InnocentKinds - 1)
                                                                                    : draw(OpponentKinds - 1);
    uint32_t spot = draw(table.count - 1);
    int32_t slot = spawnFieldTarget(table.records[spot], static_cast<int32_t>(spot), kind);
    if (slot == NoSlot) return;
    fieldTargets[slot].Lifetime = lifetimeByLevel();
    sortFieldTargets();
}

void advanceSimulator(uint32_t ticks) {
    if (!RoundActive) return;  // between rounds the targets and bursts stand where the round left them
    advanceHitEffects(ticks);
    if (advanceFieldTargets(TargetGoneSound) < MostTargets) spawnSimulatorTarget();
}

// A bystander costs ten points a zone on the first level, twenty and thirty above; an
// opponent is worth a fifth more on the second level and three tenths more on the third.
int32_t pointsByLevel(const FieldTarget& target, int32_t zone) {
    int32_t l = static_cast<int32_t>(level());
    if (isInnocent(static_cast<uint32_t>(target.Kind))) return -zone * 10 * (l + 1);
    return zone + zone * (l == 2 ? 3 : l == 1 ? 2 : 0) / 10;
}

void endTheRound() {
    endRound();
    playSound(RoundEndSound);
}

bool shootSimulator(FixPoint p) {
    uint32_t s = SimulatorSceneIndex;
    FieldTargetScoring scoring{weaponReach(pistolLimit(s), shotgunLimit(s)), nullptr, pointsByLevel};
    int32_t points = hitFieldTarget(p, scoring);
    if (points == 0) {
        if (impact(p) != AirplaneClass || s % ScenesPerLevel != AirplaneCabin) return false;
        currentPlayer.LastScore = 0;
        endTheRound();
        return true;
    }
    // On the last level one bystander hit is the end.
    if (points < 0 && level() == SimulatorLevels - 1) {
        endTheRound();
        return true;
    }
    return false;
}

uint32_t simulatorTimeLimit(uint32_t) { return SimulatorRoundTicks; }

void endSimulator() {
    uint32_t s = SimulatorSceneIndex;
    if (unlocksNextScene(s) && currentPlayer.LastScore >= static_cast<int32_t>(pointsToAdvance(s)) &&
        currentPlayer.SimRange < s + 2)
        currentPlayer.SimRange = s + 2;
}

}  // namespace

const RangeRules simulatorRules{
    .openingScene = 2,  // the range menu then shows the chosen scene
    .panelSet = PanelSetB,
    .spentCasesHeard = false,
    .open = clearFieldTargets,
    .close = clearFieldTargets,
    .start = clearFieldTargets,
    .timeLimit = simulatorTimeLimit,
    .end = endSimulator,
    .advance = advanceSimulator,
    .shoot = shootSimulator,
    .draw = drawFieldTargets,
};
