// Where the super chunk's address space comes from. The manager reserves it from the
// platform; a test may hand out chunks at addresses it chooses instead.
#pragma once
#include <cstdint>

struct ChunkSource {
    void* (*reserve)(uint64_t bytes);  // null when the bytes cannot be had
    void (*release)(void* block, uint64_t bytes);
};

// Takes effect at the next startMemoryManager; change it only while the manager is not
// started. A source without functions is the platform's own reservation.
void setSuperChunkSource(ChunkSource source);
