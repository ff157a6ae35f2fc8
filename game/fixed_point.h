// The firing line's arithmetic: 16.16 fixed point for everything that moves, a sine
// table for the sway, and signed draws from the game's one generator.
#pragma once
#include <cstdint>

#include "core/ticks.h"

constexpr int32_t FixOne = 65536;

constexpr int32_t toFix(int32_t whole) { return whole * FixOne; }
// Truncated, as the weapon's float figures enter the fixed-point state.
constexpr int32_t floatToFix(float value) { return static_cast<int32_t>(value * 65536.0f); }

// The 16.16 product, saturating at the ends of the 32-bit range.
constexpr int32_t fixMul(int32_t a, int32_t b) {
    int64_t product = (static_cast<int64_t>(a) * b) >> 16;
    if (product > INT32_MAX) return INT32_MAX;
    if (product < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(product);
}

// 2^32 / a, the 16.16 reciprocal of a 16.16 value; 0 for 0. Values of 1/65536 and less
// have no 32-bit reciprocal and wrap.
constexpr int32_t fixRecip(int32_t a) {
    if (a == 0) return 0;
    return static_cast<int32_t>((int64_t{1} << 32) / a);
}

// ---- The sine table ----

constexpr uint32_t SineSteps = 2048;  // phase steps per cycle
constexpr uint32_t SineMask = SineSteps - 1;

namespace fixed_point_detail {

constexpr double Pi = 3.14159265358979323846;

// sin(x) for |x| <= pi / 4 by its series; exact to double precision there.
constexpr double sineSeries(double x) {
    double term = x, sum = x;
    for (int k = 1; k < 12; ++k) {
        term *= -x * x / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

constexpr double cosineSeries(double x) {
    double term = 1.0, sum = 1.0;
    for (int k = 1; k < 12; ++k) {
        term *= -x * x / ((2 * k - 1) * (2 * k));
        sum += term;
    }
    return sum;
}

// sin(2 pi i / 2048) from the octant the step lies in, rounded to six decimals as the
// table has always held it.
constexpr float sineStep(uint32_t i) {
    uint32_t octant = i / 256, within = i % 256;
    double a = 2 * Pi * within / SineSteps;        // 0 .. pi / 4
    double b = 2 * Pi * (256 - within) / SineSteps;  // pi / 4 .. 0
    double v = 0;
    switch (octant) {
        case 0: v = sineSeries(a); break;
        case 1: v = cosineSeries(b); break;
        case 2: v = cosineSeries(a); break;
        case 3: v = sineSeries(b); break;
        case 4: v = -sineSeries(a); break;
        case 5: v = -cosineSeries(b); break;
        case 6: v = -cosineSeries(a); break;
        default: v = -sineSeries(b); break;
    }
    double scaled = v * 1e6;
    double rounded = static_cast<double>(static_cast<int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5));
    return static_cast<float>(rounded / 1e6);
}

struct SineTable {
    float values[SineSteps];
    constexpr SineTable() : values() {
        for (uint32_t i = 0; i < SineSteps; ++i) values[i] = sineStep(i);
    }
    constexpr float operator[](uint32_t i) const { return values[i & SineMask]; }
};

}  // namespace fixed_point_detail

// sineTable[i] = sin(2 pi i / 2048); the index is masked to 11 bits.
inline constexpr fixed_point_detail::SineTable sineTable;

// A value from -n to n.
inline int32_t randomSigned(uint32_t n) {
    return static_cast<int32_t>(random(&gameRandom, 2 * n)) - static_cast<int32_t>(n);
}
