/*
 * Keeps idle tasks in a singly linked list of handles and runs them on each poll, between the
 * message pump and the key peek. Nodes are added at the head, so a task added during a run first
 * runs on the next poll.
 */
#include "core/poll.h"

#include "core/memory.h"

namespace {

struct IdleTask {
    Handle next;
    IdleFunction function;
    uint32_t argument;
};

Handle idleTasks = nullptr;
bool idleTasksRunning = false;
MessagePump messagePump = nullptr;
KeyPeek nextKey = nullptr;

IdleTask* task(Handle h) { return deref<IdleTask>(h); }

void runIdleTasks() {
    // A task may call poll itself, for instance through waitTicks; the inner call then skips the
    // tasks instead of recursing.
    if (idleTasksRunning) return;
    idleTasksRunning = true;
    for (Handle h = idleTasks; h;) {
        // Taken before the call, so a task may remove itself.
        Handle next = task(h)->next;
        task(h)->function(task(h)->argument);
        h = next;
    }
    idleTasksRunning = false;
}

}  // namespace

void connectMessagePump(MessagePump pump, KeyPeek peekKey) {
    messagePump = pump;
    nextKey = peekKey;
}

uint32_t poll() {
    if (messagePump) messagePump();
    runIdleTasks();
    return nextKey ? nextKey() : 0;
}

void* addIdleTask(IdleFunction function, uint32_t argument) {
    Handle h = allocHandle(sizeof(IdleTask), 0);
    if (!h) return nullptr;
    task(h)->next = idleTasks;
    task(h)->function = function;
    task(h)->argument = argument;
    idleTasks = h;
    return h;
}

void removeIdleTask(IdleFunction function, uint32_t argument) {
    // link addresses the pointer that leads to the node, so the head needs no special case.
    for (Handle* link = &idleTasks; *link; link = &task(*link)->next) {
        Handle h = *link;
        if (task(h)->function == function && task(h)->argument == argument) {
            *link = task(h)->next;
            freeHandle(h);
            return;
        }
    }
}
