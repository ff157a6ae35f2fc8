// Large blocks for the memory manager: reserved address space whose pages the system
// commits only when they are touched (no locking into physical memory).
#include <sys/mman.h>
#include <unistd.h>

#include "platform/platform.h"

namespace platform {

uint64_t physicalMemoryBytes() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

void* reserveMemory(uint64_t bytes) {
    if (bytes == 0) return nullptr;
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
}

void releaseMemory(void* block, uint64_t bytes) {
    if (block && bytes) munmap(block, bytes);
}

}  // namespace platform
