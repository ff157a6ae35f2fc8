// The free list's index: every free node's address, size and record in ascending address
// order, in arrays of the manager's own taken from the OS, so that the node below an
// address is found by a binary search and the first or last node of a size by a scan of
// sizes alone, instead of a walk along the list. The list stays what the manager's rules
// are written against; the index follows each of its changes. There is room for as many
// nodes as there are records, for every node is a record.
#include <cstring>

#include "core/memory_heap.h"
#include "platform/platform.h"

namespace memory_heap {

namespace {

uint64_t bytesFor(uint64_t capacity) { return capacity * (sizeof(uint8_t*) + sizeof(uint64_t) + sizeof(HandleRecord*)); }

// The arrays in one block: addresses, then sizes, then records.
void pointInto(FreeIndex* index, uint8_t* block, uint64_t capacity) {
    index->block = block;
    index->capacity = capacity;
    index->addresses = reinterpret_cast<uint8_t**>(block);
    index->sizes = reinterpret_cast<uint64_t*>(block + capacity * sizeof(uint8_t*));
    index->nodes = reinterpret_cast<HandleRecord**>(block + capacity * (sizeof(uint8_t*) + sizeof(uint64_t)));
}

// How many nodes start at or below address: a binary search whose steps choose without a
// branch.
uint64_t countUpTo(const uint8_t* address) {
    const FreeIndex& f = state.freeIndex;
    if (f.count == 0) return 0;
    uint8_t* const* base = f.addresses;
    for (uint64_t length = f.count; length > 1;) {
        const uint64_t half = length / 2;
        base = base[half] <= address ? base + half : base;
        length -= half;
    }
    return static_cast<uint64_t>(base - f.addresses) + (*base <= address);
}

}  // namespace

bool reserveFreeIndex(uint64_t capacity) {
    FreeIndex& f = state.freeIndex;
    if (capacity <= f.capacity) return true;
    auto* block = static_cast<uint8_t*>(platform::reserveMemory(bytesFor(capacity)));
    if (!block) return false;
    FreeIndex grown{};
    pointInto(&grown, block, capacity);
    grown.count = f.count;
    if (f.count) {
        std::memcpy(grown.addresses, f.addresses, f.count * sizeof(uint8_t*));
        std::memcpy(grown.sizes, f.sizes, f.count * sizeof(uint64_t));
        std::memcpy(grown.nodes, f.nodes, f.count * sizeof(HandleRecord*));
    }
    releaseFreeIndex();
    f = grown;
    return true;
}

void releaseFreeIndex() {
    FreeIndex& f = state.freeIndex;
    if (f.block) platform::releaseMemory(f.block, bytesFor(f.capacity));
    f = FreeIndex{};
}

uint64_t positionAtOrBelow(const uint8_t* address) {
    const uint64_t count = countUpTo(address);
    return count ? count - 1 : NoPosition;
}

HandleRecord* nodeAt(uint64_t position) { return state.freeIndex.nodes[position]; }

void indexNodeAt(uint64_t position, HandleRecord* node) {
    FreeIndex& f = state.freeIndex;
    const uint64_t after = f.count - position;
    std::memmove(f.addresses + position + 1, f.addresses + position, after * sizeof(uint8_t*));
    std::memmove(f.sizes + position + 1, f.sizes + position, after * sizeof(uint64_t));
    std::memmove(f.nodes + position + 1, f.nodes + position, after * sizeof(HandleRecord*));
    f.addresses[position] = bytesOf(node);
    f.sizes[position] = node->size;
    f.nodes[position] = node;
    ++f.count;
}

void unindexNodeAt(uint64_t position) {
    FreeIndex& f = state.freeIndex;
    const uint64_t after = f.count - position - 1;
    std::memmove(f.addresses + position, f.addresses + position + 1, after * sizeof(uint8_t*));
    std::memmove(f.sizes + position, f.sizes + position + 1, after * sizeof(uint64_t));
    std::memmove(f.nodes + position, f.nodes + position + 1, after * sizeof(HandleRecord*));
    --f.count;
}

void reindexNodeAt(uint64_t position, const HandleRecord* node) {
    FreeIndex& f = state.freeIndex;
    f.addresses[position] = bytesOf(node);
    f.sizes[position] = node->size;
}

uint64_t firstPositionOf(uint64_t bytes) {
    const FreeIndex& f = state.freeIndex;
    for (uint64_t i = 0; i < f.count; ++i)
        if (f.sizes[i] >= bytes) return i;
    return NoPosition;
}

uint64_t lastPositionOf(uint64_t bytes) {
    const FreeIndex& f = state.freeIndex;
    for (uint64_t i = f.count; i-- > 0;)
        if (f.sizes[i] >= bytes) return i;
    return NoPosition;
}

}  // namespace memory_heap
