// Large blocks for the memory manager: committed address space, whose pages the system
// backs only when they are touched.
#include "platform/windows/windows_api.h"

namespace platform {

uint64_t physicalMemoryBytes() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 0;
}

void* reserveMemory(uint64_t bytes) {
    if (bytes == 0 || bytes > SIZE_MAX) return nullptr;
    return VirtualAlloc(nullptr, static_cast<SIZE_T>(bytes), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void releaseMemory(void* block, uint64_t) {
    if (block) VirtualFree(block, 0, MEM_RELEASE);
}

}  // namespace platform
