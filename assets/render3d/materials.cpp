/*
 * Turns a material and a point in the object's own coordinates into the values that shading needs.
 * surfaceAt either hands over entirely to the material's pattern or calls finishAt, which picks a
 * finish function, and then sets the glow. The finish functions scale the position by 1 /
 * featureSize, which must therefore not be 0, and vary colour and roughness with noise seeded by
 * the material.
 */
#include "assets/render3d/materials.h"

#include <algorithm>
#include <cmath>

#include "assets/render3d/solid_noise.h"

namespace {

// Rounding down, not towards zero, keeps stripes evenly spaced across the origin: -0.25 gives
// 0.75.
double fraction(double v) { return v - std::floor(v); }

SurfacePoint walnutAt(const Material& m, Vec3 p) {
    const double s = 1 / m.featureSize;
    // Growth lines run along the stock; slow figure bends them.
    const double figure = solidFractal({p.x * s * 0.06, p.y * s * 0.35, p.z * s * 0.35}, 3, m.seed);
    // x is absent here, so without figure the lines run straight along x, one for each whole step
    // of t. A change of 0.2 in figure shifts them by a full line.
    const double t = (p.y * 0.9 + p.z * 0.35) * s + figure * 5.0;
    const double line = std::abs(2 * fraction(t) - 1);  // 0 in a line's middle, 1 between lines
    // The cube keeps the lines narrow: halfway between a line's middle and the gap, line is 0.5
    // and dark is only about 0.09.
    const double dark = (1 - line) * (1 - line) * (1 - line) * 0.75;
    // Open pores: short dark dashes along the grain.
    const double pore = solidNoise({p.x * s * 0.8, p.y * s * 14, p.z * s * 14}, m.seed + 7);
    const double pores = pore > 0.78 ? (pore - 0.78) * 2.5 : 0;
    const double g = std::min(1.0, dark + pores);
    const double tone = 0.85 + 0.3 * solidNoise({p.x * s * 0.03, p.y * s * 0.2, p.z * s * 0.2}, m.seed + 3);
    return {lerp(m.colour, m.grain, g) * tone, 0, m.roughness + 0.15 * pores, m.clearcoat};
}

SurfacePoint brushedAt(const Material& m, Vec3 p) {
    const double s = 1 / m.featureSize;
    // x is scaled far less than y and z (0.04 against 9), which stretches the noise into streaks
    // along x.
    const double streak = solidNoise({p.x * s * 0.04, p.y * s * 9, p.z * s * 9}, m.seed) * 0.7 +
                          solidNoise({p.x * s * 0.2, p.y * s * 30, p.z * s * 30}, m.seed + 5) * 0.3;
    return {m.colour * (0.88 + 0.24 * streak), m.metallic, std::clamp(m.roughness + 0.12 * (streak - 0.5), 0.02, 1.0),
            m.clearcoat};
}

SurfacePoint stippledAt(const Material& m, Vec3 p) {
    const double s = 1 / m.featureSize;
    const double pebble = solidNoise(p * (s * 6), m.seed);
    return {m.colour * (0.9 + 0.2 * pebble), m.metallic, std::clamp(m.roughness + 0.2 * (pebble - 0.5), 0.02, 1.0),
            m.clearcoat};
}

SurfacePoint chequeredAt(const Material& m, Vec3 p) {
    const double s = 1 / m.featureSize;
    const double u = fraction((p.x + p.y) * s), v = fraction((p.x - p.y) * s);
    // Each groove takes 0.24 of its period, 0.12 either side of the middle. z plays no part, so
    // the grooves run straight through in z.
    const double groove = std::min(std::abs(u - 0.5), std::abs(v - 0.5)) < 0.12 ? 1.0 : 0.0;
    // A grain colour above black selects walnut under the grooves; otherwise the material's plain
    // values are used.
    const SurfacePoint base = m.grain.x + m.grain.y + m.grain.z > 0 ? walnutAt(m, p) : SurfacePoint{m.colour, m.metallic, m.roughness, m.clearcoat};
    return {base.colour * (1 - 0.45 * groove), base.metallic, std::min(1.0, base.roughness + 0.3 * groove),
            base.clearcoat * (1 - groove)};
}

}  // namespace

SurfacePoint surfaceAt(const Material& m, Vec3 p, double footprint) {
    // m.glow is not added to a pattern's result, so a pattern that should glow has to set it
    // itself.
    if (m.pattern) return m.pattern(m, p, footprint);
    SurfacePoint point = finishAt(m, p);
    point.glow = m.glow;
    return point;
}

SurfacePoint finishAt(const Material& m, Vec3 p) {
    switch (m.finish) {
        case Finish::Plain: break;
        case Finish::Walnut: return walnutAt(m, p);
        case Finish::Brushed: return brushedAt(m, p);
        case Finish::Stippled: return stippledAt(m, p);
        case Finish::Chequered: return chequeredAt(m, p);
    }
    return {m.colour, m.metallic, m.roughness, m.clearcoat};
}

// Designated initialisers must follow Material's member order; members left out keep their
// defaults.
Material bluedSteel() {
    return {.colour = {0.11, 0.13, 0.17}, .metallic = 1, .roughness = 0.16, .finish = Finish::Brushed, .seed = 11};
}

Material stainlessSteel() {
    return {.colour = {0.56, 0.56, 0.55}, .metallic = 1, .roughness = 0.3, .finish = Finish::Brushed, .seed = 12};
}

Material matteBlackMetal() {
    return {.colour = {0.05, 0.05, 0.055}, .metallic = 0.5, .roughness = 0.3, .finish = Finish::Stippled,
            .featureSize = 0.5, .seed = 13};
}

Material walnut(uint32_t seed) {
    return {.colour = {0.12, 0.05, 0.02}, .grain = {0.03, 0.011, 0.005}, .roughness = 0.45, .clearcoat = 0.7,
            .finish = Finish::Walnut, .featureSize = 1.2, .seed = seed};
}

Material syntheticStock(Vec3 colour) {
    return {.colour = colour, .roughness = 0.34, .clearcoat = 0.25, .finish = Finish::Stippled, .featureSize = 0.35, .seed = 14};
}

Material brass() { return {.colour = {0.86, 0.60, 0.24}, .metallic = 1, .roughness = 0.2}; }

Material copper() { return {.colour = {0.86, 0.42, 0.24}, .metallic = 1, .roughness = 0.24}; }

Material rubber() {
    return {.colour = {0.025, 0.024, 0.023}, .roughness = 0.85, .finish = Finish::Stippled, .featureSize = 0.3, .seed = 15};
}

Material lensGlass() { return {.colour = {0.02, 0.05, 0.07}, .roughness = 0.04, .clearcoat = 1}; }
