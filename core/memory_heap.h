// Internals of the memory manager shared by its source files: the heap's state, the record
// pool and the free list. Nothing outside core/memory*.cpp includes this.
#pragma once
#include <cstdint>

#include "core/memory.h"

namespace memory_heap {

constexpr uint64_t round16(uint64_t bytes) { return (bytes + 15) & ~uint64_t{15}; }

struct State {
    uint8_t* chunk;       // the super chunk as reserved; null before start
    uint64_t chunkBytes;
    bool started;         // lists and pool are set up
    uint8_t* heapStart;
    uint8_t* heapEnd;
    HandleRecord low;        // address list sentinels, bracketing every block in use
    HandleRecord high;
    HandleRecord purged;     // purged list sentinel (next/prev)
    HandleRecord purgeable;  // purge list sentinel (purgeNext/purgePrev)
    HandleRecord freeList;   // free list sentinel (next/prev), ascending addresses
    HandleRecord* pool;      // spare records, a stack through next
    uint8_t* extensions;     // record extension blocks, chained through their first word
};
extern State state;

// True for the request that failNthAllocation chose.
bool injectedFailureDue();

// The record extension blocks: a link word, then the records.
constexpr uint32_t ExtensionRecords = 500;
constexpr uint64_t ExtensionBytes = sizeof(void*) + ExtensionRecords * sizeof(HandleRecord);

inline uint8_t* bytesOf(const HandleRecord* r) { return static_cast<uint8_t*>(r->address); }
// Where a used block, or the low sentinel (address 0, sized up to the heap start), ends.
inline uint8_t* blockEnd(const HandleRecord* r) {
    return reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(r->address) + round16(r->size));
}
inline uint8_t* nodeEnd(const HandleRecord* node) { return bytesOf(node) + node->size; }

// Circular lists through next/prev.
void linkAfter(HandleRecord* position, HandleRecord* r);
void unlink(HandleRecord* r);
// The purge list, through purgeNext/purgePrev; an unlinked record has null links.
void linkPurgeHead(HandleRecord* r);
void unlinkPurge(HandleRecord* r);

// Takes a spare record, extending the pool from the OS when it is dry. Reports and gives
// null when the OS refuses.
HandleRecord* takeRecord();
void giveRecord(HandleRecord* r);
void releaseExtensions();

// Gives [address, address + size rounded to 16) back to the free list; owner is the used
// record just below the range.
void releaseRange(uint8_t* address, uint64_t size, HandleRecord* owner);
// Takes a range from a free node (found by address when node is null): either its start or
// its tail. The node's owner becomes owner.
void takeRange(uint8_t* address, uint64_t size, HandleRecord* owner, HandleRecord* node);

}  // namespace memory_heap
