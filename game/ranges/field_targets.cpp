/*
 * Runs the shared field targets from spawn to removal. spawnFieldTarget fills a slot in state
 * Appearing, advanceFieldTargets carries it through Shown and Leaving by the frame's ticks, and
 * hitFieldTarget sends it to Leaving early. Slot order is distance order: hits search from slot 0
 * up and drawing goes from the last slot down, so sortFieldTargets has to follow each spawn. The
 * caller sets Lifetime, and startX and endX for runners, between the spawn and the sort.
 */
#include "game/ranges/field_targets.h"

#include <algorithm>
#include <utility>

#include "core/frame_state.h"
#include "core/screen_stack.h"
#include "core/ticks.h"
#include "files/resource_file.h"
#include "game/gameplay_pictures.h"
#include "game/ranges/hit_effects.h"
#include "game/scenery.h"
#include "graphics/shapes.h"
#include "menus/configuration.h"
#include "menus/players.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

// A slot is free when its MotionKind is FreeSlot, and clearing relies on a value-initialised
// target reading as free.
FieldTarget fieldTargets[FieldTargetSlots];

namespace {

constexpr uint32_t FirstScoreMask = 1729;

bool occupied(const FieldTarget& t) { return t.MotionKind != FreeSlot; }
bool rises(const FieldTarget& t) { return t.MotionKind != SlideOutRight && t.MotionKind != SlideOutLeft; }
bool runs(const FieldTarget& t) { return t.MotionKind == RunLeft || t.MotionKind == RunRight; }

Shape* pictureOf(uint32_t kind) { return gameplayPicture(FieldTargetPictures, kind); }

// Multiplies by a 16.16 scale, in 64 bits so that the product can't overflow: 100 pixels at 32768
// (one half) give 50 units.
int32_t scaled(uint32_t size, int32_t scale) { return static_cast<int32_t>((int64_t{size} * scale) >> 16); }

// p of 20 ticks shown: rising targets grow from their feet, sliding ones from their edge.
void showPart(FieldTarget* t, int32_t p) {
    // A target 60 high at p = 5 shows 60 * 5 / 20 = 15 units above its feet. The bottom edge stays
    // put.
    if (rises(*t)) t->rect.top = t->rect.bottom - t->height * p / ComingUpTicks;
    else if (t->MotionKind == SlideOutRight) t->rect.right = t->rect.left + t->width * p / ComingUpTicks;
    else t->rect.left = t->rect.right - t->width * p / ComingUpTicks;
}

void advance(FieldTarget* t, int32_t ticks, uint32_t goneSound) {
    if (t->State != Shown) {
        t->counter = std::min(t->counter + ticks, ComingUpTicks);
        // Leaving plays the appearance backwards, from the whole picture to nothing.
        showPart(t, t->State == Appearing ? t->counter : ComingUpTicks - t->counter);
        if (t->counter < ComingUpTicks) return;
        if (t->State == Leaving) {
            // Only now does the slot, and with it the spawn spot, become free. Until then a hit
            // target still blocks a new one from the same spot.
            t->MotionKind = FreeSlot;
            if (goneSound) playSound(goneSound);
            return;
        }
        t->State = Shown;
        t->counter = 0;
        return;
    }
    if (runs(*t)) {
        // Capping at Lifetime makes a runner stop exactly at endX. Lifetime must not be zero,
        // since the next line divides by it. From startX 100 to endX 300 with Lifetime 80, tick 20
        // puts the left edge at 150.
        t->counter = std::min(t->counter + ticks, t->Lifetime);
        t->rect.left = t->startX + static_cast<int32_t>(int64_t{t->endX - t->startX} * t->counter / t->Lifetime);
        t->rect.right = t->rect.left + t->width;
    } else {
        t->counter += ticks;
    }
    if (t->counter >= t->Lifetime) {
        t->State = Leaving;
        t->counter = 0;
    }
}

// The zone of picture pixel (u, v): the score mask's byte, or 1 on an opaque pixel of a
// kind without a mask (or whose mask is missing).
int32_t zoneAt(uint32_t kind, Shape* picture, uint32_t u, uint32_t v, uint32_t width) {
    if (kind < MaskedKindCount) {
        uint32_t number = FirstScoreMask + kind;
        if (Handle mask = getResource(&gameResources, number)) {
            // Mask rows are as wide as the picture: at width 10, pixel (3, 2) is byte 23 after the
            // header. An offset beyond the resource counts as a miss.
            uint32_t offset = ScoreMaskHeader + v * width + u;
            int32_t zone = offset < handleSize(mask) ? deref(mask)[offset] : 0;
            releaseResource(&gameResources, number);
            return zone;
        }
    }
    return getShapePixel(picture, u, v) != 0;
}

// Picture coordinate of world offset d across a span of `span` units showing `size` pixels.
uint32_t pictureCoordinate(int32_t d, uint32_t size, int32_t span) {
    // Works in 16.16 and rounds down, so a d below span stays below size: d 15 of span 30 over 64
    // pixels gives 31. span must not be zero.
    int64_t ratio = (int64_t{size} << 16) / span;
    return static_cast<uint32_t>((d * ratio) >> 16);
}

uint32_t hitSound(uint32_t kind) {
    if (isCodeModeKind(kind)) return reactionSounds.first + random(&gameRandom, reactionSounds.count - 1);
    if (isInnocent(kind)) return InnocentHitSound;
    // The number given to random is the largest offset wanted, hence count - 1. In low memory just
    // the first sound is used.
    return targetHitSounds.first + (lowMemory ? 0 : random(&gameRandom, targetHitSounds.count - 1));
}

}  // namespace

void clearFieldTargets() {
    for (FieldTarget& t : fieldTargets) t = FieldTarget{};
    clearHitEffects();
}

