// Handles: relocatable blocks placed first-fit from the low end (fixed blocks last-fit from
// the high end), purged and compacted only when a request does not fit.
#include "core/memory.h"

#include <cstdlib>
#include <cstring>

#include "core/errors.h"
#include "core/memory_heap.h"

using namespace memory_heap;

namespace {

// An unmanaged record is followed by its block, kept on the heap's 16-byte grain.
constexpr uint64_t UnmanagedHeader = round16(sizeof(HandleRecord));

// Before the manager starts, requests go to the C library allocator.
Handle allocUnmanaged(uint32_t size, uint32_t flags) {
    auto* record = static_cast<HandleRecord*>(std::malloc(UnmanagedHeader + size));
    if (!record) {
        reportError("Out of memory, I need %ld bytes\n", static_cast<long>(size));
        return nullptr;
    }
    *record = HandleRecord{};
    record->address = reinterpret_cast<uint8_t*>(record) + UnmanagedHeader;
    record->size = size;
    record->flags = flags | Unmanaged;
    return record;
}

// Reads the setting by swapping in 1 and putting the returned value back.
bool errorsCurrentlyFatal() {
    int fatal = setErrorsFatal(1);
    setErrorsFatal(fatal);
    return fatal != 0;
}

// purgeMemory counts in 32 bits: a request of 0xFFFFFFF1 bytes rounds to 0x100000000, which a
// plain cast would turn into 0.
uint32_t clampedNeed(uint64_t bytes) {
    return bytes > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(bytes);
}

// Ordinary blocks: purge first, compact once when purging gives nothing.
bool placeLow(HandleRecord* record, uint64_t bytes) {
    bool compacted = false;
    for (;;) {
        if (uint64_t at = firstPositionOf(bytes); at != NoPosition) {
            HandleRecord* node = nodeAt(at);
            // A node's owner is the used record just below the gap, so linking after it keeps the
            // address list in address order.
            linkAfter(node->owner, record);
            // Set before takeRange, which moves the node's address up or gives the node back to
            // the pool.
            record->address = node->address;
            takeRange(bytesOf(node), bytes, record, at);
            return true;
        }
        if (purgeMemory(clampedNeed(bytes))) continue;
        if (compacted) return false;
        compactMemory();
        compacted = true;
    }
}

// Fixed blocks: compaction and purging alternate, compaction first.
bool placeHigh(HandleRecord* record, uint64_t bytes) {
    for (bool compactNext = true;; compactNext = !compactNext) {
        if (uint64_t at = lastPositionOf(bytes); at != NoPosition) {
            HandleRecord* node = nodeAt(at);
            // The tail is taken, so what remains of the gap still lies above the same owner.
            uint8_t* address = nodeEnd(node) - bytes;
            linkAfter(node->owner, record);
            record->address = address;
            takeRange(address, bytes, node->owner, at);
            return true;
        }
        // Gives up only on a purge turn that finds nothing, by which time the heap has been
        // compacted since the last purge.
        if (compactNext)
            compactMemory();
        else if (!purgeMemory(clampedNeed(bytes)))
            return false;
    }
}

}  // namespace

Handle allocHandle(uint32_t size, uint32_t flags) {
    if (size == 0) return nullptr;
    // Requests made before the manager starts count too, but those of size 0 do not.
    if (injectedFailureDue()) {
        reportError("Out of memory, I need %ld bytes\n", static_cast<long>(round16(size)));
        return nullptr;
    }
    if (!state.started) return allocUnmanaged(size, flags);
    HandleRecord* record = takeRecord();
    if (!record) return nullptr;
    record->size = size;
    // resizeHandle passes on the old flags, and a managed record still marked Unmanaged would go
    // to std::free.
    record->flags = flags & ~uint32_t{Unmanaged};
    uint64_t bytes = round16(size);
    if ((flags & Fixed) ? placeHigh(record, bytes) : placeLow(record, bytes)) return record;
    giveRecord(record);
    if (errorsCurrentlyFatal()) dumpMemory();
    reportError("Out of memory, I need %ld bytes\n", static_cast<long>(bytes));
    return nullptr;
}

void freeHandle(Handle h) {
    if (!h) return;
    if (h->flags & Unmanaged) {
        std::free(h);
        return;
    }
    if (h->purgeNext) unlinkPurge(h);
    // Neighbour and range are read first, because unlink nulls the links.
    HandleRecord* below = h->prev;
    uint8_t* block = bytesOf(h);
    uint64_t size = h->size;
    unlink(h);
    // The record is spare before the range goes back, so the release always has a node.
    giveRecord(h);
    // A purged handle has no range to return; for it, unlink acted on the purged list.
    if (block) releaseRange(block, size, below);
}

