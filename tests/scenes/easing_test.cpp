/*
 * Checks the easing curves against their closed formula, at their ends and beyond them.
 */
#include "scenes/easing.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Easing, FollowsOneMinusThePowerOfTheRest) {
    for (double t : {0.0, 0.1, 1.0 / 3, 0.5, 0.9, 1.0}) {
        EXPECT_NEAR(EaseOut5(t), 1 - std::pow(1 - t, 5), 1e-12) << t;
        EXPECT_NEAR(EaseOut7(t), 1 - std::pow(1 - t, 7), 1e-12) << t;
    }
    EXPECT_EQ(EaseOut5(0.0), 0.0);
    EXPECT_EQ(EaseOut5(1.0), 1.0);
    // Half way, 1 - 1/32 for the fifth power and 1 - 1/128 for the seventh.
    EXPECT_NEAR(EaseOut5(0.5), 0.96875, 1e-15);
    EXPECT_NEAR(EaseOut7(0.5), 0.9921875, 1e-15);
}

TEST(Easing, ClampsOutsideTheUnitRange) {
    EXPECT_EQ(EaseOut5(-0.5), 0.0);
    EXPECT_EQ(EaseOut7(2.0), 1.0);
}
