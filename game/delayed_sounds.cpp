/*
 * Holds sounds back for a number of ticks in a doubly linked list, newest first. An entry made by
 * scheduleSound is freed when runDelayedSounds plays it or clearDelayedSounds drops it, so a sound
 * starts at the first run after its delay.
 */
#include "core/memory.h"
#include "core/ticks.h"
#include "game/gameplay.h"
#include "sound/sound_effects.h"

namespace {

struct DelayedSound {
    DelayedSound* next;
    DelayedSound* previous;
    uint32_t startTick;
    uint32_t delay;
    uint32_t sound;
};

DelayedSound* newest = nullptr;

void unlink(DelayedSound* d) {
    if (d->previous) d->previous->next = d->next;
    else newest = d->next;
    if (d->next) d->next->previous = d->previous;
}

}  // namespace

void scheduleSound(uint32_t sound, uint32_t delayTicks) {
    auto* d = static_cast<DelayedSound*>(allocPointer(sizeof(DelayedSound)));
    // Without memory the sound is simply dropped.
    if (!d) return;
    d->startTick = getTicks();
    d->delay = delayTicks;
    d->sound = sound;
    d->previous = nullptr;
    d->next = newest;
    if (newest) newest->previous = d;
    newest = d;
}

void runDelayedSounds() {
    uint32_t now = getTicks();
    for (DelayedSound* d = newest; d;) {
        // Read now, since d may be freed below.
        DelayedSound* next = d->next;
        // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 4 is 20
        // ticks.
        if (now - d->startTick >= d->delay) {
            unlink(d);
            playSound(d->sound);
            freePointer(d);
        }
        d = next;
    }
}

void clearDelayedSounds() {
    while (newest) {
        DelayedSound* d = newest;
        newest = d->next;
        freePointer(d);
    }
}
