/*
 * Exponential, logarithm and sine each reduce the argument to a small range, sum a fixed number of
 * series terms there, then scale the sum or pick a sign. The power, cube root and tanh are built
 * on the exponential and logarithm. Regrouping any expression can change the last bits of a
 * result.
 */
#include "assets/stable_math.h"

#include <cmath>
#include <limits>

namespace {

constexpr double ln2Hi = 6.93147180369123816490e-01;  // the low bits clear, so k * ln2Hi is exact
constexpr double ln2Lo = 1.90821492927058770002e-10;

// 1 / n! for n = 0 .. 17.
constexpr struct InverseFactorials {
    double v[18];
    constexpr InverseFactorials() : v() {
        v[0] = 1;
        for (int n = 1; n < 18; ++n) v[n] = v[n - 1] / n;
    }
} inverseFactorial;

// sin and cos of r for |r| <= pi / 4, by their Taylor series.
double sinKernel(double r) {
    const double r2 = r * r;
    double sum = 0;
    // Horner's scheme from the highest term down, with alternating signs: the last pass adds
    // -1/3!, giving r - r^3/6 and so on.
    for (int n = 17; n >= 3; n -= 2) sum = (sum + (n % 4 == 1 ? inverseFactorial.v[n] : -inverseFactorial.v[n])) * r2;
    return r + r * sum;
}

double cosKernel(double r) {
    const double r2 = r * r;
    double sum = 0;
    for (int n = 16; n >= 2; n -= 2) sum = (sum + (n % 4 == 0 ? inverseFactorial.v[n] : -inverseFactorial.v[n])) * r2;
    return 1 + sum;
}

// x = n * pi / 2 + r, |r| <= pi / 4 (Cody and Waite's three-part pi / 2).
double reduceQuadrant(double x, int& quadrant) {
    // The nearest multiple of pi / 2. For x = 2, n is 1 and r about 0.429, so stableSin returns
    // cosKernel(0.429), about 0.909.
    const double n = std::floor(x * 6.36619772367581382433e-01 + 0.5);
    // fmod comes before the cast so that a large n still fits an int. It keeps the sign, so n = -1
    // gives -1, which becomes quadrant 3.
    quadrant = int(std::fmod(n, 4.0));
    if (quadrant < 0) quadrant += 4;
    return ((x - n * 1.57079632673412561417e+00) - n * 6.07710050650619224932e-11) - n * 2.02226624879595063154e-21;
}

}  // namespace

double stableExp(double x) {
    if (x > 709) return std::numeric_limits<double>::infinity();
    if (x < -745) return 0;
    const double k = std::floor(x * 1.44269504088896338700 + 0.5);
    const double r = (x - k * ln2Hi) - k * ln2Lo;
    double sum = 1;
    // Nested Taylor series for |r| up to about 0.347. For x = 1, k is 1 and r about 0.307; the sum
    // 1.359 doubled gives 2.718.
    for (int n = 14; n >= 1; --n) sum = 1 + sum * r / n;
    return std::ldexp(sum, int(k));
}

double stableLog(double x) {
    int e = 0;
    double m = std::frexp(x, &e);
    // Brings m into about 0.707 to 1.414, keeping |s| below 0.172 so that twelve terms suffice.
    // For x = 8, m becomes 1 and e 3, leaving exactly the 3 * ln 2 part.
    if (m < 0.70710678118654752440) {
        m *= 2;
        --e;
    }
    const double s = (m - 1) / (m + 1), s2 = s * s;
    double sum = 0;
    for (int k = 11; k >= 0; --k) sum = sum * s2 + 1.0 / (2 * k + 1);
    return 2 * s * sum + e * ln2Lo + e * ln2Hi;
}

// Any base of zero or below gives 0, even for y = 0, and never reaches stableLog.
double stablePow(double x, double y) { return x <= 0 ? 0 : stableExp(y * stableLog(x)); }

double stableSin(double x) {
    int q = 0;
    const double r = reduceQuadrant(x, q);
    switch (q) {
        case 0: return sinKernel(r);
        case 1: return cosKernel(r);
        case 2: return -sinKernel(r);
        default: return -cosKernel(r);
    }
}

double stableCos(double x) {
    int q = 0;
    const double r = reduceQuadrant(x, q);
    switch (q) {
        case 0: return cosKernel(r);
        case 1: return -sinKernel(r);
        case 2: return -cosKernel(r);
        default: return sinKernel(r);
    }
}

double stableTan(double x) { return stableSin(x) / stableCos(x); }

double stableCbrt(double x) {
    if (x == 0) return 0;
    const double a = std::fabs(x);
    double y = stableExp(stableLog(a) / 3);
    // One Newton step removes most of the rounding error left by the logarithm and exponential.
    y -= (y * y * y - a) / (3 * y * y);
    return x < 0 ? -y : y;
}

double stableTanh(double x) {
    // Beyond 19 the result differs from 1 by less than the spacing of doubles just below 1.
    if (x > 19) return 1;
    if (x < -19) return -1;
    const double e = stableExp(2 * x);
    return (e - 1) / (e + 1);
}
