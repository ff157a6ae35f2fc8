/*
 * Places a frame centred in an output and maps output points back to frame pixels; a size of zero
 * or less gives an empty viewport, which outputToFrame rejects without storing a result.
 */
#include "platform/portable/frame_viewport.h"

namespace platform {

Viewport frameViewport(int outputWidth, int outputHeight, int width, int height) {
    if (width <= 0 || height <= 0 || outputWidth <= 0 || outputHeight <= 0) return Viewport{0, 0, 0, 0};
    int scaleX = outputWidth / width, scaleY = outputHeight / height;
    // The smaller scale fits both ways: 640x480 in 1920x1080 gives 3 and 2, so 2, a 1280x960 view
    // at (320, 60).
    int whole = scaleX < scaleY ? scaleX : scaleY;
    int w, h;
    if (whole >= 1) {
        w = width * whole;
        h = height * whole;
    } else if (static_cast<int64_t>(outputWidth) * height <= static_cast<int64_t>(outputHeight) * width) {
        w = outputWidth;
        h = static_cast<int>(static_cast<int64_t>(outputWidth) * height / width);
    } else {
        h = outputHeight;
        w = static_cast<int>(static_cast<int64_t>(outputHeight) * width / height);
    }
    return Viewport{(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

bool outputToFrame(const Viewport& v, int width, int height, int x, int y, int* frameX, int* frameY) {
    if (v.w <= 0 || v.h <= 0) return false;
    int64_t fx = int64_t{x} - v.x, fy = int64_t{y} - v.y;
    // Floor division, so that the bars left of and above the frame map below 0.
    fx = (fx * width - (fx < 0 ? v.w - 1 : 0)) / v.w;
    // One row above a 960-high view of 480 rows, (-480 - 959) / 960 gives -1, where plain division
    // would give 0.
    fy = (fy * height - (fy < 0 ? v.h - 1 : 0)) / v.h;
    *frameX = static_cast<int>(fx);
    *frameY = static_cast<int>(fy);
    return fx >= 0 && fy >= 0 && fx < width && fy < height;
}

}  // namespace platform
