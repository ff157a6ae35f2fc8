// Vectors whose elements start on a 64-byte boundary, a cache line: the frame surfaces, and
// whatever is set beside them to measure copies at the frame's own alignment.
#pragma once
#include <cstddef>
#include <new>
#include <vector>

namespace platform {

constexpr size_t FrameAlignment = 64;

template <typename T>
struct CacheLineAllocator {
    using value_type = T;
    CacheLineAllocator() = default;
    template <typename U>
    CacheLineAllocator(const CacheLineAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t{FrameAlignment})); }
    void deallocate(T* p, size_t) { ::operator delete(p, std::align_val_t{FrameAlignment}); }
    template <typename U>
    bool operator==(const CacheLineAllocator<U>&) const { return true; }
};

template <typename T>
using AlignedVector = std::vector<T, CacheLineAllocator<T>>;

}  // namespace platform
