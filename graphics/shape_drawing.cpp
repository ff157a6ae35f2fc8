// Drawing shapes into the frame, at their offsets or stretched.
#include <cstring>

#include "graphics/blitters.h"
#include "graphics/shape_internal.h"

namespace {

// The source column of every drawn column is the same on every row, so it is worked out
// once per band of columns; an opaque row whose source row repeats is a copy of the row
// above it.
constexpr int32_t ColumnBand = 1024;

template <typename Pixel, bool Keyed>
void scaleRows(const Pixel* src, uint32_t width, int32_t left, int32_t top, int32_t dw, int32_t dh, uint64_t xfrac,
               uint64_t yfrac0, uint64_t xstep, uint64_t ystep) {
    uint32_t columns[ColumnBand];
    for (int32_t band = 0; band < dw; band += ColumnBand) {
        int32_t n = dw - band < ColumnBand ? dw - band : ColumnBand;
        for (int32_t i = 0; i < n; ++i, xfrac += xstep) columns[i] = static_cast<uint32_t>(xfrac >> 16);
        uint64_t yfrac = yfrac0, previous = ~uint64_t{0};
        for (int32_t row = 0; row < dh; ++row, yfrac += ystep) {
            auto* dest = reinterpret_cast<Pixel*>(frameBase + rowOffsets[top + row]) + left + band;
            uint64_t sourceRow = yfrac >> 16;
            if (!Keyed && sourceRow == previous) {
                std::memcpy(dest, reinterpret_cast<Pixel*>(frameBase + rowOffsets[top + row - 1]) + left + band, n * sizeof(Pixel));
                continue;
            }
            previous = sourceRow;
            const Pixel* line = src + sourceRow * width;
            for (int32_t i = 0; i < n; ++i) {
                Pixel p = line[columns[i]];
                if (!Keyed || p) dest[i] = p;
            }
        }
    }
}

}  // namespace

void drawShape(Shape* shape, int32_t x, int32_t y) {
    if (!shapeReady(shape)) return;
    lockFrame();
    const void* pixels = deref(shape->pixels);
    int32_t w = static_cast<int32_t>(shape->width), h = static_cast<int32_t>(shape->height);
    x += shape->xOffset;
    y += shape->yOffset;
    if (pixelDepth == 8) {
        (shape->transparent ? blitKeyed8 : blit8)(x, y, w, h, 0, pixels);
    } else {
        (shape->transparent ? blitKeyed16 : blit16)(x, y, w, h, 0, pixels);
    }
    touchShape(shape);
}

void drawShapeScaled(Shape* shape, const Rect* rect) {
    if (!shapeReady(shape)) return;
    lockFrame();
    int32_t left = rect->left, top = rect->top;
    int32_t dw = rect->right - left, dh = rect->bottom - top;
    // Only the frame limits a stretched draw; the clip rectangle does not.
    int32_t frameWidth = static_cast<int32_t>(displayWidth), frameHeight = static_cast<int32_t>(displayHeight);
    if (frameBase && dw > 0 && dh > 0 && left < frameWidth && top < frameHeight) {
        uint64_t xstep = (uint64_t{shape->width} << 16) / static_cast<uint32_t>(dw);
        uint64_t ystep = (uint64_t{shape->height} << 16) / static_cast<uint32_t>(dh);
        uint64_t xfrac = 0, yfrac = 0;
        if (left < 0) {
            dw += left;
            xfrac = static_cast<uint64_t>(-static_cast<int64_t>(left)) * xstep;
            left = 0;
        }
        if (top < 0) {
            dh += top;
            yfrac = static_cast<uint64_t>(-static_cast<int64_t>(top)) * ystep;
            top = 0;
        }
        if (dw > frameWidth - left) dw = frameWidth - left;
        if (dh > frameHeight - top) dh = frameHeight - top;
        if (dw >= 1 && dh >= 1) {
            const void* px = deref(shape->pixels);
            if (pixelDepth == 8) {
                (shape->transparent ? scaleRows<uint8_t, true> : scaleRows<uint8_t, false>)(
                    static_cast<const uint8_t*>(px), shape->width, left, top, dw, dh, xfrac, yfrac, xstep, ystep);
            } else {
                (shape->transparent ? scaleRows<uint16_t, true> : scaleRows<uint16_t, false>)(
                    static_cast<const uint16_t*>(px), shape->width, left, top, dw, dh, xfrac, yfrac, xstep, ystep);
            }
        }
    }
    touchShape(shape);
}
