/*
 * Checks the 60 Hz tick counter, the waits built on it and the random generator, using a virtual
 * clock that the tests move by hand. A wait is measured from lastWaitTicks, the end of the wait
 * before it, so time spent working in between counts towards the next one. The random tests pin
 * the exact sequence that follows seeding.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ticks.h"
#include "platform/headless/harness.h"

namespace {

class Ticks : public ::testing::Test {
protected:
    void SetUp() override {
        headless::reset();
        // Starts the first wait from the reset clock; a value left by another test would shift its
        // end.
        lastWaitTicks = getTicks();
    }
};

TEST_F(Ticks, SixtyTicksASecond) {
    headless::advanceClock(60000);
    EXPECT_NEAR(getTicks(), 3600u, 1u);
    headless::advanceClock(1000);
    EXPECT_NEAR(getTicks(), 3660u, 1u);
}

TEST_F(Ticks, WaitTicksRunsFromTheEndOfThePreviousWait) {
    uint32_t first = waitTicks(1);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(waitTicks(1), 2u);
    // Work that takes longer than the interval: the next wait returns at once.
    headless::advanceClock(4000);
    uint32_t before = headless::now();
    // 4000 ms are about 240 ticks, more than the 180 asked for, so the clock must not move.
    uint32_t t = waitTicks(180);
    EXPECT_EQ(headless::now(), before);
    EXPECT_EQ(t, lastWaitTicks);
    // A wait of 180 ticks lasts three seconds of virtual time.
    before = headless::now();
    waitTicks(180);
    EXPECT_NEAR(static_cast<double>(headless::now() - before), 3000.0, 17.0);
}

TEST(Random, FixedSequenceFromTheSeedTable) {
    Random g;
    seedRandom(&g);
    std::vector<uint32_t> raw;
    for (int k = 0; k < 8; ++k) raw.push_back(random(&g, 65535));
    EXPECT_EQ(raw, (std::vector<uint32_t>{3612, 4464, 4992, 5316, 7752, 9261, 10188, 10770}));
    seedRandom(&g);
    std::vector<uint32_t> small;
    // The bound is inclusive and the draws match the raw ones scaled down: 3612 * 100 / 65536 is
    // 5.5, giving 5.
    for (int k = 0; k < 10; ++k) small.push_back(random(&g, 99));
    EXPECT_EQ(small, (std::vector<uint32_t>{5, 6, 7, 8, 11, 14, 15, 16, 16, 20}));
}

TEST(Random, TwoGeneratorsAgreeAndZeroDoesNotAdvance) {
    Random a, b;
    seedRandom(&a);
    seedRandom(&b);
    for (int k = 0; k < 1000; ++k) {
        // This extra call on a alone would put it out of step with b if a bound of 0 used up a
        // draw.
        EXPECT_EQ(random(&a, 0), 0u);
        uint32_t x = random(&a, 1);
        EXPECT_LE(x, 1u);
        ASSERT_EQ(x, random(&b, 1));
    }
}

TEST(Random, StaysWithinRange) {
    Random g;
    seedRandom(&g);
    for (uint32_t n : {2u, 6u, 100u, 639u, 65534u})
        for (int k = 0; k < 2000; ++k) ASSERT_LE(random(&g, n), n);
}

}  // namespace
