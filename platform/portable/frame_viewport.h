// Where the frame goes in a window's drawable, and which frame pixel lies under a point of
// it: the same placement for every backend that shows the frame scaled.
#pragma once
#include <cstdint>

namespace platform {

struct Viewport {
    int x, y, w, h;
};

// Where a frame of width x height goes in an output of that many pixels: the aspect
// kept, scaled by whole steps when one fits, else shrunk; centred, with bars around.
Viewport frameViewport(int outputWidth, int outputHeight, int width, int height);

// The frame pixel under output pixel (x, y) of a frame of width x height shown in the
// viewport; false when the point lies outside the frame (the result is still the frame
// pixel it would be, below 0 or past the edge, for clamping).
bool outputToFrame(const Viewport& viewport, int width, int height, int x, int y, int* frameX, int* frameY);

}  // namespace platform
