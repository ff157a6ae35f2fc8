// The single-instance lock: a named file mapping backed by the paging file. It exists while
// any process holds a handle to it, so it ends with the process however that ends.
#include "platform/win32/win32_internal.h"

namespace platform {

namespace {
HANDLE lock = nullptr;
}

bool acquireInstanceLock(const char* name) {
    HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, name);
    if (!mapping) return false;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mapping);
        return false;
    }
    lock = mapping;
    return true;
}

void releaseInstanceLock() {
    if (lock) CloseHandle(lock);
    lock = nullptr;
}

}  // namespace platform
