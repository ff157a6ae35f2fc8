// The generator's own elementary functions agree with the C library's to within a few
// units in the last place over the ranges the generator uses them in.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "assets/stable_math.h"

namespace {

// Both functions are held as one-argument callables, so a two-argument one such as stablePow joins
// the table with its exponent fixed in a lambda.
struct Case {
    const char* name;
    std::function<double(double)> ours, reference;
    double from, to;
    double tolerance;  // relative
};

TEST(StableMath, AgreesWithTheLibraryAcrossItsRanges) {
    // The ranges keep clear of poles: tan stops short of pi/2 (about 1.571) and log starts above
    // zero.
    const Case cases[] = {
        {"sin", stableSin, [](double x) { return std::sin(x); }, -40, 40, 1e-15},
        {"cos", stableCos, [](double x) { return std::cos(x); }, -40, 40, 1e-15},
        {"tan", stableTan, [](double x) { return std::tan(x); }, -1.5, 1.5, 1e-14},
        {"exp", stableExp, [](double x) { return std::exp(x); }, -700, 700, 1e-14},
        {"log", stableLog, [](double x) { return std::log(x); }, 1e-12, 1e12, 1e-14},
        {"cbrt", stableCbrt, [](double x) { return std::cbrt(x); }, -8, 8, 1e-15},
        {"tanh", stableTanh, [](double x) { return std::tanh(x); }, -25, 25, 1e-15},
        {"pow 2.4", [](double x) { return stablePow(x, 2.4); }, [](double x) { return std::pow(x, 2.4); }, 0, 1, 1e-14},
    };
    for (const Case& c : cases) {
        constexpr int steps = 20000;
        for (int i = 0; i <= steps; ++i) {
            // For sin, x moves by 80 / 20000 = 0.004 and i = 10000 lands on 0.
            const double x = c.from + (c.to - c.from) * i / steps;
            const double want = c.reference(x), got = c.ours(x);
            // The bound is relative above magnitude 1 but absolute below it, since a relative one
            // would shrink to nothing near the zeros of sin.
            ASSERT_LE(std::fabs(got - want), c.tolerance * std::max(1.0, std::fabs(want))) << c.name << "(" << x << ")";
        }
    }
    EXPECT_EQ(stableExp(0), 1.0);
    EXPECT_EQ(stableSin(0), 0.0);
    EXPECT_EQ(stablePow(0, 2.4), 0.0);
    // e^-800 is about 4e-348, below the smallest subnormal double, and e^800 exceeds the largest.
    EXPECT_EQ(stableExp(-800), 0.0);
    EXPECT_TRUE(std::isinf(stableExp(800)));
}

}  // namespace
