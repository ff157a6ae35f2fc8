/*
 * Gathers the manager's state into one view without changing it; its pointers lead into the live
 * lists and index, so later heap calls can outdate it.
 */
#include "core/memory_inspect.h"

#include "core/memory_heap.h"

using namespace memory_heap;

MemoryView inspectMemory() {
    // Each block's first word links to the next.
    uint32_t extensions = 0;
    for (const uint8_t* block = state.extensions; block; block = *reinterpret_cast<uint8_t* const*>(block))
        ++extensions;
    const FreeIndex& f = state.freeIndex;
    return MemoryView{state.started,   state.chunk,       state.chunkBytes, state.heapStart, state.heapEnd,
                      &state.low,      &state.high,       &state.purged,    &state.freeList, &state.purgeable,
                      state.pool,      extensions,        f.count,          f.addresses,     f.sizes,
                      f.nodes};
}
