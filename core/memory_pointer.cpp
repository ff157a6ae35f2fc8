// Pointer blocks: fixed handles whose handle sits in the 16 bytes before the address given out,
// and string handles.
#include <cstring>

#include "core/errors.h"
#include "core/memory.h"

namespace {

constexpr uint32_t PointerHeader = 16;

Handle hiddenHandle(void* p) { return *reinterpret_cast<Handle*>(static_cast<uint8_t*>(p) - PointerHeader); }

void* exposeBlock(Handle h) {
    auto* block = static_cast<uint8_t*>(h->address);
    *reinterpret_cast<Handle*>(block) = h;
    return block + PointerHeader;
}

// A size whose header would overflow the 32-bit block size is a request that cannot be met.
bool headerFits(uint32_t size) {
    if (size <= UINT32_MAX - PointerHeader) return true;
    reportError("Out of memory, I need %ld bytes\n", static_cast<long>(uint64_t{size} + PointerHeader));
    return false;
}

}  // namespace

void* allocPointer(uint32_t size) {
    if (size == 0 || !headerFits(size)) return nullptr;
    Handle h = allocHandle(size + PointerHeader, Fixed);
    return h ? exposeBlock(h) : nullptr;
}

void* allocPointerZeroed(uint32_t size) {
    void* p = allocPointer(size);
    if (p) std::memset(p, 0, size);
    return p;
}

void freePointer(void* p) {
    if (p) freeHandle(hiddenHandle(p));
}

void* resizePointer(void* p, uint32_t newSize) {
    if (!p) return allocPointer(newSize);
    if (newSize == 0 || !headerFits(newSize)) {
        freePointer(p);
        return nullptr;
    }
    Handle h = resizeHandle(hiddenHandle(p), newSize + PointerHeader);
    return h ? exposeBlock(h) : nullptr;
}

Handle newStringHandle(const char* text) {
    if (!text) return nullptr;
    size_t bytes = std::strlen(text) + 1;
    if (bytes > UINT32_MAX) return nullptr;
    Handle h = allocHandle(static_cast<uint32_t>(bytes), 0);
    if (h) std::memcpy(h->address, text, bytes);
    return h;
}
