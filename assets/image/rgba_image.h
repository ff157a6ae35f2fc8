// A straight-alpha RGBA picture in memory, the common currency between drawing,
// quantising, composing and writing review sheets.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // rows top to bottom

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h)) {}
    Rgba& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Rgba& at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Source over destination, both straight alpha.
Rgba blendOver(Rgba top, Rgba bottom);

// Copies src onto dst with its top-left at (x, y) of dst, blending over what is there.
void drawOver(RgbaImage& dst, const RgbaImage& src, int x, int y);
