// The Indoor range's target: a paper face at the distance the shooter sets (games 0 and
// 1, or the player's own picture), or a steel plate popping up at 25 places (game 2).
#pragma once
#include <cstdint>

#include "game/gameplay.h"
#include "graphics/screen_geometry.h"

enum TargetFaces : uint32_t { PaperFace = 0, SteelFace = 1 };

struct BulletHole {
    int32_t dx, dy;    // 16.16 offset from the target centre in unscaled face units
    uint32_t picture;  // hit-effect picture 0 to 3
};
constexpr uint32_t MaxBulletHoles = 100;

extern int32_t TargetX, TargetY;  // centre, 16.16 world units
extern uint32_t DistanceCode;     // 20 to 200; shown as DistanceCode - 15 feet
extern uint32_t TargetFace;
extern Rect TargetRect;           // world units, recomputed by every draw
extern uint32_t NewTargetRequest; // a steel place is to be chosen; nothing is drawn meanwhile
extern uint32_t LastSteelEntry;
extern BulletHole Holes[MaxBulletHoles];
extern uint32_t HoleCount;
extern int32_t MoveSpeed;         // 16.16 units per tick, the sign the direction
extern uint32_t MovePaused, MoveTimer;

void placeSteelTarget();
void moveIndoorTarget(uint32_t ticks);
void drawIndoorTarget(uint32_t zoom);
// 1 when P hits the face; scores the zone and the distance and leaves a hole.
uint32_t hitIndoorTarget(FixPoint p);

// The motion of a moving face starts over with each round; its pause timer runs in every
// frame on every range, round or not.
void startTargetMotion();
void advanceTargetPause(uint32_t ticks);
