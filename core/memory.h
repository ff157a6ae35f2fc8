// The handle-based memory manager: every dynamic block of the engine comes from here.
#pragma once
#include <cstdint>

struct HandleRecord {
    void* address;          // current block address; null when purged
    uint32_t size;          // size the owner asked for
    uint32_t flags;         // bits 0-15 attributes, bits 16-31 tag
    HandleRecord* next;     // address list or purged list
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
extern uint64_t superChunkSize;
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
