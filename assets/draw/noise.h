// Deterministic pseudo-random numbers and smooth noise for textures: the same seed
// gives the same values on every run and machine.
#pragma once
#include <cstdint>

uint32_t hash32(uint32_t x);
// A value in [0, 1) for the lattice point (x, y) of the given seed.
float latticeValue(int x, int y, uint32_t seed);
// Smoothly interpolated lattice noise in [0, 1).
float valueNoise(float x, float y, uint32_t seed);
// Sum of `octaves` noise layers, each twice as fine and half as strong; in [0, 1).
float fractalNoise(float x, float y, int octaves, uint32_t seed);

// A small sequential generator for placing things (specks, grain, scratches).
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next();
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

private:
    uint64_t state_;
};
