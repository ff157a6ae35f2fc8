// The free list: address-ordered nodes covering every heap byte not in a used block,
// merged on release so that no two nodes touch.
#include "core/errors.h"
#include "core/memory_heap.h"

namespace memory_heap {

namespace {

void insertNode(HandleRecord* after, uint8_t* address, uint64_t bytes, HandleRecord* owner) {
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
}

}  // namespace

void releaseRange(uint8_t* address, uint64_t size, HandleRecord* owner) {
    if (!address) {
        fatalError("Releasing a purged handle!\n");
        return;
    }
    uint64_t bytes = round16(size);
    HandleRecord* list = &state.freeList;
    HandleRecord* below = list->prev;
    while (below != list && bytesOf(below) > address) below = below->prev;
    HandleRecord* above = below->next;
    if (below != list && nodeEnd(below) == address) {
        below->size += bytes;
        below->owner = owner;
        if (above != list && nodeEnd(below) == bytesOf(above)) {
            below->size += above->size;
            unlink(above);
            giveRecord(above);
        }
    } else if (above != list && address + bytes == bytesOf(above)) {
        above->address = address;
        above->size += bytes;
        above->owner = owner;
    } else {
        insertNode(below, address, bytes, owner);
    }
}

void takeRange(uint8_t* address, uint64_t size, HandleRecord* owner, HandleRecord* node) {
    uint64_t bytes = round16(size);
    HandleRecord* list = &state.freeList;
    if (!node) {
        if (list->next == list) {
            fatalError("Tried to free memory when no memory is free!\n");
            return;
        }
        node = list->next;
        while (node != list && !(bytesOf(node) <= address && address < nodeEnd(node))) node = node->next;
        if (node == list) {
            fatalError("Requested memory range to free is not in the free list\n");
            return;
        }
    }
    node->owner = owner;
    if (address != bytesOf(node)) {
        node->size = static_cast<uintptr_t>(address - bytesOf(node));
    } else if (node->size == bytes) {
        unlink(node);
        giveRecord(node);
    } else {
        node->address = address + bytes;
        node->size -= bytes;
    }
}

}  // namespace memory_heap
