// Checks every invariant of the memory manager's heap and lists; returns a description of
// the first one broken, or an empty string. The accounting of every record (lists plus
// pool) is the slow part and can be left out of checks made at each step.
#pragma once
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/memory_inspect.h"

namespace memory_check {

inline uint64_t round16(uint64_t n) { return (n + 15) & ~uint64_t{15}; }
inline const uint8_t* bytes(const HandleRecord* r) { return static_cast<const uint8_t*>(r->address); }
inline uint32_t low32(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }
// Where a record's range ends, as a full-width address (the sentinels' ranges start at 0 or
// end at the top of the address space).
inline uintptr_t spanEnd(const HandleRecord* r) { return reinterpret_cast<uintptr_t>(r->address) + r->size; }

// Walks a circular list from its sentinel through the given links, checking that each link
// is mirrored; fails on a list longer than limit (a cycle that misses the sentinel).
template <HandleRecord* HandleRecord::*Next, HandleRecord* HandleRecord::*Prev>
inline bool walk(const HandleRecord* sentinel, std::vector<const HandleRecord*>& out, size_t limit) {
    for (const HandleRecord* r = sentinel; out.size() <= limit;) {
        const HandleRecord* n = r->*Next;
        if (!n || n->*Prev != r) return false;
        if (n == sentinel) return true;
        out.push_back(n);
        r = n;
    }
    return false;
}

inline std::string heapViolation(bool accountRecords = true) {
    MemoryView v = inspectMemory();
    std::ostringstream why;
    if (!v.started) return "manager not started";
    const size_t limit = 1u << 22;
    const HandleRecord* low = v.lowSentinel;
    const HandleRecord* high = v.highSentinel;

    // Sentinels: the low one spans everything below the heap, the high one everything above.
    if (low->address || spanEnd(low) != reinterpret_cast<uintptr_t>(v.heapStart) || low->purgeNext)
        return "low sentinel does not end at the heap start";
    if (high->address != v.heapEnd || spanEnd(high) != UINTPTR_MAX || high->purgeNext)
        return "high sentinel does not reach the top of the address space";
    if (reinterpret_cast<uintptr_t>(v.heapStart) % 16 || reinterpret_cast<uintptr_t>(v.heapEnd) % 16)
        return "heap bounds not aligned";

    // Address list: low ... high, ascending, aligned, inside the heap, not overlapping.
    std::vector<const HandleRecord*> used;
    if (low->prev != high || high->next != low) return "address list not closed by its sentinels";
    for (const HandleRecord* r = low; r != high; r = r->next) {
        if (!r->next || r->next->prev != r) return "address list links not mirrored";
        if (r->next != high) used.push_back(r->next);
        if (used.size() > limit) return "address list does not reach the high sentinel";
    }
    const uint8_t* end = v.heapStart;
    for (const HandleRecord* r : used) {
        const uint8_t* a = bytes(r);
        if (!a) return "used record without a block";
        if (r->flags & Unmanaged) return "unmanaged record in the heap";
        if (reinterpret_cast<uintptr_t>(a) % 16) return "block not aligned to 16";
        if (a < end) return "used blocks out of order or overlapping";
        end = a + round16(r->size);
        if (end > v.heapEnd) return "block runs past the heap end";
        if (!r->purgeNext != !r->purgePrev) return "half-linked purge links";
    }

    // Free list: ascending, aligned, never adjacent, owned by the block just below.
    std::vector<const HandleRecord*> nodes;
    if (!walk<&HandleRecord::next, &HandleRecord::prev>(v.freeList, nodes, limit)) return "free list broken";
    for (size_t i = 0; i < nodes.size(); ++i) {
        const HandleRecord* n = nodes[i];
        if (n->size == 0 || n->size % 16 || reinterpret_cast<uintptr_t>(n->address) % 16)
            return "free node not on the 16-byte grain";
        if (bytes(n) < v.heapStart || bytes(n) + n->size > v.heapEnd) return "free node outside the heap";
        if (i > 0 && bytes(nodes[i - 1]) + nodes[i - 1]->size >= bytes(n))
            return "free nodes out of order, overlapping or adjacent";
    }

    // The free list's index lists the same nodes, addresses and sizes, in the same order.
    if (v.freeIndexCount != nodes.size()) return "the free list's index holds another number of nodes";
    for (size_t i = 0; i < nodes.size(); ++i)
        if (v.freeIndexNodes[i] != nodes[i] || v.freeIndexAddresses[i] != bytes(nodes[i]) || v.freeIndexSizes[i] != nodes[i]->size)
            return "the free list's index differs from the list";

    // Every heap byte in exactly one used block or one free node, in address order.
    const uint8_t* at = v.heapStart;
    const HandleRecord* below = low;
    for (size_t u = 0, f = 0; u < used.size() || f < nodes.size();) {
        bool takeNode = u == used.size() || (f < nodes.size() && bytes(nodes[f]) < bytes(used[u]));
        if (takeNode) {
            const HandleRecord* n = nodes[f++];
            if (bytes(n) != at) return "gap or overlap before a free node";
            if (n->owner != below) {
                why << "free node at " << static_cast<const void*>(n->address) << " has the wrong owner";
                return why.str();
            }
            at += n->size;
        } else {
            const HandleRecord* r = used[u++];
            if (bytes(r) != at) return "gap or overlap before a used block";
            at += round16(r->size);
            below = r;
        }
    }
    if (at != v.heapEnd) return "heap not covered to its end";

    // Purged list: records without blocks, off the purge list.
    std::vector<const HandleRecord*> purged;
    if (!walk<&HandleRecord::next, &HandleRecord::prev>(v.purgedList, purged, limit)) return "purged list broken";
    for (const HandleRecord* r : purged)
        if (r->address || r->purgeNext || r->purgePrev) return "purged record with a block or on the purge list";

    // Purge list: a subset of the used records (found by block address, as used is ordered).
    std::vector<const HandleRecord*> purgeable;
    if (!walk<&HandleRecord::purgeNext, &HandleRecord::purgePrev>(v.purgeList, purgeable, limit))
        return "purge list broken";
    for (const HandleRecord* r : purgeable) {
        auto found = std::lower_bound(used.begin(), used.end(), bytes(r),
                                      [](const HandleRecord* u, const uint8_t* a) { return bytes(u) < a; });
        if (!r->address || found == used.end() || *found != r) return "purge list holds a record not in use";
    }
    size_t linkedUsed = std::count_if(used.begin(), used.end(), [](const HandleRecord* r) { return r->purgeNext; });
    if (linkedUsed != purgeable.size()) return "purge links on a record off the purge list";

    if (!accountRecords) return {};
    // Every record is in exactly one place: a list or the pool.
    std::vector<const HandleRecord*> all(used);
    all.insert(all.end(), nodes.begin(), nodes.end());
    all.insert(all.end(), purged.begin(), purged.end());
    for (const HandleRecord* r = v.pool; r; r = r->next) {
        all.push_back(r);
        if (all.size() > limit) return "record pool does not end";
    }
    std::sort(all.begin(), all.end());
    if (std::adjacent_find(all.begin(), all.end()) != all.end()) return "a record is in two places";
    uint64_t records = uint64_t{handleRecordCount} + uint64_t{v.extensionBlocks} * 500;
    if (all.size() != records) {
        why << all.size() << " records accounted for, " << records << " exist";
        return why.str();
    }
    return {};
}

}  // namespace memory_check
