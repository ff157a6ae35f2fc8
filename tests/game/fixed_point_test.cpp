// The firing line's fixed-point arithmetic and sine table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "game/fixed_point.h"

namespace {

TEST(FixedPoint, ProductsSaturateAtTheEndsOfTheRange) {
    struct Case {
        int32_t a, b, product;
    } cases[] = {
        {FixOne, FixOne, FixOne},
        {toFix(3), FixOne / 2, toFix(3) / 2},
        {-toFix(3), FixOne / 2, -toFix(3) / 2},
        {toFix(32767), FixOne, toFix(32767)},
        {toFix(32767), toFix(2), INT32_MAX},         // 65534.0 does not fit
        {toFix(-32768), FixOne, INT32_MIN},          // -32768.0 is the last that fits
        {toFix(-32768), toFix(2), INT32_MIN},
        {INT32_MAX, INT32_MAX, INT32_MAX},
        {INT32_MIN, INT32_MAX, INT32_MIN},
        {-1, 1, -1},  // the product is shifted, not divided: it rounds down
    };
    for (const Case& c : cases) EXPECT_EQ(fixMul(c.a, c.b), c.product) << c.a << " x " << c.b;
}

TEST(FixedPoint, ReciprocalsOfSixteenSixteenValues) {
    EXPECT_EQ(fixRecip(FixOne), FixOne);
    EXPECT_EQ(fixRecip(toFix(2)), FixOne / 2);
    EXPECT_EQ(fixRecip(FixOne / 2), toFix(2));
    EXPECT_EQ(fixRecip(-toFix(4)), -FixOne / 4);
    EXPECT_EQ(fixRecip(45875), 93623);  // 1 / 0.7: the lightest shooter's weight term
    EXPECT_EQ(fixRecip(0), 0);
}

TEST(FixedPoint, SineTableHoldsSixDecimalsOfEveryStep) {
    for (uint32_t i = 0; i < SineSteps; ++i) {
        double expected = std::round(std::sin(2 * M_PI * i / SineSteps) * 1e6) / 1e6;
        ASSERT_EQ(sineTable[i], static_cast<float>(expected)) << "step " << i;
    }
    EXPECT_EQ(sineTable[512], 1.0f);
    EXPECT_EQ(sineTable[SineSteps + 512], 1.0f);  // the index wraps at 11 bits
    EXPECT_EQ(sineTable[1536], -1.0f);
}

}  // namespace