void* lockHandle(Handle h) {
    if (!h) return nullptr;
    h->flags |= Locked;
    return h->address;
}

void unlockHandle(Handle h) {
    if (h) h->flags &= ~uint32_t{Locked};
}

void setPurgeable(Handle h, bool on) {
    if (!h || (h->flags & Unmanaged)) return;
    // Setting an already purgeable block again moves it to the head, so it becomes the last in
    // line to be purged.
    if (h->purgeNext) unlinkPurge(h);
    // Only a block can be thrown away; a purged handle stays off the list.
    if (on && h->address) linkPurgeHead(h);
}

uint32_t handleSize(Handle h) { return h ? static_cast<uint32_t>(h->size) : 0; }

void purgeHandle(Handle h) {
    if (!h || !h->address || (h->flags & Unmanaged)) return;
    h->flags &= ~uint32_t{Locked};
    if (h->purgeNext) unlinkPurge(h);
    HandleRecord* below = h->prev;
    unlink(h);
    releaseRange(bytesOf(h), h->size, below);
    h->address = nullptr;
    // The record leaves the address list because compactMemory computes positions from the address
    // of each record there.
    linkAfter(&state.purged, h);
}

int purgeMemory(uint32_t bytesNeeded) {
    HandleRecord* list = &state.purgeable;
    if (!state.started || list->purgePrev == list) return 0;
    uint64_t remaining = bytesNeeded;
    while (list->purgePrev != list) {
        HandleRecord* oldest = list->purgePrev;
        uint64_t bytes = round16(oldest->size);
        purgeHandle(oldest);
        // For a need of 100, a 40-byte block gives 48 and leaves 52, then a 64-byte block ends the
        // loop. The freed ranges need not adjoin, so callers search again.
        if (bytes >= remaining) break;
        remaining -= bytes;
    }
    return 1;
}

void compactMemory() {
    if (!state.started) return;
    for (HandleRecord* r = state.low.next; r != &state.high; r = r->next) {
        if (r->flags & (Fixed | Locked)) continue;
        uint8_t* target = blockEnd(r->prev);
        uint8_t* current = bytesOf(r);
        if (current == target) continue;
        // Releasing first merges the block with the gap below it: a 32-byte gap under a 64-byte
        // block becomes one 96-byte node starting at target, of which 64 are taken and 32 stay
        // free above. Free nodes live in records, so the contents stay intact until the memmove,
        // whose ranges may overlap.
        releaseRange(current, r->size, r->prev);
        takeRange(target, r->size, r, NoPosition);
        r->address = target;
        std::memmove(target, current, r->size);
    }
}

Handle resizeHandle(Handle h, uint32_t newSize) {
    if (!h) return newSize ? allocHandle(newSize, 0) : nullptr;
    if (newSize == 0) {
        freeHandle(h);
        return nullptr;
    }
    if (newSize == h->size) return h;
    if (newSize < h->size && !(h->flags & Unmanaged)) {
        uint64_t oldBytes = round16(h->size);
        uint64_t newBytes = round16(newSize);
        h->size = newSize;
        // Only whole 16-byte units go back: 100 to 97 still occupies 112 and frees nothing, while
        // 100 to 40 frees the 64 bytes from offset 48.
        if (h->address && newBytes < oldBytes) releaseRange(bytesOf(h) + newBytes, oldBytes - newBytes, h);
        return h;
    }
    // The contents are to be kept: the allocation must not purge them.
    setPurgeable(h, false);
    // This may compact the heap and move h, so its address is read only afterwards. The new handle
    // starts off the purge list.
    Handle g = allocHandle(newSize, h->flags);
    if (g && h->address) std::memcpy(g->address, h->address, h->size < newSize ? h->size : newSize);
    freeHandle(h);
    return g;
}

// The sum covers scattered ranges, so a single request of that size can still fail.
uint64_t freeMemoryWithPurging() {
    if (!state.started) return 0;
    uint64_t total = 0;
    for (HandleRecord* node = state.freeList.next; node != &state.freeList; node = node->next)
        total += node->size;
    for (HandleRecord* r = state.low.next; r != &state.high; r = r->next)
        if (!(r->flags & Locked) && r->purgeNext) total += round16(r->size);
    return total;
}
