/*
 * Registers pumpMessages, peekKey and frameIsLocked as callbacks with the poll and error code.
 */
#include "app/engine_hooks.h"

#include "core/errors.h"
#include "core/poll.h"
#include "graphics/display.h"
#include "input/keyboard_mouse.h"

void connectEngineHooks() {
    connectMessagePump(pumpMessages, peekKey);
    holdDebugOutputWhile(frameIsLocked);
}
