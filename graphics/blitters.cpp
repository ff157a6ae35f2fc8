/*
 * Copies rectangles of pixels into the frame, whole or leaving out the transparent ones. The
 * clipped blitters first pass through clipBlit, which cuts the rectangle and moves the source to
 * match, and then draw row by row through rowOffsets. They share clipRect and the current
 * frameBase, so a frame has to be locked before they draw; with a null frameBase they do nothing.
 */
#include "graphics/blitters.h"

#include <cstring>

#include "graphics/keyed_rows.h"
#include "graphics/pixel_formats.h"

namespace {

// A rectangle of the source cut to the clip: where it goes, how big it stays, where its
// first pixel is and what the source skips after each row.
struct ClippedBlit {
    int32_t x, y, w, h;
    uint32_t skip;
    const uint8_t* src;
};

// False when nothing of the rectangle is inside the clip. b = bytes per source pixel.
bool clipBlit(ClippedBlit* c, uint32_t b) {
    const Rect& clip = clipRect;
    if (!frameBase || c->x >= clip.right || c->y >= clip.bottom) return false;
    if (c->y < clip.top) {
        int32_t d = clip.top - c->y;
        c->h -= d;
        if (c->h < 1) return false;
        // Steps over the rows above the clip. A full source row is w * b + skip bytes, a sum that
        // the cuts at the sides below leave unchanged.
        c->src += static_cast<int64_t>(d) * (static_cast<int64_t>(c->w) * b + c->skip);
        c->y = clip.top;
    }
    if (c->y + c->h > clip.bottom) c->h = clip.bottom - c->y;
    if (c->x < clip.left) {
        // What w loses, skip gains, so the next row is still found. With x = -10, w = 30,
        // clip.left = 0 and b = 2, w becomes 20 while src and skip both grow by 20 bytes.
        int32_t d = clip.left - c->x;
        c->w -= d;
        if (c->w < 1) return false;
        c->src += d * b;
        c->skip += d * b;
        c->x = clip.left;
    }
    if (c->x + c->w > clip.right) {
        // Only skip grows here, since the first pixel stays where it is: x = 630, w = 30 and a
        // right edge of 640 leave w = 10.
        int32_t e = c->x + c->w - clip.right;
        c->w -= e;
        c->skip += e * b;
    }
    // Catches an empty clip that a rectangle starting left of or above it got past the first test.
    return c->w > 0 && c->h > 0;
}

template <typename Pixel>
void blitKeyed(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t skip, const void* src) {
    ClippedBlit c{x, y, w, h, skip, static_cast<const uint8_t*>(src)};
    if (!clipBlit(&c, sizeof(Pixel))) return;
    for (int32_t row = 0; row < c.h; ++row) {
        auto* dest = reinterpret_cast<Pixel*>(frameBase + rowOffsets[c.y + row]) + c.x;
        keyed_rows::keyedRow(dest, reinterpret_cast<const Pixel*>(c.src), c.w);
        c.src += c.w * sizeof(Pixel) + c.skip;
    }
}

void blitOpaque(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t skip, const void* src, uint32_t b) {
    ClippedBlit c{x, y, w, h, skip, static_cast<const uint8_t*>(src)};
    if (!clipBlit(&c, b)) return;
    // copyRows takes unsigned positions and does no clipping, so it gets only the cut rectangle,
    // with x and width turned into bytes.
    copyRows(static_cast<uint32_t>(c.x) * b, static_cast<uint32_t>(c.y), static_cast<uint32_t>(c.w) * b,
             static_cast<uint32_t>(c.h), c.skip, c.src);
}

}  // namespace

void getClipRect(Rect* rect) { *rect = clipRect; }
void setClipRect(const Rect* rect) { clipRect = *rect; }

// In a 640 x 480 frame, corners (500, 300) and (100, 900) give the clip 100, 300, 500, 480.
void setClipCorners(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 < displayWidth && y1 < displayHeight && x1 != x2 && y1 != y2) {
        clipRect = Rect{static_cast<int32_t>(x1), static_cast<int32_t>(y1),
                        static_cast<int32_t>(x2 < displayWidth ? x2 : displayWidth),
                        static_cast<int32_t>(y2 < displayHeight ? y2 : displayHeight)};
    } else {
        clipRect = Rect{0, 0, 0, 0};
    }
}

void blit16(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t skip, const void* src) { blitOpaque(x, y, w, h, skip, src, 2); }
void blit8(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t skip, const void* src) { blitOpaque(x, y, w, h, skip, src, 1); }
void blitKeyed16(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t skip, const void* src) { blitKeyed<uint16_t>(x, y, w, h, skip, src); }
void blitKeyed8(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t skip, const void* src) { blitKeyed<uint8_t>(x, y, w, h, skip, src); }

void blitIndexedKeyed16(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t skip, const uint8_t* src) {
    if (!frameBase) return;
    // Looked up into a line first, then merged where the index is not 0.
    constexpr int32_t Chunk = 256;
    // A fixed line buffer serves any width in pieces: w = 600 is drawn as 256, 256 and 88 pixels.
    uint16_t values[Chunk];
    for (int32_t row = 0; row < h; ++row, src += w + skip) {
        auto* dest = reinterpret_cast<uint16_t*>(frameBase + rowOffsets[y + row]) + x;
        for (int32_t at = 0; at < w; at += Chunk) {
            const int32_t n = w - at < Chunk ? w - at : Chunk;
            for (int32_t i = 0; i < n; ++i) values[i] = static_cast<uint16_t>(pixelTable[src[at + i]]);
            // The indices go along with the colours because transparency depends on the index:
            // another index whose colour value is 0 is still drawn.
            keyed_rows::indexKeyedRow(dest + at, values, src + at, n);
        }
    }
}

void copyRows(uint32_t xBytes, uint32_t y, uint32_t rowBytes, uint32_t rows, uint32_t skip, const void* src) {
    if (!frameBase) return;
    const auto* s = static_cast<const uint8_t*>(src);
    for (uint32_t row = 0; row < rows; ++row) {
        std::memcpy(frameBase + rowOffsets[y + row] + xBytes, s, rowBytes);
        s += rowBytes + skip;
    }
}
