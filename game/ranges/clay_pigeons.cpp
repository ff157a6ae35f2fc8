/*
 * Moves, draws and breaks the pigeons held in a small shared array. A slot set to PigeonFlying
 * moves on each tick until it reaches the ground and goes idle, or until hitPigeon turns it to
 * PigeonBreaking, which plays the break pictures and then frees it. drawPigeons stores the
 * rectangle it drew in the slot and hitPigeon tests against that, so a shot is judged by what was
 * last on screen, and a pigeon needs to be drawn before it can be hit.
 */
#include "game/ranges/clay_pigeons.h"

#include "game/fixed_point.h"
#include "game/gameplay_pictures.h"
#include "game/layouts/clay_pigeons.h"
#include "graphics/shapes.h"
#include "menus/configuration.h"
#include "menus/players.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

PigeonSlot pigeons[PigeonSlots];

namespace {

constexpr int32_t FramesPerBreakingTick = 26214;  // 0.4 in 16.16
// With bullet drop on, a pistol breaks nothing this far out.
constexpr int32_t PistolReach = toFix(50);

// Both terms are 16.16, so the shift leaves a whole picture number and the offset selects the
// colour series.
Shape* pictureOf(const PigeonSlot& p) {
    return gameplayPicture(PigeonPictures, static_cast<uint32_t>(p.frame + p.colourOffset) >> 16);
}

bool outOfReach(const PigeonSlot& p) {
    return DropoffMode && currentWeapon()->WeaponClass == Pistol && p.z >= PistolReach;
}

// Shot spreads: it breaks a pigeon up to a pigeon's width beside it or height above or
// below what is drawn.
Rect hitBox(const PigeonSlot& p) {
    // The box grows to three times the width and height: a pigeon 20 wide at left 100 is hit from
    // 80 to 140.
    Rect r = p.rect;
    if (!firesShot(currentWeapon())) return r;
    int32_t w = r.width(), h = r.height();
    return Rect{r.left - w, r.top - h, r.right + w, r.bottom + h};
}

}  // namespace

void clearPigeons() {
    for (PigeonSlot& p : pigeons) p = PigeonSlot{};
}

bool pigeonsIdle() {
    for (const PigeonSlot& p : pigeons)
        if (p.PigeonState != PigeonIdle) return false;
    return true;
}

// Position moves by the old velocity before gravity changes it. A breaking pigeon stays where it
// was struck while its pictures run.
void flyPigeon(PigeonSlot* p) {
    if (p->PigeonState == PigeonFlying) {
        p->x += p->vx;
        p->y += p->vy;
        p->z += p->vz;
        p->vy += Gravity;
        if (p->y >= toFix(PigeonGroundY)) p->PigeonState = PigeonIdle;
        p->frame += FixOne;
        // Wrapping here keeps a flying pigeon out of the breaking pictures, which start at
        // FlyingPigeonFrames.
        if (p->frame >= toFix(FlyingPigeonFrames)) p->frame = 0;
    } else if (p->PigeonState == PigeonBreaking) {
        p->frame += FramesPerBreakingTick;
        if (p->frame >= toFix(PigeonSeriesFrames)) p->PigeonState = PigeonIdle;
    }
}

// Perspective is worked out in floating point; everything else on the firing line is fixed
// point.
Rect pigeonRect(const PigeonSlot& p) {
    // The scale falls as 1/z, so doubling the distance halves both the size and the offset from
    // the field's centre. z must be above zero, as it is a divisor.
    float s = PerspectiveScale / (static_cast<float>(p.z) / 65536.0f * PerspectiveDepth);
    float sx = (static_cast<float>(p.x) / 65536.0f - FieldCentreX) * s;
    float sy = (static_cast<float>(p.y) / 65536.0f - FieldCentreY) * s;
    bool breaking = p.PigeonState == PigeonBreaking;
    float w = (breaking ? BreakingPigeonSize : FlyingPigeonWidth) * s;
    float h = (breaking ? BreakingPigeonSize : FlyingPigeonHeight) * s;
    int32_t left = static_cast<int32_t>(sx) - static_cast<int32_t>(w / 2) + FieldCentreX;
    int32_t top = static_cast<int32_t>(sy) - static_cast<int32_t>(h / 2) + FieldCentreY;
    return Rect{left, top, left + static_cast<int32_t>(w), top + static_cast<int32_t>(h)};
}

void pigeonTick() {
    for (PigeonSlot& p : pigeons) flyPigeon(&p);
}

void drawPigeons(uint32_t zoom) {
    for (PigeonSlot& p : pigeons) {
        if (p.PigeonState == PigeonIdle) continue;
        p.rect = pigeonRect(p);
        Rect screen = worldToScreen(p.rect, zoom);
        drawShapeScaled(pictureOf(p), &screen);
    }
}

bool hitPigeon(FixPoint shot) {
    int32_t x = shot.x >> 16, y = shot.y >> 16;
    for (PigeonSlot& p : pigeons) {
        // A pigeon out of reach is skipped rather than ending the search, so the other one can
        // still be hit. One shot breaks at most one pigeon, the lower slot first.
        if (p.PigeonState != PigeonFlying || !hitBox(p).contains(x, y) || outOfReach(p)) continue;
        p.PigeonState = PigeonBreaking;
        p.frame = toFix(FlyingPigeonFrames);
        currentPlayer.LastScore += 1;
        playSound(PigeonBreakSound);
        return true;
    }
    return false;
}

void preloadPigeonPictures() {
    for (uint32_t k = 0; k < PigeonPictureCount; ++k) {
        Shape* picture = gameplayPicture(PigeonPictures, k);
        ensureShapeLoaded(picture);
        makeShapePurgeable(picture);
    }
}
