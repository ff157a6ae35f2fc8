// The pictures the image and movie encoders take.
#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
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

// Red, green, blue and alpha (straight, 255 opaque) per pixel, rows top to bottom, no padding.
struct RgbaPicture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;
};

// Red, green, blue per pixel: count palette indices looked up in a palette of 256 entries.
inline std::vector<uint8_t> toRgb(const uint8_t* indices, size_t count, const uint8_t* palette) {
    std::vector<uint8_t> rgb(count * 3);
    uint8_t* out = rgb.data();
    for (size_t i = 0; i < count; ++i, out += 3) {
        const uint8_t* colour = palette + indices[i] * 3;
        uint8_t r = colour[0], g = colour[1], b = colour[2];
        out[0] = r;
        out[1] = g;
        out[2] = b;
    }
    return rgb;
}
inline std::vector<uint8_t> toRgb(const IndexedPicture& picture) {
    return toRgb(picture.pixels.data(), picture.pixels.size(), picture.palette.data());
}

// Refuses (std::invalid_argument) a picture whose pixels do not match its size, or whose
// size a file cannot hold (picture files and movies store 16-bit sizes).
template <typename Picture>
void checkPicture(const Picture& picture, size_t bytesPerPixel, uint32_t maxSide = 0xFFFF) {
    if (picture.width > maxSide || picture.height > maxSide)
        throw std::invalid_argument("picture too large for its file format");
    if (picture.pixels.size() != size_t{picture.width} * picture.height * bytesPerPixel)
        throw std::invalid_argument("picture pixels do not match its size");
}

}  // namespace authoring
