// Internals of the memory manager shared by its source files: the heap's state, the record
// pool and the free list. Nothing outside core/memory*.cpp includes this.
#pragma once
#include <cstdint>

#include "core/memory.h"

namespace memory_heap {

constexpr uint64_t round16(uint64_t bytes) { return (bytes + 15) & ~uint64_t{15}; }

// The free list's index (memory_free_index.cpp): three arrays of count entries in ascending
// address order, in one block from the OS.
struct FreeIndex {
    uint8_t* block;
    uint64_t capacity, count;
    uint8_t** addresses;
    uint64_t* sizes;
    HandleRecord** nodes;
};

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
    uint64_t records;        // records there are: the initial ones and the extensions'
    FreeIndex freeIndex;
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

// The free list's index. Room for capacity nodes (false when the OS refuses it). A
// position is a node's rank in address order; every node added to the list, taken off it,
// or moved or resized on it goes into, out of, or again into the index at its position.
constexpr uint64_t NoPosition = ~uint64_t{0};
bool reserveFreeIndex(uint64_t capacity);
void releaseFreeIndex();
// The last node starting at or below address; NoPosition when none does.
uint64_t positionAtOrBelow(const uint8_t* address);
HandleRecord* nodeAt(uint64_t position);
void indexNodeAt(uint64_t position, HandleRecord* node);
void unindexNodeAt(uint64_t position);
void reindexNodeAt(uint64_t position, const HandleRecord* node);
// The lowest (first) or highest (last) node of at least bytes; NoPosition when none is.
uint64_t firstPositionOf(uint64_t bytes);
uint64_t lastPositionOf(uint64_t bytes);

// Gives [address, address + size rounded to 16) back to the free list; owner is the used
// record just below the range.
void releaseRange(uint8_t* address, uint64_t size, HandleRecord* owner);
// Takes a range from a free node (the one at that index position, or the one holding the
// address for NoPosition): either its start or its tail. The node's owner becomes owner.
void takeRange(uint8_t* address, uint64_t size, HandleRecord* owner, uint64_t position);

}  // namespace memory_heap
