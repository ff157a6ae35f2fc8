/*
 * Turns the trigger into shots and draws the held weapon with its recoil and muzzle flash.
 * fireControls decides when fire may run; fire spends a round, plays the sounds, lets the range's
 * rules settle the hit, then leaves recoil and FlashPicture behind. recoilTick shrinks that recoil
 * on each call, and drawWeapon shows the flash once and clears it.
 */
#include "core/frame_state.h"
#include "core/screen_stack.h"
#include "game/fixed_point.h"
#include "game/gameplay_pictures.h"
#include "game/ranges/range_rules.h"
#include "game/scenery.h"
#include "game/shooter.h"
#include "game/weapon_pictures.h"
#include "graphics/shapes.h"
#include "input/cursor.h"
#include "sound/sound_numbers.h"

namespace {

constexpr uint32_t AutoFireInterval = 7;  // ticks between shots of a held trigger
constexpr uint32_t SpentCaseDelay = 20;

struct FlashGroupPictures {
    uint32_t base, spread;  // pictures base + 1 to base + spread
};
constexpr FlashGroupPictures flashGroups[] = {{15, 5}, {10, 5}, {0, 10}};

uint32_t actionCycleSound(WeaponAction action) {
    switch (action) {
        case BoltAction: return BoltCycleSound;
        case SlideAction: return SlideCycleSound;
        case HammerAction: return HammerCockSound;
        default: return 0;
    }
}

}  // namespace

void fireControls() {
    // The action of the last shot must have cycled before the next can be fired.
    if (GetReadyTicks == 0 && !voicePlays(ActionVoice)) {
        // An empty magazine takes the other branch, so a held trigger clicks once per press
        // instead of repeating.
        if (AutoFire && RoundsLoaded > 0 && controlHeld(TriggerBinding)) {
            AutoFireTicks += frameTicks;
            if (AutoFireTicks >= AutoFireInterval) {
                // The remainder is kept so the rate holds at uneven frame times: 9 ticks fire once
                // and carry 2 over.
                AutoFireTicks -= AutoFireInterval;
                fire();
            } else if (controlPressed(TriggerBinding)) {
                // A fresh press fires at once instead of waiting out the interval.
                fire();
            }
        } else {
            AutoFireTicks = 0;
            if (controlPressed(TriggerBinding)) fire();
        }
    }
    if (controlPressed(SwitchAimBinding)) {
        ScopeOn ^= 1;
        if (ScopeOn) {
            forceHideCursor();
            playSound(TelescopeOnSound);
        } else {
            leaveScopeView();
            playSound(TelescopeOffSound);
        }
    }
}

void fire() {
    const WeaponRecord* w = currentWeapon();
    const RangeRules& rules = currentRules();
    if (RoundsLoaded == 0) {
        playSound(static_cast<uint32_t>(w->EmptySound));
        return;
    }
    // Tested after the empty magazine, which clicks regardless, and before the round is spent, so
    // a held shot costs nothing.
    if (rules.holdsFire && rules.holdsFire()) return;
    RoundsLoaded -= 1;
    playSound(static_cast<uint32_t>(w->FireSound));
    // No cycling after the last round. voiceNotify is set just before the sound so that
    // fireControls can wait on ActionVoice.
    if (uint32_t cycle = actionCycleSound(w->ActionKind); cycle && RoundsLoaded > 0) {
        voiceNotify = &ActionVoice;
        playSound(cycle);
    }
    if (w->CasingFlag && rules.spentCasesHeard && !firesShot(w))
        scheduleSound(spentCaseSounds.first + random(&gameRandom, spentCaseSounds.count - 1), SpentCaseDelay);

    FixPoint p = shotPoint();
    // A true result from rules.shoot skips recoil, flash and shot count. Without that rule impact
    // runs and the comma yields false, so the shot carries on.
    if (rules.shoot ? rules.shoot(p) : (impact(p), false)) return;

    // Added after shotPoint was taken, so the kick cannot move this shot; negative is upward.
    RecoilY -= floatToFix(w->RecoilKick);
    // -4 to 3 units: the kick leans slightly to the left, as it always has.
    RecoilX += toFix(static_cast<int32_t>(random(&gameRandom, 7)) - 4);

    const FlashGroupPictures& flash = flashGroups[static_cast<uint32_t>(w->FlashGroup) % 3];
    // Stored one too high so that 0 can mean no flash: group 1 gives 11 to 15, or 11 when memory
    // is low.
    FlashPicture = 1 + flash.base + (lowMemory ? 0 : random(&gameRandom, flash.spread - 1));

    if (rules.afterShot && rules.afterShot()) return;
    // A count already at 0 is not lowered, so it never wraps and never ends the round here.
    if (ShotsLeft != 0 && --ShotsLeft == 0 && rules.shotLimitEndsRound) {
        endRound();
        playSound(RoundEndSound);
    }
}

void recoilTick() {
    int32_t damping = floatToFix(currentWeapon()->RecoilDamping);
    // With damping 0.5 a displacement of 8 units becomes 4, then 2.
    RecoilX = fixMul(RecoilX, damping);
    RecoilY = fixMul(RecoilY, damping);
}

void drawWeapon() {
    const WeaponRecord* w = currentWeapon();
    uint32_t frame = Pose;
    if (FlashPicture) {
        Shape* flash = gameplayPicture(MuzzleFlashPictures, FlashPicture - 1);
        // The telescope pose has no muzzle in the grid: a shot that ended the round in the
        // telescope flashes at the sight as well.
        if (ScopeOn || Pose == TelescopePose) {
            drawShape(flash, w->SightX, w->SightY);
        } else {
            // Pose counts row by row through a grid five wide: pose 7 is column 2, row 1.
            drawShape(flash, w->MuzzleX[Pose % MuzzleGridSize] + PoseShiftX,
                      w->MuzzleY[Pose / MuzzleGridSize] + PoseShiftY);
        }
        FlashPicture = 0;
        // The firing frames follow all the resting ones, hence the offset; low memory keeps the
        // resting frame.
        if (!lowMemory) frame = Pose + HeldWeaponRestingFrames;
    }
    // Drawn after the flash, so the weapon covers it; a forced zoom hides only the weapon.
    if (ForcedZoom == 0) drawShape(heldWeaponPicture(WeaponPosition, frame), PoseShiftX, PoseShiftY + ReloadOffset);
}
