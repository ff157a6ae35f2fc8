// What differs from range to range on the firing line, as one table of functions chosen by
// the range number. Each range's entry lives in its own file with the whole behaviour of
// that range; the firing line calls the entry at fixed points of its frame and round. An
// entry names only what its range does: a null function does nothing, and a shot at a
// range without a shoot function hits no target and strikes the scenery.
#pragma once
#include <cstdint>

#include "game/gameplay.h"

struct RangeRules {
    // The background scene the firing line opens on.
    uint32_t openingScene = 0;
    uint32_t panelSet = PanelSetA;
    // The countdown before a round's first shot.
    uint32_t getReadyTicks = 120;
    // A spent case is heard after each shot of a weapon that ejects one.
    bool spentCasesHeard = true;
    // Running out of ShotsLeft ends the round.
    bool shotLimitEndsRound = true;
    // The telescope magnifies at least this much (0: the weapon's own zoom).
    uint32_t minimumScopeZoom = 0;

    // openGameplay, after the common reset, before the range menu opens.
    void (*open)() = nullptr;
    // The screen's close.
    void (*close)() = nullptr;
    // startRound, after the common reset; loads the magazine and sets the shot limit.
    void (*start)() = nullptr;
    // The time limit that starts when the countdown ends; 0 = none.
    uint32_t (*timeLimit)(uint32_t game) = nullptr;
    // endRound, before the score is stored: bonuses and unlocks.
    void (*end)() = nullptr;

    // Once per frame with ticks > 0, after the round's timers.
    void (*advance)(uint32_t ticks) = nullptr;
    // Once per tick, after the recoil has decayed.
    void (*tick)() = nullptr;
    // Each frame of a running round, once the aim and the view have moved.
    void (*followAim)() = nullptr;
    // True while the trigger does nothing although rounds are loaded.
    bool (*holdsFire)() = nullptr;
    // The reload control in a running round; true when the range took it for itself.
    bool (*reloadPressed)() = nullptr;
    // A shot at P: hits, scoring and a miss's impact. True when it ended the round.
    bool (*shoot)(FixPoint p) = nullptr;
    // After the shot's recoil and flash; true when the range ended the round itself,
    // instead of counting down ShotsLeft.
    bool (*afterShot)() = nullptr;
    // The targets, between the scene and the crosshair, at zoom z.
    void (*draw)(uint32_t zoom) = nullptr;
};

extern const RangeRules noRangeRules;  // range 0, which no menu offers
extern const RangeRules indoorRules;
extern const RangeRules skeetRules;
extern const RangeRules distanceRules;
extern const RangeRules simulatorRules;

// The entry of a range number; noRangeRules for any number that is no playable range.
const RangeRules& rangeRules(uint32_t range);
// The entry of the range the firing line was built for.
inline const RangeRules& currentRules() { return rangeRules(CurrentRange); }
