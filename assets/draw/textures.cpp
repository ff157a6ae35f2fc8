/*
 * Builds each texture as a cairo pattern. Apart from brass, which is a plain gradient, they pass a
 * colour function to surfacePattern, which calls it for each pixel and stores the results in an
 * image. Noise is sampled at screen coordinates, not relative to the area, so the same seed gives
 * the same grain at the same place on screen. Layers within a texture add different offsets to the
 * seed so that they do not repeat one another.
 */
#include "assets/draw/textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/draw/noise.h"
#include "assets/stable_math.h"

namespace {

// The clamp matters because the brightness factors can lift a channel above 1, which would
// otherwise wrap round in the cast to 8 bits.
uint8_t channel(double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

// Fills an opaque surface for the area from a per-pixel colour function.
Pattern surfacePattern(const Area& area, const std::function<Tone(int x, int y)>& colourAt) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.width, area.height);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < area.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < area.width; ++x) {
            const Tone c = colourAt(area.left + x, area.top + y);
            // An RGB24 pixel is a native-endian 32-bit word with red in bits 16 to 23, so it is
            // composed as a number rather than byte by byte.
            row[x] = 0xFF000000u | uint32_t(channel(c.r)) << 16 | uint32_t(channel(c.g)) << 8 | channel(c.b);
        }
    }
    // Cairo has to be told that the pixels were written directly, behind its back.
    cairo_surface_mark_dirty(s);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
    // The pattern holds its own reference, so the surface lives on until the pattern is destroyed.
    cairo_surface_destroy(s);
    cairo_matrix_t m;
    // A pattern's matrix maps user space to pattern space, hence the negative offsets: user point
    // (area.left, area.top) reads pixel (0, 0).
    cairo_matrix_init_translate(&m, -area.left, -area.top);
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    return Pattern(p);
}

}  // namespace

Pattern brushedSteel(const Area& area, Tone tone, uint32_t seed) {
    return surfacePattern(area, [&](int x, int y) {
        // Dividing x by 90 while barely scaling y stretches the noise into long thin streaks.
        // Taking off 0.5 centres it on zero, so the overall brightness stays near the tone.
        const float streak = fractalNoise(x / 90.0f, y * 0.9f, 3, seed) - 0.5f;
        // Integer division gives runs of three pixels one shared value.
        const float fine = latticeValue(x / 3, y, seed + 7) - 0.5f;
        // The phase goes from 0.4 at the left edge to about 4.5 at the right, so the sheen peaks a
        // little over a quarter of the way across and is darkest at the right.
        const float sheen = stableSin((x - area.left) * 3.14159f / std::max(area.width, 1) * 1.3f + 0.4f);
        const double k = 1.0 + 0.16 * streak + 0.05 * fine + 0.06 * sheen;
        return scaled(tone, k);
    });
}

Pattern walnut(const Area& area, uint32_t seed) {
    const Tone dark{0.20, 0.11, 0.055}, mid{0.33, 0.19, 0.10}, light{0.45, 0.28, 0.15};
    return surfacePattern(area, [&](int x, int y) {
        // Growth rings: fine lines bent by slow noise, gathered into broader figure.
        const float warp = fractalNoise(x / 220.0f, y / 60.0f, 4, seed) * 14.0f;
        // One ring takes 2 * pi * 2.6, about 16 pixels of y; the warp of up to 14 radians can
        // shift it by about two rings.
        const float t = y / 2.6f + warp + 2.5f * stableSin(x / 170.0f + y / 120.0f);
        // Cubing narrows the crests: a half-way 0.5 drops to 0.125, leaving thin dark lines with
        // wider gaps.
        const float line = stablePow(0.5f + 0.5f * stableSin(t), 3.0f);
        const float figure = fractalNoise(x / 90.0f, y / 14.0f, 3, seed + 3);
        const float streak = fractalNoise(x / 40.0f, y * 0.7f, 2, seed + 5) - 0.5f;
        // About one in twenty of the six-pixel runs is darkened as a pore.
        const float pore = latticeValue(x / 6, y, seed + 11) > 0.95f ? 0.85f : 1.0f;
        // Two ramps that meet at mid: a figure of 0.25 is half-way from dark to mid, and 0.75
        // half-way from mid to light.
        Tone c = figure < 0.5f ? mix(dark, mid, figure * 2) : mix(mid, light, (figure - 0.5f) * 2);
        return scaled(c, (1.0 - 0.30 * line + 0.14 * streak) * pore);
    });
}

Pattern oliveDrab(const Area& area, Tone tone, uint32_t seed) {
    return surfacePattern(area, [&](int x, int y) {
        const float mottle = fractalNoise(x / 45.0f, y / 45.0f, 3, seed) - 0.5f;
        const float grain = latticeValue(x, y, seed + 5) - 0.5f;
        return scaled(tone, 1.0 + 0.14 * mottle + 0.05 * grain);
    });
}

Pattern paper(const Area& area, uint32_t seed) {
    const Tone base{0.93, 0.90, 0.80};
    return surfacePattern(area, [&](int x, int y) {
        const float fibre = fractalNoise(x / 3.0f, y / 3.0f, 2, seed) - 0.5f;
        const float cloud = fractalNoise(x / 70.0f, y / 70.0f, 3, seed + 9) - 0.5f;
        return scaled(base, 1.0 + 0.025 * fibre + 0.05 * cloud);
    });
}

Pattern grass(const Area& area, uint32_t seed) {
    const Tone cool{0.34, 0.50, 0.22}, warm{0.47, 0.56, 0.26};
    return surfacePattern(area, [&](int x, int y) {
        const float patch = fractalNoise(x / 70.0f, y / 70.0f, 3, seed);
        const float grain = latticeValue(x, y, seed + 3) - 0.5f;
        return scaled(mix(cool, warm, patch), 1.0 + 0.06 * grain);
    });
}

Pattern brass(const Area& area) {
    cairo_pattern_t* p = cairo_pattern_create_linear(area.left, area.top, area.right(), area.bottom());
    cairo_pattern_add_color_stop_rgb(p, 0.00, 0.99, 0.90, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 0.30, 0.86, 0.68, 0.30);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.66, 0.47, 0.16);
    cairo_pattern_add_color_stop_rgb(p, 0.75, 0.84, 0.66, 0.30);
    cairo_pattern_add_color_stop_rgb(p, 1.00, 0.50, 0.34, 0.11);
    return Pattern(p);
}

Pattern fur(const Area& area, Tone base, double strand, uint32_t seed) {
    return surfacePattern(area, [&](int x, int y) {
        // Strands lie along the hair's run (here x), in tufts of lighter and darker tips.
        const float hair = fractalNoise(x / float(strand * 2.5), y / float(strand * 0.6), 2, seed) - 0.5f;
        // Both layers scale with strand, which must not be 0. A strand of 2 gives hairs on a 5 by
        // 1.2 pixel lattice and tufts on one of 18 by 12.
        const float tuft = fractalNoise(x / float(strand * 9), y / float(strand * 6), 2, seed + 5) - 0.5f;
        return scaled(base, 1.0 + 0.28 * hair + 0.16 * tuft);
    });
}
