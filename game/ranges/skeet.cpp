// The Skeet range: trap singles (game 0) and doubles (game 1), single-stand skeet (game 2),
// twenty pigeons each, called for with the reload control, two rounds to a throw.
#include "game/ranges/skeet.h"

#include "core/ticks.h"
#include "game/ranges/range_rules.h"

uint32_t PigeonsLaunched = 0;
uint32_t AwaitingLaunch = 0;
uint32_t LaunchDelayTicks = 0;

namespace {

constexpr uint32_t RoundsPerThrow = 2;

void openSkeet() {
    RoundsLoaded = RoundsPerThrow;
    PigeonsLaunched = 0;
    AwaitingLaunch = 0;
    LaunchDelayTicks = 0;
}

void startSkeet() {
    RoundsLoaded = RoundsPerThrow;
    ShotsLeft = RoundsPerThrow;
    PigeonsLaunched = 0;
    AwaitingLaunch = 1;
    LaunchDelayTicks = 0;
}

// No pull while the shooter waits for a throw or the trap is about to throw.
bool holdsFire() { return AwaitingLaunch || LaunchDelayTicks; }

// The reload control calls for a throw; nothing is ever reloaded here.
bool callForThrow() {
    if (AwaitingLaunch) {
        AwaitingLaunch = 0;
        LaunchDelayTicks = 30 + random(&gameRandom, 30);
    }
    return true;
}

}  // namespace

const RangeRules skeetRules{
    .openingScene = 7,
    .getReadyTicks = 0,
    .shotLimitEndsRound = false,
    .open = openSkeet,
    .start = startSkeet,
    .holdsFire = holdsFire,
    .reloadPressed = callForThrow,
};
