// Drawing shapes into the frame, at their offsets or stretched.
#include <cstring>

#include "graphics/blitters.h"
#include "graphics/shape_internal.h"

namespace {

// The source column of every drawn column is the same on every row, so it is worked out
// once per band of columns, and so is the mask column; an opaque, unmasked row whose source
// row repeats is a copy of the row above it.
constexpr int32_t ColumnBand = 1024;

// A stretched draw cut to the frame: where it lands and where in the source it starts.
struct Stretch {
    int32_t left, top, dw, dh;
    uint64_t xfrac, yfrac, xstep, ystep;
};

// The rows of the mask under a masked draw.
struct MaskRows {
    const uint8_t* bytes;
    uint32_t pitch, stepX, stepY;
    int32_t base;
    uint32_t threshold;
    // Frame coordinates here are never negative.
    int64_t rowOffset(int32_t y) const { return base + static_cast<int64_t>((uint64_t(uint32_t(y)) * stepY) >> 16) * pitch; }
    uint32_t column(int32_t x) const { return static_cast<uint32_t>((uint64_t(uint32_t(x)) * stepX) >> 16); }
};

template <typename Pixel, bool Keyed, bool Masked>
void scaleRows(const Pixel* src, uint32_t width, const Stretch& s, const MaskRows& mask) {
    uint32_t columns[ColumnBand];
    uint32_t maskColumns[Masked ? ColumnBand : 1];
    // Which columns the mask lets through on the current mask row: zoomed rows share one.
    uint8_t shown[Masked ? ColumnBand : 1];
    uint64_t xfrac = s.xfrac;
    for (int32_t band = 0; band < s.dw; band += ColumnBand) {
        int32_t n = s.dw - band < ColumnBand ? s.dw - band : ColumnBand;
        for (int32_t i = 0; i < n; ++i, xfrac += s.xstep) columns[i] = static_cast<uint32_t>(xfrac >> 16);
        if constexpr (Masked)
            for (int32_t i = 0; i < n; ++i) maskColumns[i] = mask.column(s.left + band + i);
        uint64_t yfrac = s.yfrac, previous = ~uint64_t{0};
        int64_t maskRowAt = -1;
        for (int32_t row = 0; row < s.dh; ++row, yfrac += s.ystep) {
            int32_t y = s.top + row;
            auto* dest = reinterpret_cast<Pixel*>(frameBase + rowOffsets[y]) + s.left + band;
            uint64_t sourceRow = yfrac >> 16;
            if (!Keyed && !Masked && sourceRow == previous) {
                std::memcpy(dest, reinterpret_cast<Pixel*>(frameBase + rowOffsets[y - 1]) + s.left + band, n * sizeof(Pixel));
                continue;
            }
            previous = sourceRow;
            const Pixel* line = src + sourceRow * width;
            if constexpr (Masked) {
                if (int64_t at = mask.rowOffset(y); at != maskRowAt) {
                    maskRowAt = at;
                    const uint8_t* maskRow = mask.bytes + at;
                    for (int32_t i = 0; i < n; ++i) shown[i] = maskRow[maskColumns[i]] >= mask.threshold;
                }
            }
            for (int32_t i = 0; i < n; ++i) {
                Pixel p = line[columns[i]];
                if ((!Keyed || p) && (!Masked || shown[i])) dest[i] = p;
            }
        }
    }
}

// The part of rect inside the frame (the clip rectangle does not limit a stretched draw),
// with the source steps; false when none is.
bool stretchToFrame(const Shape* shape, const Rect* rect, Stretch* s) {
    int32_t left = rect->left, top = rect->top;
    int32_t dw = rect->right - left, dh = rect->bottom - top;
    int32_t frameWidth = static_cast<int32_t>(displayWidth), frameHeight = static_cast<int32_t>(displayHeight);
    if (!frameBase || dw <= 0 || dh <= 0 || left >= frameWidth || top >= frameHeight) return false;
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
    *s = Stretch{left, top, dw, dh, xfrac, yfrac, xstep, ystep};
    return dw >= 1 && dh >= 1;
}

// The mask's offsets grow with x and with y, so the draw reads inside the map when its
// first and last pixel do.
bool maskCovers(const FrameMask& m, const Stretch& s) {
    const MaskRows rows{m.bytes, m.pitch, m.stepX, m.stepY, m.base, 0};
    int64_t first = rows.rowOffset(s.top) + rows.column(s.left);
    int64_t last = rows.rowOffset(s.top + s.dh - 1) + rows.column(s.left + s.dw - 1);
    return first >= 0 && last < static_cast<int64_t>(m.size);
}

template <typename Pixel, bool Masked>
void stretchPixels(const Shape* shape, const Stretch& s, const MaskRows& mask) {
    const auto* px = deref<const Pixel>(shape->pixels);
    (shape->transparent ? scaleRows<Pixel, true, Masked> : scaleRows<Pixel, false, Masked>)(px, shape->width, s, mask);
}

// The eight variants: 8 or 16 bits, keyed or opaque, masked or not. A mask that does not
// lie under the whole draw (or none) leaves it unmasked.
void drawStretched(Shape* shape, const Rect* rect, const FrameMask* mask, uint32_t threshold) {
    if (!shapeReady(shape)) return;
    lockFrame();
    Stretch s;
    if (stretchToFrame(shape, rect, &s)) {
        bool masked = mask && mask->bytes && maskCovers(*mask, s);
        MaskRows rows{};
        if (masked) rows = MaskRows{mask->bytes, mask->pitch, mask->stepX, mask->stepY, mask->base, threshold};
        if (pixelDepth == 8)
            (masked ? stretchPixels<uint8_t, true> : stretchPixels<uint8_t, false>)(shape, s, rows);
        else
            (masked ? stretchPixels<uint16_t, true> : stretchPixels<uint16_t, false>)(shape, s, rows);
    }
    touchShape(shape);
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

void drawShapeScaled(Shape* shape, const Rect* rect) { drawStretched(shape, rect, nullptr, 0); }

void drawShapeScaledMasked(Shape* shape, const Rect* rect, const FrameMask* mask, uint32_t threshold) {
    drawStretched(shape, rect, mask, threshold);
}
