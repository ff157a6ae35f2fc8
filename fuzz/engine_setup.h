// A started memory manager and quiet error reports, once per fuzzing process.
#pragma once
#include "core/errors.h"
#include "core/memory.h"

inline void startFuzzMemory() {
    static bool started = false;
    if (started) return;
    started = true;
    superChunkSize = uint64_t{256} << 20;
    startMemoryManager();
    setErrorsFatal(0);
}
