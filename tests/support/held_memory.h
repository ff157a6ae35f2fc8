// What the memory manager holds: its blocks in use or purged (each has a record until it is
// freed) and the bytes of those in use. A leak leaves more blocks after the same work.
#pragma once
#include <cstddef>

#include "core/memory_inspect.h"

struct HeldMemory {
    size_t blocks = 0, bytes = 0;
};

inline HeldMemory heldMemory() {
    MemoryView v = inspectMemory();
    HeldMemory h;
    for (const HandleRecord* r = v.lowSentinel->next; r != v.highSentinel; r = r->next) {
        ++h.blocks;
        h.bytes += r->size;
    }
    for (const HandleRecord* r = v.purgedList->next; r != v.purgedList; r = r->next) ++h.blocks;
    return h;
}
