// What the media fuzz targets need of the engine: the memory manager, and errors that are
// only reported, never fatal.
#pragma once
#include "core/errors.h"
#include "core/memory.h"

inline int startMediaFuzzing() {
    superChunkSize = 256u << 20;
    setErrorsFatal(0);
    startMemoryManager();
    return 0;
}
