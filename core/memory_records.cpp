// Record lists and the pool of spare handle records.
#include "core/errors.h"
#include "core/memory_heap.h"
#include "platform/platform.h"

namespace memory_heap {

// Static storage starts zeroed, so before start-up the manager reads as not started.
State state;

namespace {

// One pair of link fields of a circular list: next/prev or purgeNext/purgePrev.
using Link = HandleRecord* HandleRecord::*;

// The position may be a sentinel linked to itself, so an empty list needs no special case.
template <Link Next, Link Prev>
void insertAfter(HandleRecord* position, HandleRecord* r) {
    r->*Prev = position;
    r->*Next = position->*Next;
    (position->*Next)->*Prev = r;
    position->*Next = r;
}

template <Link Next, Link Prev>
void remove(HandleRecord* r) {
    (r->*Prev)->*Next = r->*Next;
    (r->*Next)->*Prev = r->*Prev;
    // Null links mark the record as unlisted; freeHandle and setPurgeable test purgeNext for this.
    r->*Next = r->*Prev = nullptr;
}

}  // namespace

void linkAfter(HandleRecord* position, HandleRecord* r) {
    insertAfter<&HandleRecord::next, &HandleRecord::prev>(position, r);
}

void unlink(HandleRecord* r) { remove<&HandleRecord::next, &HandleRecord::prev>(r); }

// New entries go in at the head, so purgeMemory finds the oldest at the sentinel's purgePrev.
void linkPurgeHead(HandleRecord* r) {
    insertAfter<&HandleRecord::purgeNext, &HandleRecord::purgePrev>(&state.purgeable, r);
}

void unlinkPurge(HandleRecord* r) { remove<&HandleRecord::purgeNext, &HandleRecord::purgePrev>(r); }

void giveRecord(HandleRecord* r) {
    r->next = state.pool;
    state.pool = r;
}

namespace {

bool extendPool() {
    // The free list's index keeps room for every record.
    if (!reserveFreeIndex(state.records + ExtensionRecords)) return false;
    // If this fails, the larger index simply stays, and records is not raised.
    auto* block = static_cast<uint8_t*>(platform::reserveMemory(ExtensionBytes));
    if (!block) return false;
    state.records += ExtensionRecords;
    *reinterpret_cast<uint8_t**>(block) = state.extensions;
    state.extensions = block;
    auto* records = reinterpret_cast<HandleRecord*>(block + sizeof(void*));
    // Pushed last to first, so records[0] ends on top of the stack.
    for (uint32_t i = ExtensionRecords; i-- > 0;) giveRecord(&records[i]);
    return true;
}

}  // namespace

HandleRecord* takeRecord() {
    if (!state.pool && !extendPool()) {
        reportError("Out of malloc memory for Handles!\n");
        return nullptr;
    }
    HandleRecord* r = state.pool;
    // The link must be read before the record is cleared.
    state.pool = r->next;
    *r = HandleRecord{};
    return r;
}

// Leaves state.pool alone, though spare records in these blocks become invalid.
void releaseExtensions() {
    while (uint8_t* block = state.extensions) {
        // The link lies inside the block, so it is read before the release.
        state.extensions = *reinterpret_cast<uint8_t**>(block);
        platform::releaseMemory(block, ExtensionBytes);
    }
}

}  // namespace memory_heap
