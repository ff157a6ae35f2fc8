// A contents pattern that differs from block to block, to prove blocks keep their bytes.
#pragma once
#include <cstdint>

namespace memory_check {

inline uint8_t patternByte(uint32_t seed, uint32_t i) {
    return static_cast<uint8_t>(seed * 131 + i * 7 + (i >> 8));
}

inline void fillPattern(void* block, uint32_t bytes, uint32_t seed) {
    auto* p = static_cast<uint8_t*>(block);
    for (uint32_t i = 0; i < bytes; ++i) p[i] = patternByte(seed, i);
}

inline bool holdsPattern(const void* block, uint32_t bytes, uint32_t seed) {
    auto* p = static_cast<const uint8_t*>(block);
    for (uint32_t i = 0; i < bytes; ++i)
        if (p[i] != patternByte(seed, i)) return false;
    return true;
}

}  // namespace memory_check
