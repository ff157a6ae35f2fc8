/*
 * Decides from the state bits and tick differences whether a held input acts on this call; a
 * release clears all but RepeatInitialised, so the next press fires at once.
 */
#include "input/repeat_timer.h"

#include "core/ticks.h"

uint32_t repeatFires(RepeatTimer* t, uint32_t input) {
    uint32_t now = getTicks();
    bool held = (input & t->mask) != 0;
    if (!(t->state & RepeatInitialised)) {
        t->lastTime = now;
        if (held) t->state |= HeldBeforeFirstUse;
        t->state |= RepeatInitialised;
    }
    if (!held) {
        t->lastTime = now;
        t->state &= ~(FiredAtPress | Repeating | HeldBeforeFirstUse);
        return 0;
    }
    if (t->state & HeldBeforeFirstUse) return 0;
    if (!(t->state & FiredAtPress)) {
        t->lastTime = now;
        t->state |= FiredAtPress;
        return 1;
    }
    uint32_t delay = t->state & Repeating ? t->interval : t->firstDelay;
    if (now - t->lastTime < delay) return 0;
    // Adding the delay instead of taking now keeps the rhythm: with both delays 10, lastTime 100
    // and now 113, the next repeat is due at 120.
    t->lastTime += delay;
    // After a stall the timer starts over from now rather than firing a burst.
    if (now - t->lastTime >= delay) t->lastTime = now;
    t->state |= Repeating;
    return 1;
}
