// A picture as the game stores it: 256-colour palette, screen offset, size and 8-bit
// indices, index 0 being transparent.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "assets/image/rgba_image.h"

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 256>;

struct IndexedPicture {
    int number = 0;
    int x = 0, y = 0;  // offset: the screen position, or the hot-spot displacement
    int width = 0, height = 0;
    Palette palette{};
    std::vector<uint8_t> indices;  // rows top to bottom
};

// The resource bytes: palette (768), x and y offset, width, height (little-endian), indices.
std::vector<uint8_t> encodePictureResource(const IndexedPicture& picture);

// The picture as the 15/16-bit screen would hold its colours; index 0 comes out clear.
RgbaImage toRgba(const IndexedPicture& picture);
