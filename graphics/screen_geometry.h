// A rectangle of the frame, right and bottom exclusive, and a point of it: the clip, shape
// bounds, widget boxes and the layout tables that the art and the screens share.
#pragma once
#include <cstdint>

struct Rect {
    int32_t left, top, right, bottom;
    constexpr int32_t width() const { return right - left; }
    constexpr int32_t height() const { return bottom - top; }
    constexpr bool contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct Point {
    int32_t x, y;
};
