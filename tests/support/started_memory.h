// The memory manager, started once per test program with room for every test in it.
#pragma once
#include <cstdint>

#include "core/memory.h"

inline void startMemoryOnce() {
    static bool started = false;
    if (started) return;
    started = true;
    superChunkSize = uint64_t{64} << 20;
    handleRecordCount = 2000;
    minimumOsChunk = 65536;
    startMemoryManager();
}
