// The handle-based memory manager: every dynamic block of the engine comes from here.
#pragma once
#include <cstdint>

// A handle record, or a free-list node of the same shape. Every word that can hold an
// address is as wide as a pointer: the links, the block address, the third word (a node
// keeps its owner there) and the size (the address list's sentinels span the address space
// below and above the heap with it).
struct HandleRecord {
    void* address;   // current block address; null when purged
    uintptr_t size;  // size the owner asked for; the block occupies it rounded up to 16
    union {
        uint32_t flags;       // handle: bits 0-15 attributes, bits 16-31 tag
        HandleRecord* owner;  // free node: the used record whose block lies just below
    };
    HandleRecord* next;       // address list, purged list or free list; the pool's link
    HandleRecord* prev;
    HandleRecord* purgeNext;  // purge list; null when not purgeable
    HandleRecord* purgePrev;
};
using Handle = HandleRecord*;

enum HandleFlags : uint32_t {
    Unmanaged = 0x20,
    Fixed = 0x40,
    Locked = 0x80,
};
constexpr uint32_t handleTag(uint32_t tag) { return tag << 16; }
constexpr uint32_t tagOf(uint32_t flags) { return flags >> 16; }

// Reads the block address through a handle (null for a null or purged handle).
template <typename T = uint8_t>
inline T* deref(Handle h) { return h ? static_cast<T*>(h->address) : nullptr; }

// Sizing, set before startMemoryManager.
// The super chunk is reserved address space; its pages become resident as blocks use them.
// It is capped at maxSuperChunkSize: requested sizes and the sizes the dump prints are
// 32-bit, so the heap must stay below 4 GiB, and since purgeable resources are only thrown
// away when the heap is full, its size is also the ceiling of the game's resident memory.
// 512 MiB is far more than the game's resources and buffers need at once.
constexpr uint64_t maxSuperChunkSize = uint64_t{512} << 20;
extern uint64_t superChunkSize;  // default maxSuperChunkSize
extern uint32_t handleRecordCount;
extern uint32_t minimumOsChunk;

void startMemoryManager();
void releaseMemoryManager();

// Null for size 0, or when the block does not fit even after purging and compaction.
// Flags: Fixed, Locked and a tag.
Handle allocHandle(uint32_t size, uint32_t flags);
void freeHandle(Handle h);
void* lockHandle(Handle h);
void unlockHandle(Handle h);
// A purgeable block may vanish in any allocation: its handle then reads null and keeps its
// size and tag, and its owner reloads it. Only handles with a block can be purgeable.
void setPurgeable(Handle h, bool on);
// Shrinks in place; grows into a new handle with the same flags and contents. The old
// handle is gone after a grow, even when the grow fails (null).
Handle resizeHandle(Handle h, uint32_t newSize);
uint32_t handleSize(Handle h);
void purgeHandle(Handle h);
// Purges the longest-purgeable blocks until one covers what is still needed; 1 if any.
int purgeMemory(uint32_t bytesNeeded);
void compactMemory();
uint64_t freeMemoryWithPurging();
void dumpMemory();
Handle newStringHandle(const char* text);

// Failure injection for tests: the n-th request from now (1: the next one) fails as if the
// heap were full; 0 injects nothing. allocationsBeforeFailure tells how many requests the
// injection still waits for (0 once it has struck).
void failNthAllocation(uint32_t n);
uint32_t allocationsBeforeFailure();

// Fixed blocks for records that never move; the handle sits in the 16 bytes before them.
void* allocPointer(uint32_t size);
void* allocPointerZeroed(uint32_t size);
void freePointer(void* p);
// As resizeHandle: use the returned address; after a failed grow (null) the block is gone.
void* resizePointer(void* p, uint32_t newSize);
