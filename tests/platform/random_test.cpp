/*
 * Checks plat::Mt19937 against fixed outputs, and plat::Random, which scales those outputs to a
 * range after SeedRandom.
 */
#include "app/platform/random.h"

#include <gtest/gtest.h>

TEST(Random, DefaultSeedGivesThePublishedSequence) {
    plat::Mt19937 generator;
    const std::uint32_t expected[] = {3510405877u, 4290933890u, 2191955339u, 564929546u, 152112058u};
    for (std::uint32_t value : expected) EXPECT_EQ(generator.Next(), value);
}

TEST(Random, ReseedingRestartsTheSequence) {
    plat::Mt19937 a, b;
    a.Seed(12345);
    for (int i = 0; i < 1000; ++i) a.Next();  // past one refill of the state
    a.Seed(4357);
    // The second generator is never seeded, so this also shows that 4357 is the default seed.
    EXPECT_EQ(a.Next(), b.Next());
}

TEST(Random, RangeScalesTheRawOutput) {
    // First outputs of seed 4357 scaled by (n + 1) / 2^32.
    plat::SeedRandom(4357);
    EXPECT_EQ(plat::Random(127), 104);  // 3510405877 * 128 >> 32
    // A range of 0 still uses up one output, which is why the next call scales the third.
    EXPECT_EQ(plat::Random(0), 0);
    EXPECT_EQ(plat::Random(250), 128);  // 2191955339 * 251 >> 32
    EXPECT_EQ(plat::Random(99999), 13153);  // 564929546 * 100000 >> 32
}

TEST(Random, StaysWithinBounds) {
    plat::SeedRandom(7);
    // The bound n itself is a permitted result.
    for (int n : {1, 2, 20, 99999}) {
        for (int i = 0; i < 2000; ++i) {
            const int v = plat::Random(n);
            ASSERT_GE(v, 0);
            ASSERT_LE(v, n);
        }
    }
}
