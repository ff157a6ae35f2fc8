/*
 * Blends pixels whose colour is not multiplied by their alpha, and lays one picture over another
 * pixel by pixel, skipping what falls outside the destination.
 */
#include "assets/image/rgba_image.h"

Rgba blendOver(Rgba top, Rgba bottom) {
    if (top.a == 255 || bottom.a == 0) return top;
    if (top.a == 0) return bottom;
    const int ta = top.a;
    // The bottom counts only as far as the top lets it through: alpha 128 over 255 leaves 127, 255
    // together.
    const int ba = bottom.a * (255 - ta) / 255;
    const int a = ta + ba;
    auto mix = [&](int t, int b) { return uint8_t((t * ta + b * ba + a / 2) / a); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), uint8_t(a)};
}

void drawOver(RgbaImage& dst, const RgbaImage& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.height) continue;
        for (int sx = 0; sx < src.width; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.width) continue;
            dst.at(dx, dy) = blendOver(src.at(sx, sy), dst.at(dx, dy));
        }
    }
}
