// The loop of every stretched draw: each destination column's source column is worked out
// once per band of columns, each source row is gathered through those columns into a line
// once however many destination rows repeat it, and a row writer puts the line into the
// frame: a copy for opaque pictures, the keyed merge for transparent ones, and for the
// firing line a merge under a depth mask. Nothing in it branches on a pixel.
#pragma once
#include <cstdint>

#include "graphics/display.h"

struct StretchGeometry {
    int32_t left, top;     // first destination pixel drawn
    int32_t width, height;  // destination pixels drawn
    uint64_t xfrac, yfrac;  // 16.16 source position of the first of them
    uint64_t xstep, ystep;  // 16.16 source pixels per destination pixel
};

// Columns worked out at a time; a row writer is never handed more.
constexpr int32_t StretchBand = 1024;

// write(dest, line, count, x, y): count pixels of line into the frame row at dest, which is
// destination pixel (x, y).
template <typename Pixel, typename WriteRow>
void stretchRows(const Pixel* src, uint32_t sourceWidth, const StretchGeometry& g, WriteRow write) {
    constexpr int32_t Band = StretchBand;
    uint32_t columns[Band];
    Pixel line[Band];
    uint64_t xfrac = g.xfrac;
    for (int32_t band = 0; band < g.width; band += Band) {
        const int32_t n = g.width - band < Band ? g.width - band : Band;
        for (int32_t i = 0; i < n; ++i, xfrac += g.xstep) columns[i] = static_cast<uint32_t>(xfrac >> 16);
        uint64_t yfrac = g.yfrac, gathered = ~uint64_t{0};
        for (int32_t row = 0; row < g.height; ++row, yfrac += g.ystep) {
            const uint64_t sourceRow = yfrac >> 16;
            if (sourceRow != gathered) {
                const Pixel* from = src + sourceRow * sourceWidth;
                for (int32_t i = 0; i < n; ++i) line[i] = from[columns[i]];
                gathered = sourceRow;
            }
            const int32_t x = g.left + band, y = g.top + row;
            write(reinterpret_cast<Pixel*>(frameBase + rowOffsets[y]) + x, line, n, x, y);
        }
    }
}
