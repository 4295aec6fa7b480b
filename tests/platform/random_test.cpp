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

// The generator makes words as they are asked for; whole batches seeded and
// twisted the plain way must give the same numbers, across batch ends.
TEST(Random, MatchesWholeBatchGeneration) {
    struct Plain {
        std::uint32_t mt[624];
        int index = 624;
        explicit Plain(std::uint32_t seed) {
            mt[0] = seed;
            for (int i = 1; i < 624; ++i) mt[i] = 69069u * mt[i - 1];
        }
        std::uint32_t Next() {
            if (index >= 624) {
                for (int i = 0; i < 624; ++i) {
                    const std::uint32_t y = (mt[i] & 0x80000000u) | (mt[(i + 1) % 624] & 0x7fffffffu);
                    mt[i] = mt[(i + 397) % 624] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
                }
                index = 0;
            }
            std::uint32_t y = mt[index++];
            y ^= y >> 11;
            y ^= (y << 7) & 0x9d2c5680u;
            y ^= (y << 15) & 0xefc60000u;
            return y ^ (y >> 18);
        }
    };
    for (std::uint32_t seed : {0u, 1u, 4357u, 777u + 8250u, 0xffffffffu}) {
        plat::Mt19937 lazy;
        lazy.Next();  // a seed after use starts afresh
        lazy.Seed(seed);
        Plain plain(seed);
        for (int i = 0; i < 1400; ++i) ASSERT_EQ(lazy.Next(), plain.Next()) << "seed " << seed << " output " << i;
    }
}
