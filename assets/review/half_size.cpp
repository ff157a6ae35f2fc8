/*
 * Averages each two by two block into one opaque pixel; source alpha is ignored, and an odd last
 * row or column is left out.
 */
#include "assets/review/half_size.h"

RgbaImage halfSize(const RgbaImage& image) {
    RgbaImage out(image.width / 2, image.height / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Held as int because four channel values can reach 1020.
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const Rgba p = image.at(2 * x + dx, 2 * y + dy);
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                }
            out.at(x, y) = {uint8_t(sum[0] / 4), uint8_t(sum[1] / 4), uint8_t(sum[2] / 4), 255};
        }
    return out;
}
