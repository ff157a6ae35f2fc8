// The handle-based memory manager: every dynamic block of the engine comes from here.
#pragma once
#include <cstdint>

// A handle record, or a free-list node of the same shape. Pointer fields take the native
// width, so the third word is as wide as a pointer: a node keeps its owner there.
struct HandleRecord {
    void* address;  // current block address; null when purged
    uint32_t size;  // size the owner asked for; the block occupies it rounded up to 16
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
// It is capped at maxSuperChunkSize: block and free-node sizes are 32-bit, so the heap must
// stay below 4 GiB, and since purgeable resources are only thrown away when the heap is full,
// its size is also the ceiling of the game's resident memory. 512 MiB holds all of the
// game's resources many times over.
constexpr uint64_t maxSuperChunkSize = uint64_t{512} << 20;
extern uint64_t superChunkSize;  // default maxSuperChunkSize
extern uint32_t handleRecordCount;
extern uint32_t minimumOsChunk;

void startMemoryManager();
void releaseMemoryManager();

Handle allocHandle(uint32_t size, uint32_t flags);
void freeHandle(Handle h);
void* lockHandle(Handle h);
void unlockHandle(Handle h);
void setPurgeable(Handle h, bool on);
Handle resizeHandle(Handle h, uint32_t newSize);
uint32_t handleSize(Handle h);
void purgeHandle(Handle h);
int purgeMemory(uint32_t bytesNeeded);
void compactMemory();
uint64_t freeMemoryWithPurging();
void dumpMemory();
Handle newStringHandle(const char* text);

void* allocPointer(uint32_t size);
void* allocPointerZeroed(uint32_t size);
void freePointer(void* p);
void* resizePointer(void* p, uint32_t newSize);
