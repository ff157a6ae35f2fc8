// A 256-colour palette for pictures made by tests and benchmarks: every index a colour of
// its own, reds rising, blues falling, greens cycling.
#pragma once
#include <cstdint>

#include "tools/authoring/byte_writer.h"

inline authoring::Bytes spreadPalette() {
    authoring::Bytes p(768);
    for (uint32_t i = 0; i < 256; ++i) {
        p[3 * i] = static_cast<uint8_t>(i);
        p[3 * i + 1] = static_cast<uint8_t>(i * 3);
        p[3 * i + 2] = static_cast<uint8_t>(255 - i);
    }
    return p;
}
