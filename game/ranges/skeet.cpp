// The Skeet range: trap singles (game 0) and doubles (game 1), single-stand skeet (game 2),
// twenty pigeons each, called for with the reload control, two rounds to a throw.
#include "game/ranges/skeet.h"

#include "core/ticks.h"
#include "game/fixed_point.h"
#include "game/layouts/clay_pigeons.h"
#include "game/ranges/clay_pigeons.h"
#include "game/ranges/range_rules.h"
#include "game/scenery.h"
#include "menus/players.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

uint32_t PigeonsLaunched = 0;
uint32_t AwaitingLaunch = 0;
uint32_t LaunchDelayTicks = 0;

namespace {

enum SkeetGame : uint32_t { SinglesTrap = 0, DoublesTrap = 1, SingleStandSkeet = 2 };

constexpr uint32_t RoundsPerThrow = 2;
constexpr uint32_t PigeonsPerGame = 20;

enum TrapDirection : uint32_t { StraightAway = 0, ToTheRight = 1, ToTheLeft = 2, NoDirection = 3 };

// Up to `spread` units either way: each call a fresh draw.
int32_t jitter(int32_t spread = ThrowSpread) { return randomSigned(32767) * (2 * spread); }

uint32_t pigeonsThisThrow() {
    switch (currentPlayer.LastGame) {
        case SinglesTrap: return 1;
        case DoublesTrap: return 2;
        default: return PigeonsLaunched % 4 == 2 ? 2 : 1;  // single, single, double, ...
    }
}

// Skeet: the first pigeon of an even count comes from the left house, every other from
// the right.
void throwFromHouse(PigeonSlot* p, uint32_t i) {
    p->y = toFix(LaunchY) + jitter();
    if (i == 0 && PigeonsLaunched % 2 == 0) {
        p->x = toFix(LeftHouseX) + jitter();
        p->vx = HouseVx + jitter();
    } else {
        p->x = toFix(RightHouseX) + jitter();
        p->vx = -HouseVx + jitter();
    }
}

// Trap: straight away, to the right or to the left, never twice the same way in a throw.
TrapDirection throwFromTrap(PigeonSlot* p, TrapDirection previous) {
    p->x = toFix(TrapX) + jitter();
    p->y = toFix(LaunchY) + jitter();
    TrapDirection d;
    do d = static_cast<TrapDirection>(random(&gameRandom, 2));
    while (d == previous);
    int32_t sideways = d == ToTheRight ? TrapSideVx : d == ToTheLeft ? -TrapSideVx : 0;
    p->vx = sideways + jitter(TrapAimSpread);
    return d;
}

void throwPigeons() {
    uint32_t n = pigeonsThisThrow();
    TrapDirection previous = NoDirection;
    for (uint32_t i = 0; i < n; ++i) {
        PigeonSlot& p = pigeons[i];
        p = PigeonSlot{};
        p.z = LaunchZ + jitter();
        p.vy = LaunchVy;
        p.vz = LaunchVz;
        if (currentPlayer.LastGame == SinglesTrap || currentPlayer.LastGame == DoublesTrap)
            previous = throwFromTrap(&p, previous);
        else
            throwFromHouse(&p, i);
        p.PigeonState = PigeonFlying;
        p.colourOffset = random(&gameRandom, 1) == 0 ? toFix(PigeonSeriesFrames) : 0;
    }
    PigeonsLaunched += n;
}

void resetThrows(uint32_t awaiting) {
    RoundsLoaded = RoundsPerThrow;
    PigeonsLaunched = 0;
    AwaitingLaunch = awaiting;
    LaunchDelayTicks = 0;
    clearPigeons();
}

void openSkeet() { resetThrows(0); }

void startSkeet() {
    resetThrows(1);
    ShotsLeft = RoundsPerThrow;
    preloadPigeonPictures();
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

void advanceLaunch(uint32_t ticks) {
    if (LaunchDelayTicks == 0) return;
    if (LaunchDelayTicks > ticks) {
        LaunchDelayTicks -= ticks;
        return;
    }
    LaunchDelayTicks = 0;
    playSound(PigeonThrownSound);
    throwPigeons();
}

// Once every pigeon of the throw has come down or finished breaking: the next throw is
// called for, or the game is over after the twentieth pigeon.
void endOfThrow() {
    if (AwaitingLaunch || LaunchDelayTicks || !pigeonsIdle()) return;
    if (PigeonsLaunched >= PigeonsPerGame) {
        endRound();
        playSound(RoundEndSound);
        return;
    }
    AwaitingLaunch = 1;
    ShotsLeft = RoundsPerThrow;
    RoundsLoaded = RoundsPerThrow;
}

bool shootSkeet(FixPoint p) {
    if (!hitPigeon(p)) impact(p);
    return false;
}

}  // namespace

const RangeRules skeetRules{
    .openingScene = 7,
    .getReadyTicks = 0,
    .shotLimitEndsRound = false,
    .open = openSkeet,
    .start = startSkeet,
    .advance = advanceLaunch,
    .tick = pigeonTick,
    .followAim = endOfThrow,
    .holdsFire = holdsFire,
    .reloadPressed = callForThrow,
    .shoot = shootSkeet,
    .draw = drawPigeons,
};
