/*
 * Each rectangle is first cut to the clip rectangle and then filled in one of two ways: by the
 * platform's colour fill when drawing goes into a display surface, otherwise by writing bytes
 * through the frame pointers. The general entry points reach the 8-bit or 16-bit version through
 * one stored pointer, so they draw nothing until a depth has been installed.
 */
#include "graphics/fills.h"

#include <cstring>

#include "graphics/display.h"
#include "platform/platform.h"

namespace {

using FillRoutine = void (*)(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
FillRoutine installedFill = nullptr;

// Cuts the rectangle to clipRect; false when nothing of it is left.
bool clipFill(int32_t* x, int32_t* y, int32_t* w, int32_t* h) {
    const Rect& c = clipRect;
    // Right and bottom edges are exclusive. With a clip from 0 to 640, x = -5 and w = 20 become x
    // = 0 and w = 15.
    if (*x >= c.right || *y >= c.bottom || *x + *w <= c.left || *y + *h <= c.top) return false;
    int32_t left = *x < c.left ? c.left : *x, top = *y < c.top ? c.top : *y;
    int32_t right = *x + *w > c.right ? c.right : *x + *w, bottom = *y + *h > c.bottom ? c.bottom : *y + *h;
    *x = left;
    *y = top;
    *w = right - left;
    *h = bottom - top;
    // An empty or negative size inside the clip gets past the first test and is refused here, so
    // the unsigned casts in fillMemory see positive sizes.
    return *w > 0 && *h > 0;
}

// Rows of w pixels of b bytes each, one fill when the rows are contiguous.
template <typename Fill>
void fillMemory(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t b, Fill fill) {
    if (!frameBase) return;
    uint8_t* first = frameBase + rowOffsets[y] + static_cast<uint32_t>(x) * b;
    uint32_t rowBytes = static_cast<uint32_t>(w) * b;
    // Rows that fill the whole pitch leave no gap, so h of them form one block; narrower rows must
    // be filled singly to spare the pixels beside them.
    if (rowBytes == framePitch) {
        fill(first, rowBytes * static_cast<uint32_t>(h));
        return;
    }
    for (int32_t row = 0; row < h; ++row) fill(frameBase + rowOffsets[y + row] + static_cast<uint32_t>(x) * b, rowBytes);
}

// Drawing into a surface of the display: its own colour fill does the work.
void fillSurface(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
    // The lock state is remembered so that the caller gets the frame back as it was.
    bool wasLocked = frameIsLocked();
    unlockFrame();
    platform::colourFill(x, y, x + w, y + h, colour);
    if (wasLocked) lockFrame();
}

}  // namespace

void fillBytes(uint8_t* dest, uint8_t value, uint32_t count) { std::memset(dest, value, count); }

void fillWords(uint8_t* dest, uint16_t value, uint32_t countBytes) {
    uint32_t n = countBytes / 2;
    // A value with two equal bytes, such as 0x7B7B, can be set bytewise; 0x1234 needs the loop. An
    // odd last byte stays untouched either way.
    if ((value & 0xFF) == value >> 8) {
        std::memset(dest, value & 0xFF, 2 * n);
        return;
    }
    for (uint32_t i = 0; i < n; ++i) std::memcpy(dest + 2 * i, &value, 2);
}

void fillRect8(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
    if (!clipFill(&x, &y, &w, &h)) return;
    if (drawingIntoSurface()) return fillSurface(x, y, w, h, colour & 0xFF);
    fillMemory(x, y, w, h, 1, [colour](uint8_t* d, uint32_t n) { fillBytes(d, static_cast<uint8_t>(colour), n); });
}

void fillRect16(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
    if (!clipFill(&x, &y, &w, &h)) return;
    if (drawingIntoSurface()) return fillSurface(x, y, w, h, colour & 0xFFFF);
    fillMemory(x, y, w, h, 2, [colour](uint8_t* d, uint32_t n) { fillWords(d, static_cast<uint16_t>(colour), n); });
}

// Any depth other than 8, 15 included, gets the two-byte fill.
void installFillRoutine(uint32_t depth) { installedFill = depth == 8 ? fillRect8 : fillRect16; }

void fillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
    if (installedFill) installedFill(x, y, w, h, colour);
}

void clearScreen(uint32_t colour) {
    fillRect(0, 0, static_cast<int32_t>(displayWidth), static_cast<int32_t>(displayHeight), colour);
}