// Scans all slots before changing any, because a target from the same spot may sit in any of them.
// The result is an index that holds only until the next sort. Lifetime is left at zero for the
// caller to set.
int32_t spawnFieldTarget(const SpawnRecord& record, int32_t spot, uint32_t kind) {
    int32_t slot = NoSlot;
    for (uint32_t k = 0; k < FieldTargetSlots; ++k) {
        if (!occupied(fieldTargets[k])) slot = static_cast<int32_t>(k);
        else if (fieldTargets[k].Spot == spot) return NoSlot;
    }
    if (slot == NoSlot) return NoSlot;
    FieldTarget& t = fieldTargets[slot];
    t = FieldTarget{};
    t.Spot = spot;
    t.Kind = static_cast<int32_t>(kind);
    t.MotionKind = record.motionKind;
    t.Depth = record.depth;
    t.Scale = record.scale;
    t.FixedPoints = record.fixedPoints;
    t.NoOcclusion = record.noOcclusion;
    ShapeSize size{};
    getShapeSize(pictureOf(kind), &size);
    t.width = scaled(size.width, record.scale);
    t.height = scaled(size.height, record.scale);
    t.State = Appearing;
    if (rises(t)) {
        // Starts with no height, feet at record.y and centred on record.x; showPart then raises
        // the top.
        t.rect.top = t.rect.bottom = record.y;
        t.rect.left = record.x - t.width / 2;
        t.rect.right = t.rect.left + t.width;
    } else {
        // Starts with no width at record.x, which stays the fixed edge while the target slides
        // out.
        t.rect.left = t.rect.right = record.x;
        t.rect.bottom = record.y;
        t.rect.top = record.y - t.height;
    }
    return slot;
}

uint32_t advanceFieldTargets(uint32_t goneSound) {
    uint32_t occupiedSlots = 0;
    for (FieldTarget& t : fieldTargets) {
        if (!occupied(t)) continue;
        // Counted before moving, so a target that goes away in this call still counts and a range
        // refills its place on the next call.
        ++occupiedSlots;
        advance(&t, static_cast<int32_t>(frameTicks), goneSound);
    }
    return occupiedSlots;
}

// Swaps neighbouring occupied slots until none are out of order; free slots keep their places, so
// depths 40, free, 20 become 20, free, 40. Equal depths are not swapped, which lets the loop end.
// Whole targets move, so slot numbers and pointers taken earlier may now mean another target.
void sortFieldTargets() {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        FieldTarget* previous = nullptr;
        for (FieldTarget& t : fieldTargets) {
            if (!occupied(t)) continue;
            if (previous && t.Depth < previous->Depth) {
                std::swap(t, *previous);
                swapped = true;
            }
            previous = &t;
        }
    }
}

void drawFieldTargets(uint32_t zoom) {
    for (uint32_t k = FieldTargetSlots; k-- > 0;) {
        const FieldTarget& t = fieldTargets[k];
        if (!occupied(t)) continue;
        Rect screen = worldToScreen(t.rect, zoom);
        Shape* picture = pictureOf(static_cast<uint32_t>(t.Kind));
        if (t.NoOcclusion) drawShapeScaled(picture, &screen);
        else drawShapeDepthMasked(picture, &screen, static_cast<uint32_t>(t.Depth));
    }
    drawHitEffects(zoom);
}

// The result is compared with a target's Depth, so both limits are in depth units.
int32_t weaponReach(int32_t pistolLimit, int32_t shotgunLimit) {
    if (!DropoffMode) return UnlimitedReach;
    switch (currentWeapon()->WeaponClass) {
        case Pistol: return pistolLimit;
        case Shotgun: return shotgunLimit;
        default: return UnlimitedReach;
    }
}

int32_t fieldTargetZone(const FieldTarget& t, int32_t x, int32_t y) {
    if (!t.rect.contains(x, y)) return 0;
    // Scenery nearer than the target at P takes the shot, whatever the target's mask.
    if (!t.NoOcclusion && depthAt(x, y) < static_cast<uint32_t>(t.Depth)) return 0;
    uint32_t kind = static_cast<uint32_t>(t.Kind);
    Shape* picture = pictureOf(kind);
    ShapeSize size{};
    getShapeSize(picture, &size);
    // Measured against the present rectangle, not the full size, because a target partly up is
    // drawn with its whole picture squeezed into that rectangle.
    uint32_t u = pictureCoordinate(x - t.rect.left, size.width, t.rect.width());
    uint32_t v = pictureCoordinate(y - t.rect.top, size.height, t.rect.height());
    return zoneAt(kind, picture, u, v, size.width);
}

int32_t hitFieldTarget(FixPoint p, const FieldTargetScoring& scoring) {
    int32_t x = p.x >> 16, y = p.y >> 16;
    for (FieldTarget& t : fieldTargets) {
        // A leaving target is passed over so that it can't score twice.
        if (!occupied(t) || t.State == Leaving || !t.rect.contains(x, y) || t.Depth > scoring.reach) continue;
        int32_t zone = fieldTargetZone(t, x, y);
        // A transparent or hidden point lets the shot go on to the next target behind.
        if (zone == 0) continue;
        // For example, the Distance range's one-shot game turns zone 5 in lane 0 into 104857 * 5
        // >> 16 = 7, which stands because those targets have no fixed points.
        if (scoring.zone) zone = scoring.zone(t, zone);
        t.State = Leaving;
        t.counter = 0;
        if (t.FixedPoints) zone = t.FixedPoints;
        int32_t points = scoring.points ? scoring.points(t, zone) : zone;
        currentPlayer.LastScore += points;
        playSound(hitSound(static_cast<uint32_t>(t.Kind)));
        startHitEffect(x, y, t.Scale);
        return points;
    }
    return 0;
}
