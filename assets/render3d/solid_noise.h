// Noise over space for the renderer's materials: the same point and seed give the same
// value on every run and machine.
#pragma once
#include <cstdint>

#include "assets/render3d/vector_maths.h"

// Smoothly interpolated lattice noise in [0, 1).
double solidNoise(Vec3 p, uint32_t seed);
// `octaves` layers of it, each twice as fine and half as strong; in [0, 1).
double solidFractal(Vec3 p, int octaves, uint32_t seed);
