// A started memory manager and quiet error reports, once per fuzzing process.
#pragma once
#include "core/errors.h"
#include "tests/support/started_memory.h"

inline void startFuzzMemory() {
    startMemoryOnce(uint64_t{256} << 20);
    setErrorsFatal(0);
}
