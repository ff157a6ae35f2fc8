/*
 * Runs breath holding and the automatic-fire switch on countdowns in ticks. A press starts
 * HoldBreathTicks, its end starts OutOfBreathTicks, and a new press counts only once both are
 * zero.
 */
#include "game/shooter.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

namespace {

constexpr uint32_t BreathTicks = 180;  // held, then as long to recover
constexpr uint32_t AutoFireMessageShown = 60;

void advanceBreath(uint32_t ticks) {
    // Recovery is handled before the hold, so a recovery begun in this call keeps its full 180
    // ticks.
    if (OutOfBreathTicks) {
        if (ticks >= OutOfBreathTicks) {
            OutOfBreathTicks = 0;
            // A press made while recovering is not kept for later.
            controlPressed(BreathBinding);
        } else {
            OutOfBreathTicks -= ticks;
        }
    }
    if (HoldBreathTicks) {
        if (ticks >= HoldBreathTicks) {
            HoldBreathTicks = 0;
            OutOfBreathTicks = BreathTicks;
            playSound(OutOfBreathSound);
        } else {
            HoldBreathTicks -= ticks;
        }
    }
}

}  // namespace

void breathAndRateControls() {
    if (switchesAutomaticFire(WeaponPosition) && controlPressed(FireRateBinding)) {
        AutoFire ^= 1;
        AutoFireMessageTicks = AutoFireMessageShown;
        playSound(AutoFireToggleSound);
    }
    // The press is read last because reading consumes it: one made during the hold stays latched
    // until advanceBreath drops it.
    if (HoldBreathTicks == 0 && OutOfBreathTicks == 0 && controlPressed(BreathBinding)) {
        HoldBreathTicks = BreathTicks;
        playSound(HoldBreathSound);
    }
}

void advanceTimers(uint32_t ticks) {
    advanceReload(ticks);
    AutoFireMessageTicks = ticks < AutoFireMessageTicks ? AutoFireMessageTicks - ticks : 0;
    advanceBreath(ticks);
}
