// The Distance range: rabbits against the clock (game 0), one shot at a target 200 feet
// out or more (game 1), prairie dogs for sixty seconds (game 2).
#include "game/ranges/range_rules.h"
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

uint32_t distanceTimeLimit(uint32_t game) {
    return game == RabbitShoot ? RabbitShootTicks : game == VarmintHunter ? VarmintHunterTicks : 0;
}

bool afterDistanceShot() {
    if (currentPlayer.LastGame != OneShotOneHit) return false;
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
    .timeLimit = distanceTimeLimit,
    .afterShot = afterDistanceShot,
};
