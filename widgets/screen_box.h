// A fixed rectangle of the 640 x 480 frame, right and bottom exclusive, and a fixed
// point of it, for layout tables that the art and the screens share.
#pragma once

struct ScreenBox {
    int left, top, right, bottom;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct ScreenPoint {
    int x, y;
};
