// The memory manager, started once per test or fuzzing program, with a heap of heapBytes
// (address space only: its pages become resident as blocks use them).
#pragma once
#include <cstdint>

#include "core/memory.h"

inline void startMemoryOnce(uint64_t heapBytes = uint64_t{64} << 20) {
    static bool started = false;
    if (started) return;
    started = true;
    superChunkSize = heapBytes;
    handleRecordCount = 2000;
    minimumOsChunk = 65536;
    startMemoryManager();
}
