/*
 * Keeps screens in a doubly linked stack of handles and walks it once per pass. Updates go from
 * the top down through entries with passThrough set; drawing finds the lowest such reachable entry
 * and works back up. Pushing and popping set stackChanged, by which updatePass notices that a
 * callback altered the stack.
 */
#include "core/screen_stack.h"

#include "core/memory.h"
#include "core/ticks.h"

uint32_t frameTicks = 0;
uint32_t stackChanged = 0;

namespace {

struct StackEntry {
    Screen* screen;
    Handle below;
    Handle above;
    uint32_t passThrough;
};

Handle top = nullptr;
uint32_t lastUpdateTime = 0;

StackEntry* entry(Handle h) { return deref<StackEntry>(h); }

void doNothing(Screen*) {}
void doNothingUpdate(Screen*, uint32_t) {}

void closeAndFree(Screen* s) {
    s->close(s);
    freePointer(s);
}

// Closes the top screen and frees its entry; the one below becomes the top.
void dropTop() {
    // The screen's close runs while its entry is still on top, and below is read before the entry
    // is freed.
    closeAndFree(entry(top)->screen);
    Handle below = entry(top)->below;
    freeHandle(top);
    top = below;
}

}  // namespace

// The passes call these pointers without a null check, so a screen needs them filled before it is
// pushed.
void makeScreen(Screen* s) {
    s->close = doNothing;
    s->draw = doNothing;
    s->update = doNothingUpdate;
}

void pushScreen(Screen* s, uint32_t passThrough) {
    if (!s) return;
    lastUpdateTime = getTicks();
    Handle h = allocHandle(sizeof(StackEntry), 0);
    if (!h) {
        // The stack owns the screen from the call on, even when the push fails, so the caller must
        // not free it.
        closeAndFree(s);
        return;
    }
    stackChanged = 1;
    StackEntry* e = entry(h);
    e->screen = s;
    e->passThrough = passThrough;
    e->above = nullptr;
    e->below = top;
    if (top) entry(top)->above = h;
    top = h;
}

void popScreen() {
    if (!top) return;
    stackChanged = 1;
    dropTop();
    if (top) entry(top)->above = nullptr;
}

void replaceScreen(Screen* s) {
    if (!s) return;
    popScreen();
    pushScreen(s, 0);
}

void popAllScreens() {
    if (!top) return;
    while (top) dropTop();
    stackChanged = 1;
}

void resetScreenStack() {
    top = nullptr;
    stackChanged = 0;
    lastUpdateTime = getTicks();
}

Screen* topScreen() { return top ? entry(top)->screen : nullptr; }

void updatePass() {
    if (!top) return;
    uint32_t now = getTicks();
    frameTicks = now - lastUpdateTime;
    // After a pause of 30 ticks the screens see 7; the other 23 are dropped, since lastUpdateTime
    // moves to now.
    if (frameTicks > 7) frameTicks = 7;
    lastUpdateTime = now;
    stackChanged = 0;
    Handle current = top;
    Screen* s = entry(current)->screen;
    s->update(s, 0);
    uint32_t depth = 0;
    // Tested before current is touched again, because the update may have popped and freed that
    // entry.
    while (!stackChanged) {
        if (!entry(current)->passThrough) break;
        current = entry(current)->below;
        ++depth;
        if (!current) break;
        s = entry(current)->screen;
        s->update(s, depth);
    }
}

void drawPass() {
    if (!top) return;
    Handle lowest = top;
    while (entry(lowest)->passThrough && entry(lowest)->below) lowest = entry(lowest)->below;
    for (Handle h = lowest; h; h = entry(h)->above) {
        Screen* s = entry(h)->screen;
        s->draw(s);
    }
}
