/*
 * Computes dust straight into a canvas's premultiplied pixels through rewritePixels. The cloud
 * painter derives coverage and lighting from distance and noise; the stipple then turns partial
 * coverage into fully opaque or empty pixels, so it has to run after the painting.
 */
#include "assets/draw/dust.h"

#include <algorithm>
#include <cmath>

#include "assets/draw/canvas_pixels.h"
#include "assets/draw/noise.h"

void paintDustCloud(const Canvas& canvas, const DustCloud& cloud) {
    const Tone light = cloud.light, shade = cloud.shade;
    const float grain = float(cloud.billow);
    rewritePixels(canvas, [&](int x, int y, uint32_t& pixel) {
        // Pixel centres are measured from the cloud's middle. Scaling dy makes the cloud lower: at
        // flatten 2 it reaches half as far vertically.
        const double dx = x + 0.5 - cloud.x, dy = (y + 0.5 - cloud.y) * cloud.flatten;
        const double d = std::sqrt(dx * dx + dy * dy) / cloud.radius;
        const double billow = fractalNoise(x / grain, y / grain, 3, cloud.seed);
        // Noise moves the edge: a billow of 0.5 gives 1 - d * d, which ends exactly at the radius,
        // and a higher billow ends sooner.
        const double body = std::clamp(1 - d * d * (0.7 + 0.6 * billow), 0.0, 1.0);
        const double a = std::clamp(cloud.density * body * (0.75 + 1.2 * billow), 0.0, 1.0);
        if (a <= 0) return;
        const double lit = std::clamp(0.5 - (dx + dy) / (cloud.radius * 2.4) + (billow - 0.5) * 0.7, 0.0, 1.0);
        auto channel = [&](double from, double to) { return uint32_t(std::lround((from + (to - from) * lit) * a * 255)); };
        pixel = uint32_t(std::lround(a * 255)) << 24 | channel(shade.r, light.r) << 16 | channel(shade.g, light.g) << 8 |
                channel(shade.b, light.b);
    });
}

void stippleCanvas(const Canvas& canvas, uint32_t seed) {
    rewritePixels(canvas, [&](int x, int y, uint32_t& pixel) {
        const uint32_t a = pixel >> 24;
        const double threshold = 0.15 + 0.7 * latticeValue(x, y, seed);
        if (a == 0 || a / 255.0 <= threshold) {
            pixel = 0;
            return;
        }
        // Premultiplied: a kept pixel takes its colour undivided by its coverage.
        auto channel = [&](int shift) { return std::min(255u, ((pixel >> shift) & 255) * 255 / a) << shift; };
        // Example: 100 at alpha 200 becomes 127, now fully opaque.
        pixel = 0xFF000000u | channel(16) | channel(8) | channel(0);
    });
}
