// The pictures the image and movie encoders take.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace authoring {

using Palette = std::array<uint8_t, 768>;  // 256 entries of red, green, blue

// Palette indices, rows top to bottom, no padding.
struct IndexedPicture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;
    Palette palette{};
};

// Red, green, blue per pixel, rows top to bottom, no padding.
struct RgbPicture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace authoring
