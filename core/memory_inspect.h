// A read-only view of the memory manager's internals, for checks of its invariants.
#pragma once
#include <cstdint>

#include "core/memory.h"

struct MemoryView {
    bool started;
    const uint8_t* chunk;  // the super chunk as reserved
    uint64_t chunkBytes;
    const uint8_t* heapStart;
    const uint8_t* heapEnd;
    const HandleRecord* lowSentinel;  // the address list runs lowSentinel ... highSentinel
    const HandleRecord* highSentinel;
    const HandleRecord* purgedList;   // sentinels of circular lists through next/prev
    const HandleRecord* freeList;
    const HandleRecord* purgeList;    // sentinel of the list through purgeNext/purgePrev
    const HandleRecord* pool;         // spare records, a stack through next
    uint32_t extensionBlocks;         // record extension blocks taken from the OS
    // The free list's index: its nodes' addresses, sizes and records in address order.
    uint64_t freeIndexCount;
    const uint8_t* const* freeIndexAddresses;
    const uint64_t* freeIndexSizes;
    const HandleRecord* const* freeIndexNodes;
};

MemoryView inspectMemory();
