#include "camera/tour_random.h"

#include <gtest/gtest.h>

// The same linear congruence as the classic C runtime, so a seed gives the
// sequence a user of that runtime would know.
TEST(TourRandom, SeedOneGivesTheRuntimeSequence) {
    TourRandom generator;
    SeedTourRandom(generator, 1);
    for (int32_t expected : {41, 18467, 6334, 26500, 19169}) EXPECT_EQ(NextTourRandom(generator), expected);
}

TEST(TourRandom, ValuesStayWithinFifteenBitsAndRepeatForASeed) {
    TourRandom a, b;
    SeedTourRandom(a, 32766);
    SeedTourRandom(b, 32766);
    for (int i = 0; i < 100000; ++i) {
        const int32_t value = NextTourRandom(a);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, kTourRandomMax);
        ASSERT_EQ(value, NextTourRandom(b));
    }
}
