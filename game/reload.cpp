/*
 * A reload lowers the weapon, waits out the loading sound and raises it again. reloadControl only
 * starts it; advanceReload then carries it through ReloadPhase and ReloadOffset, and Reloading
 * stays set until the weapon is back up.
 */
#include "game/ranges/range_rules.h"
#include "game/shooter.h"
#include "input/keyboard_mouse.h"
#include "sound/sound_effects.h"

namespace {

constexpr int32_t ReloadStep = 8;     // pixels per tick, down and up
// Reached after 32 ticks at 8 pixels each.
constexpr int32_t LoweredFully = 250;
constexpr int32_t OffScreen = 480;   // out of sight while the magazine is filled

}  // namespace

void reloadControl() {
    if (!controlPressed(ReloadBinding) || !RoundActive) return;
    const RangeRules& rules = currentRules();
    // The range is asked first, so one that uses this control for itself never starts a reload.
    if (rules.reloadPressed && rules.reloadPressed()) return;
    if (Reloading || RoundsLoaded >= static_cast<uint32_t>(currentWeapon()->Capacity)) return;
    Reloading = 1;
    ReloadPhase = ReloadLowering;
    ReloadOffset = 0;
}

void advanceReload(uint32_t ticks) {
    if (!Reloading) return;
    int32_t step = ReloadStep * static_cast<int32_t>(ticks);
    switch (ReloadPhase) {
        case ReloadLowering:
            ReloadOffset += step;
            if (ReloadOffset >= LoweredFully) {
                ReloadOffset = OffScreen;
                ReloadPhase = ReloadLoading;
                // The magazine is full from here; the sound is how long loading looks.
                RoundsLoaded = static_cast<uint32_t>(currentWeapon()->Capacity);
                voiceNotify = &ReloadVoice;
                playSound(static_cast<uint32_t>(currentWeapon()->ReloadSound));
            }
            break;
        case ReloadLoading:
            // The end of the sound is the only way out of this phase, so ReloadVoice must be tied
            // to it before it plays.
            if (!voicePlays(ReloadVoice)) {
                ReloadPhase = ReloadRaising;
                ReloadOffset = LoweredFully;
            }
            break;
        default:
            if (step >= ReloadOffset) {
                Reloading = 0;
                ReloadOffset = 0;
                // Input that piled up during the reload is dropped.
                flushInput();
            } else {
                ReloadOffset -= step;
            }
            break;
    }
}
