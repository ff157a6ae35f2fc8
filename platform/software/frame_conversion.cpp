#include "platform/software/frame_conversion.h"

#include <array>
#include <cstring>

namespace platform {

namespace {

// Widens a channel of `bits` bits to 8 bits, repeating its high bits into the low ones so
// that the full value maps to 255.
uint32_t widen(uint32_t value, uint32_t bits) { return value << (8 - bits) | value >> (2 * bits - 8); }

const std::array<uint32_t, 65536>& table16(bool rgb565) {
    static const auto build = [](bool is565) {
        std::array<uint32_t, 65536> t{};
        for (uint32_t p = 0; p < 65536; ++p) t[p] = pixel16ToXrgb(static_cast<uint16_t>(p), is565);
        return t;
    };
    static const std::array<uint32_t, 65536> t565 = build(true), t555 = build(false);
    return rgb565 ? t565 : t555;
}

}  // namespace

uint32_t pixel16ToXrgb(uint16_t pixel, bool rgb565) {
    uint32_t r, g, b;
    if (rgb565) {
        r = widen(pixel >> 11 & 0x1F, 5);
        g = widen(pixel >> 5 & 0x3F, 6);
    } else {
        r = widen(pixel >> 10 & 0x1F, 5);
        g = widen(pixel >> 5 & 0x1F, 5);
    }
    b = widen(pixel & 0x1F, 5);
    return r << 16 | g << 8 | b;
}

void frameRowToXrgb(const FrameView& frame, uint32_t y, uint32_t* out) {
    const uint8_t* row = frame.pixels + static_cast<size_t>(y) * frame.pitch;
    if (frame.bitsPerPixel == 8) {
        const uint8_t* pal = frame.palette;
        for (uint32_t x = 0; x < frame.width; ++x) {
            const uint8_t* c = pal + 3 * row[x];
            out[x] = uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2];
        }
        return;
    }
    const auto& t = table16(frame.rgb565);
    for (uint32_t x = 0; x < frame.width; ++x) {
        uint16_t p;
        std::memcpy(&p, row + 2 * x, 2);
        out[x] = t[p];
    }
}

void frameRowToRgb(const FrameView& frame, uint32_t y, uint8_t* out) {
    uint32_t line[2048];
    for (uint32_t x0 = 0; x0 < frame.width; x0 += 2048) {
        FrameView part = frame;
        uint32_t n = frame.width - x0 < 2048 ? frame.width - x0 : 2048;
        part.width = n;
        part.pixels = frame.pixels + x0 * (frame.bitsPerPixel / 8);
        frameRowToXrgb(part, y, line);
        for (uint32_t x = 0; x < n; ++x) {
            uint8_t* o = out + 3 * (x0 + x);
            o[0] = static_cast<uint8_t>(line[x] >> 16);
            o[1] = static_cast<uint8_t>(line[x] >> 8);
            o[2] = static_cast<uint8_t>(line[x]);
        }
    }
}

}  // namespace platform
