// Drawing shapes into the frame, at their offsets or stretched.
#include <cstring>

#include "graphics/blitters.h"
#include "graphics/keyed_rows.h"
#include "graphics/shape_internal.h"
#include "graphics/stretch_rows.h"

namespace {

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

// The masked draws' row writer: which columns the mask lets through is worked out once per
// mask row (zoomed rows share one), then the row goes in under it.
template <typename Pixel, bool Keyed>
class MaskedRows {
public:
    explicit MaskedRows(const MaskRows& mask) : mask(mask) {}
    void operator()(Pixel* dest, const Pixel* line, int32_t n, int32_t x, int32_t y) {
        if (x != columnsAt) {
            columnsAt = x;
            rowAt = -1;
            for (int32_t i = 0; i < n; ++i) columns[i] = mask.column(x + i);
        }
        if (const int64_t at = mask.rowOffset(y); at != rowAt) {
            rowAt = at;
            const uint8_t* maskRow = mask.bytes + at;
            for (int32_t i = 0; i < n; ++i) shown[i] = maskRow[columns[i]] >= mask.threshold ? 0xFF : 0;
        }
        keyed_rows::maskedRow<Pixel, Keyed>(dest, line, shown, n);
    }

private:
    MaskRows mask;
    int32_t columnsAt = -1;  // the band whose mask columns are worked out
    int64_t rowAt = -1;      // the mask row shown holds
    uint32_t columns[StretchBand];
    uint8_t shown[StretchBand];
};

template <typename Pixel>
void stretchPixels(const Shape* shape, const StretchGeometry& g, const MaskRows* mask) {
    const auto* src = deref<const Pixel>(shape->pixels);
    const uint32_t width = shape->width;
    if (mask) {
        if (shape->transparent)
            stretchRows(src, width, g, MaskedRows<Pixel, true>(*mask));
        else
            stretchRows(src, width, g, MaskedRows<Pixel, false>(*mask));
    } else if (shape->transparent) {
        stretchRows(src, width, g, [](Pixel* dest, const Pixel* line, int32_t n, int32_t, int32_t) { keyed_rows::keyedRow(dest, line, n); });
    } else {
        stretchRows(src, width, g, [](Pixel* dest, const Pixel* line, int32_t n, int32_t, int32_t) { std::memcpy(dest, line, n * sizeof(Pixel)); });
    }
}

// The part of rect inside the frame (the clip rectangle does not limit a stretched draw),
// with the source steps; false when none is.
bool stretchToFrame(const Shape* shape, const Rect* rect, StretchGeometry* s) {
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
    *s = StretchGeometry{left, top, dw, dh, xfrac, yfrac, xstep, ystep};
    return dw >= 1 && dh >= 1;
}

// The mask's offsets grow with x and with y, so the draw reads inside the map when its
// first and last pixel do.
bool maskCovers(const FrameMask& m, const StretchGeometry& s) {
    const MaskRows rows{m.bytes, m.pitch, m.stepX, m.stepY, m.base, 0};
    int64_t first = rows.rowOffset(s.top) + rows.column(s.left);
    int64_t last = rows.rowOffset(s.top + s.height - 1) + rows.column(s.left + s.width - 1);
    return first >= 0 && last < static_cast<int64_t>(m.size);
}

// The eight variants: 8 or 16 bits, keyed or opaque, masked or not. A mask that does not
// lie under the whole draw (or none) leaves it unmasked.
void drawStretched(Shape* shape, const Rect* rect, const FrameMask* mask, uint32_t threshold) {
    if (!shapeReady(shape)) return;
    lockFrame();
    StretchGeometry s;
    if (stretchToFrame(shape, rect, &s)) {
        const bool masked = mask && mask->bytes && maskCovers(*mask, s);
        const MaskRows rows{masked ? mask->bytes : nullptr, masked ? mask->pitch : 0, masked ? mask->stepX : 0, masked ? mask->stepY : 0,
                            masked ? mask->base : 0, threshold};
        if (pixelDepth == 8)
            stretchPixels<uint8_t>(shape, s, masked ? &rows : nullptr);
        else
            stretchPixels<uint16_t>(shape, s, masked ? &rows : nullptr);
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
