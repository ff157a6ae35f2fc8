// The two clay pigeons in the air over the Skeet range: they fly in three dimensions under
// gravity, spin, are drawn in perspective (scenery never hides them) and break when hit.
#pragma once
#include <cstdint>

#include "game/gameplay.h"
#include "game/layouts/clay_pigeons.h"

enum PigeonStates : uint32_t { PigeonIdle = 0, PigeonFlying = 1, PigeonBreaking = 2 };

struct PigeonSlot {
    int32_t x, y, z;     // 16.16: world x to the right, y down, z away from the shooter
    int32_t vx, vy, vz;  // 16.16 per tick
    uint32_t PigeonState;
    int32_t frame;         // 16.16
    int32_t colourOffset;  // 16.16: 0, or the second series' first frame
    Rect rect;             // world units, as last drawn
};

constexpr uint32_t PigeonSlots = 2;

extern PigeonSlot pigeons[PigeonSlots];

void clearPigeons();
bool pigeonsIdle();
// One tick of one pigeon's flight or break.
void flyPigeon(PigeonSlot* pigeon);
// Where the pigeon shows in the world at its distance.
Rect pigeonRect(const PigeonSlot& pigeon);
// Every pigeon, once a tick.
void pigeonTick();
void drawPigeons(uint32_t zoom);
// True when the shot at P broke a pigeon, which scores a point.
bool hitPigeon(FixPoint p);
// The pictures loaded before the first throw, purgeable again.
void preloadPigeonPictures();
