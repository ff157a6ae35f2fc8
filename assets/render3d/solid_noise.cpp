/*
 * Hashes the corners of a unit cube to fixed values and blends them by position; the fractal sums
 * such layers at doubling frequency. Nothing is stored between calls.
 */
#include "assets/render3d/solid_noise.h"

#include <cmath>

#include "assets/draw/noise.h"

namespace {

double lattice(int x, int y, int z, uint32_t seed) {
    const uint32_t h = hash32(uint32_t(x) * 0x27D4EB2Du ^ hash32(uint32_t(y) * 0x165667B1u ^ hash32(uint32_t(z) + seed)));
    // Keeps the top 24 bits, so the result stays below 1.
    return double(h >> 8) / 16777216.0;
}

}  // namespace

double solidNoise(Vec3 p, uint32_t seed) {
    // Floor rather than truncation keeps cells even across zero: -0.25 lies in cell -1 at 0.75.
    const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int ix = int(fx), iy = int(fy), iz = int(fz);
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = smooth(p.x - fx), ty = smooth(p.y - fy), tz = smooth(p.z - fz);
    auto mix = [](double a, double b, double t) { return a + (b - a) * t; };
    double plane[2];
    for (int k = 0; k < 2; ++k) {
        const double a = mix(lattice(ix, iy, iz + k, seed), lattice(ix + 1, iy, iz + k, seed), tx);
        const double b = mix(lattice(ix, iy + 1, iz + k, seed), lattice(ix + 1, iy + 1, iz + k, seed), tx);
        plane[k] = mix(a, b, ty);
    }
    return mix(plane[0], plane[1], tz);
}

double solidFractal(Vec3 p, int octaves, uint32_t seed) {
    double sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += solidNoise(p, seed + uint32_t(o) * 1013u) * amplitude;
        weight += amplitude;
        amplitude *= 0.5;
        p = p * 2.0;
    }
    // Dividing by the total weight, 1.75 for three octaves, restores the range; `octaves` must be
    // at least 1.
    return sum / weight;
}
