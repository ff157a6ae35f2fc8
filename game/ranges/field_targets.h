// The five field targets that the Distance range and the Simulator share: they come up,
// stand or run for their lifetime and go down again, are drawn nearest last (hidden by
// nearer scenery unless told otherwise) and are hit through their score masks, nearest
// first. What a range spawns and how it scores beyond the mask is the range's own.
#pragma once
#include <cstdint>

#include "game/gameplay.h"
#include "game/layouts/field_targets.h"

enum FieldTargetState : int32_t { Leaving = -1, Shown = 0, Appearing = 1 };

struct FieldTarget {
    Rect rect;                         // world units, as now drawn
    int32_t width, height;             // the whole picture at the target's scale
    int32_t Depth;
    int32_t Scale;  // 16.16; also the size of its hit effect
    int32_t NoOcclusion;
    int32_t Kind;
    int32_t State;
    int32_t counter;  // ticks in the current state
    int32_t Spot;     // the spawn point or lane it came from
    int32_t FixedPoints;
    int32_t endX, startX;  // a running target's way
    int32_t Lifetime;      // ticks shown, or taken to run
    uint32_t MotionKind;   // FieldMotion; FreeSlot when the slot is free
};

constexpr uint32_t FieldTargetSlots = 5;
// Ticks to come up or go down.
constexpr int32_t ComingUpTicks = 20;
constexpr int32_t NoSlot = -1;

extern FieldTarget fieldTargets[FieldTargetSlots];

void clearFieldTargets();
// Takes the last free slot for a target of that kind from the record, unless a target
// from the same spot stands already. The slot, or NoSlot.
int32_t spawnFieldTarget(const SpawnRecord& record, int32_t spot, uint32_t kind);
// Moves every target on by the frame's ticks; the number of slots that were occupied. A
// target that has gone down frees its slot with goneSound (0: none).
uint32_t advanceFieldTargets(uint32_t goneSound);
// Nearest first, after every spawn.
void sortFieldTargets();
// Farthest first, then the hit effects.
void drawFieldTargets(uint32_t zoom);

// How a range scores a hit on its field targets.
struct FieldTargetScoring {
    int32_t reach;  // the farthest Depth the weapon reaches
    // The zone struck, before a target's fixed points take its place (null: as it is).
    int32_t (*zone)(const FieldTarget& target, int32_t zone);
    // The points a zone scores (null: the zone itself).
    int32_t (*points)(const FieldTarget& target, int32_t zone);
};
constexpr int32_t UnlimitedReach = INT32_MAX;
// With bullet drop on, pistols and shotguns reach only so far; rifles always reach.
int32_t weaponReach(int32_t pistolLimit, int32_t shotgunLimit);

// The zone of the target's score mask (or opaque picture) under world (x, y), 0 where the
// target is not, or where nearer scenery stands in front of it.
int32_t fieldTargetZone(const FieldTarget& target, int32_t x, int32_t y);
// The points of the target P hit, 0 when it hit none: the nearest target within reach,
// not hidden at P by nearer scenery, whose score mask (or, without one, opaque picture)
// is under P. The target goes down, LastScore takes the points, the hit is heard and its
// effect starts.
int32_t hitFieldTarget(FixPoint p, const FieldTargetScoring& scoring);
