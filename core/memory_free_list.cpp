// The free list: address-ordered nodes covering every heap byte not in a used block,
// merged on release so that no two nodes touch. Nodes are found through the list's index.
#include "core/errors.h"
#include "core/memory_heap.h"

namespace memory_heap {

namespace {

void insertNode(HandleRecord* after, uint64_t position, uint8_t* address, uint64_t bytes, HandleRecord* owner) {
    HandleRecord* node = takeRecord();
    if (!node) {
        // Without a node the range cannot be tracked; it stays out of use.
        fatalReportedError();
        return;
    }
    node->address = address;
    node->size = bytes;
    node->owner = owner;
    linkAfter(after, node);
    indexNodeAt(position, node);
}

// The node at that position off the list, back to the pool.
void dropNode(uint64_t position) {
    HandleRecord* node = nodeAt(position);
    unindexNodeAt(position);
    unlink(node);
    giveRecord(node);
}

}  // namespace

void releaseRange(uint8_t* address, uint64_t size, HandleRecord* owner) {
    if (!address) {
        fatalError("Releasing a purged handle!\n");
        return;
    }
    uint64_t bytes = round16(size);
    HandleRecord* list = &state.freeList;
    const uint64_t at = positionAtOrBelow(address);
    // The first node above the range, in the index as on the list.
    const uint64_t next = at == NoPosition ? 0 : at + 1;
    HandleRecord* below = at == NoPosition ? list : nodeAt(at);
    HandleRecord* above = below->next;
    if (below != list && nodeEnd(below) == address) {
        below->size += bytes;
        below->owner = owner;
        if (above != list && nodeEnd(below) == bytesOf(above)) {
            below->size += above->size;
            dropNode(next);
        }
        reindexNodeAt(at, below);
    } else if (above != list && address + bytes == bytesOf(above)) {
        above->address = address;
        above->size += bytes;
        above->owner = owner;
        reindexNodeAt(next, above);
    } else {
        insertNode(below, next, address, bytes, owner);
    }
}

void takeRange(uint8_t* address, uint64_t size, HandleRecord* owner, uint64_t position) {
    uint64_t bytes = round16(size);
    HandleRecord* list = &state.freeList;
    if (position == NoPosition) {
        if (list->next == list) {
            fatalError("Tried to free memory when no memory is free!\n");
            return;
        }
        position = positionAtOrBelow(address);
        if (position == NoPosition || address >= nodeEnd(nodeAt(position))) {
            fatalError("Requested memory range to free is not in the free list\n");
            return;
        }
    }
    HandleRecord* node = nodeAt(position);
    node->owner = owner;
    if (address != bytesOf(node)) {
        node->size = static_cast<uintptr_t>(address - bytesOf(node));
        reindexNodeAt(position, node);
    } else if (node->size == bytes) {
        dropNode(position);
    } else {
        node->address = address + bytes;
        node->size -= bytes;
        reindexNodeAt(position, node);
    }
}

}  // namespace memory_heap
