/*
 * Checks the gm maths functions in two steps. The first test compares them with the standard
 * library inside a small relative tolerance, so it holds with any good libm. The second compares
 * them with stored hexadecimal results through Bits, with no tolerance at all. Both turn degrees
 * into radians with the same factor, so the stored sines and cosines depend on that factor as much
 * as on gm::SinCos.
 */
#include "app/platform/game_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// This is 3.1415 / 180, a little less than pi / 180. 90 degrees therefore becomes 1.57075, whose
// cosine is about 4.6e-5 and not nearly zero, as the table below records. A more exact factor
// would change the stored bits.
constexpr double kDegToRad = 0.01745277777777778;

// Within a few units in the last place of libm's value: the right function
// with its arguments the right way round, whatever the CPU.
void ExpectNear(double got, double libm) {
    // The tolerance grows with the expected value: for hypot(3, 4) = 5 it is 40 * 2^-52, about
    // 8.9e-15. The floor is the smallest positive double, so an expected 0 still has a tolerance
    // above zero.
    EXPECT_NEAR(got, libm, std::fmax(8 * 0x1p-52 * std::fabs(libm), 0x1p-1074)) << libm;
}

TEST(GameMath, AgreesWithLibmToTheLastPlaces) {
    for (const double degrees : {-720.0, -203.25, -90.0, -0.01, 0.0, 1.0, 45.0, 90.0, 137.5, 180.0, 359.99, 1e4}) {
        SCOPED_TRACE(degrees);
        const gm::SineCosine u = gm::SinCos(degrees * kDegToRad);
        ExpectNear(u.sin, std::sin(degrees * kDegToRad));
        ExpectNear(u.cos, std::cos(degrees * kDegToRad));
    }
    // Each pair is y, then x. The values differ within a pair, so swapped arguments give another
    // angle.
    const double points[][2] = {{-120.5, 33.25}, {0.0, -1.0}, {3.0, 4.0}, {-1e-3, -250.0}, {599.0, 0.5}};
    for (const auto& p : points) {
        SCOPED_TRACE(p[0]);
        ExpectNear(gm::Atan2(p[0], p[1]), std::atan2(p[0], p[1]));
        ExpectNear(gm::Hypot(p[0], p[1]), std::hypot(p[0], p[1]));
    }
    // Small whole powers come out exact, so these two need no tolerance; the second also covers a
    // negative base.
    EXPECT_EQ(gm::Pow(0.5, 0), 1);
    EXPECT_EQ(gm::Pow(-3, 3), -27);
    ExpectNear(gm::Pow(0.9, 9), std::pow(0.9, 9));
}

// The bits replays were recorded with: another math library, or another
// version of it, that computes any of these differently plays saved replays
// differently, so it fails here first. Compared bit for bit, signs of zero
// included.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(GameMath, GivesTheBitsReplaysWereRecordedWith) {
    struct Angle {
        double degrees, sin, cos;
    };
    const Angle angles[] = {
        {1, 0x1.1dee8a1aeaa4ep-6, 0x1.ffec09cc8595p-1},
        {45, 0x1.6a07c0cfd2c84p-1, 0x1.6a0c0bfcd266p-1},
        {90, 0x1.fffffff6c8425p-1, 0x1.849e08d2f52d6p-15},
        {137.5, 0x1.59edcc92894d4p-1, -0x1.797625c0c7963p-1},
        {-203.25, 0x1.941e88c6df44cp-2, -0x1.d67136c43f704p-1},
        {359.99, -0x1.795075729d416p-12, 0x1.fffffdd3e1ebap-1},
        {0.01, 0x1.6e02e301ff102p-13, 0x1.ffffff7d2cefap-1},
        {-0.5, -0x1.1df1539b782b1p-7, 0x1.fffb026ce7741p-1},
        {180, 0x1.849e08cbf6174p-14, -0x1.ffffffdb21094p-1},
        {270, -0x1.ffffffad0a54cp-1, -0x1.237686903bb5dp-13},
        {-90, -0x1.fffffff6c8425p-1, 0x1.849e08d2f52d6p-15},
        {33.3, 0x1.1917a417b5ba4p-1, 0x1.abf02d0a5d00fp-1},
        {123.456, 0x1.ab2f32a12adfbp-1, -0x1.1a3c94007604p-1},
        {225, -0x1.69ff2a4eb8674p-1, -0x1.6a14a22fb5b6p-1},
        {300.75, -0x1.b80e7d921e56p-1, 0x1.05b6c4ae57db2p-1},
        {719.5, -0x1.2a162446621bfp-7, 0x1.fffa939a6c102p-1},
        {-1080.25, -0x1.f30692395b097p-9, 0x1.ffff0ccf1eb0ep-1},
        {1e4, -0x1.f8ac2b2e86ae4p-1, 0x1.593ebad3185e6p-3},
        {5e5, -0x1.a219ed0c421bfp-1, 0x1.2786879f7af8fp-1},
        {1e-7, 0x1.dfbd01660cbfbp-30, 0x1p+0},
    };
    // The trace names the failing row, since the bits in a failure message are bare integers.
    for (const Angle& a : angles) {
        SCOPED_TRACE(a.degrees);
        const gm::SineCosine u = gm::SinCos(a.degrees * kDegToRad);
        EXPECT_EQ(Bits(u.sin), Bits(a.sin));
        EXPECT_EQ(Bits(u.cos), Bits(a.cos));
    }
    struct Point {
        double y, x, atan2, hypot;
    };
    // The zeros matter here: y = 0 with x = -1 gives +pi, while y = -0.0 with x = -5 gives -pi.
    // For 1e-300 the squares would underflow to 0, yet the expected hypot is about 1.41e-300, so a
    // plain square root of the summed squares fails.
    const Point points[] = {
        {-120.5, 33.25, -0x1.4d3330bdefa5dp+0, 0x1.f40353f4f9047p+6},
        {0, -1, 0x1.921fb54442d18p+1, 0x1p+0},
        {3, 4, 0x1.4978fa3269ee1p-1, 0x1.4p+2},
        {-1e-3, -250, -0x1.921f93b653901p+1, 0x1.f4000000112e1p+7},
        {599, 0.5, 0x1.91e900ea7d44bp+0, 0x1.2b8006d68b3f6p+9},
        {-0.0, -5, -0x1.921fb54442d18p+1, 0x1.4p+2},
        {0, 0, 0, 0},
        {1e-300, 1e-300, 0x1.921fb54442d18p-1, 0x1.e4e8d12762226p-997},
        {-410, -560, -0x1.413b2d15ff94ap+1, 0x1.5b05e6ddc1b5ep+9},
        {220.125, -0.75, 0x1.92feff9f0af2cp+0, 0x1.b840a777ceb41p+7},
        {1e8, 3, 0x1.921fb4c369783p+0, 0x1.7d78400000003p+26},
        {-7, 1e-9, -0x1.921fb543a5bedp+0, 0x1.cp+2},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.y << ", " << p.x);
        EXPECT_EQ(Bits(gm::Atan2(p.y, p.x)), Bits(p.atan2));
        EXPECT_EQ(Bits(gm::Hypot(p.y, p.x)), Bits(p.hypot));
    }
}

}  // namespace
