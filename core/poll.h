// The one call through which every wait loop keeps the window alive: it pumps the window's
// messages, runs the idle tasks and tells the next key.
#pragma once
#include <cstdint>

using IdleFunction = void (*)(uint32_t argument);

// What poll does around the idle tasks, which the input layer provides and the application
// connects at start: drain the window's messages, and tell the key at the read end of the
// key queue. Until connected, poll only runs the idle tasks and tells 0.
using MessagePump = void (*)();
using KeyPeek = uint32_t (*)();
void connectMessagePump(MessagePump pump, KeyPeek peekKey);

// Pumps the messages, runs every idle task once (newest first; a task may remove itself)
// and returns the next key without removing it, or 0.
uint32_t poll();
// The new task's node, or null when it cannot be allocated (nothing is added then).
void* addIdleTask(IdleFunction function, uint32_t argument);
// Removes the first task with both that function and that argument, if any.
void removeIdleTask(IdleFunction function, uint32_t argument);
