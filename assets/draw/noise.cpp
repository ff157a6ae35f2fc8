/*
 * Hashes grid points to fractions, blends the four corners of a cell into smooth noise, and stacks
 * octaves of that into fractal noise. These functions keep no state, so a value depends on its
 * arguments alone. Dice instead advances its own state on each draw, so there the order of calls
 * decides the values.
 */
#include "assets/draw/noise.h"

#include <cmath>

uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

float latticeValue(int x, int y, uint32_t seed) {
    const uint32_t h = hash32(uint32_t(x) * 0x27D4EB2Du ^ hash32(uint32_t(y) + seed * 0x165667B1u));
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 /
    // 16777216, still below 1.
    return float(h >> 8) / 16777216.0f;
}

float valueNoise(float x, float y, uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    float tx = x - fx, ty = y - fy;
    // This curve is flat at 0 and 1, so neighbouring cells join without a crease.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = latticeValue(ix, iy, seed), b = latticeValue(ix + 1, iy, seed);
    const float c = latticeValue(ix, iy + 1, seed), d = latticeValue(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fractalNoise(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += valueNoise(x, y, seed + uint32_t(o) * 1013u) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        x *= 2;
        y *= 2;
    }
    return sum / weight;
}

uint32_t Dice::next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return uint32_t((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}
