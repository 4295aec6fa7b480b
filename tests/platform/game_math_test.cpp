#include "app/platform/game_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDegToRad = 0.01745277777777778;

// Within a few units in the last place of libm's value: the right function
// with its arguments the right way round, whatever the CPU.
void ExpectNear(double got, double libm) {
    EXPECT_NEAR(got, libm, std::fmax(8 * 0x1p-52 * std::fabs(libm), 0x1p-1074)) << libm;
}

TEST(GameMath, AgreesWithLibmToTheLastPlaces) {
    for (const double degrees : {-720.0, -203.25, -90.0, -0.01, 0.0, 1.0, 45.0, 90.0, 137.5, 180.0, 359.99, 1e4}) {
        SCOPED_TRACE(degrees);
        const gm::SineCosine u = gm::SinCos(degrees * kDegToRad);
        ExpectNear(u.sin, std::sin(degrees * kDegToRad));
        ExpectNear(u.cos, std::cos(degrees * kDegToRad));
    }
    const double points[][2] = {{-120.5, 33.25}, {0.0, -1.0}, {3.0, 4.0}, {-1e-3, -250.0}, {599.0, 0.5}};
    for (const auto& p : points) {
        SCOPED_TRACE(p[0]);
        ExpectNear(gm::Atan2(p[0], p[1]), std::atan2(p[0], p[1]));
        ExpectNear(gm::Hypot(p[0], p[1]), std::hypot(p[0], p[1]));
    }
    EXPECT_EQ(gm::Pow(0.5, 0), 1);
    EXPECT_EQ(gm::Pow(-3, 3), -27);
    ExpectNear(gm::Pow(0.9, 9), std::pow(0.9, 9));
}

// The bits replays were recorded with: a math library that computes these
// differently plays every saved replay differently.
TEST(GameMath, GivesTheBitsReplaysWereRecordedWith) {
    struct Case {
        double degrees, sin, cos;
    };
    const Case cases[] = {
        {1, 0x1.1dee8a1aeaa4ep-6, 0x1.ffec09cc8595p-1},
        {45, 0x1.6a07c0cfd2c84p-1, 0x1.6a0c0bfcd266p-1},
        {90, 0x1.fffffff6c8425p-1, 0x1.849e08d2f52d6p-15},
        {137.5, 0x1.59edcc92894d4p-1, -0x1.797625c0c7963p-1},
        {-203.25, 0x1.941e88c6df44cp-2, -0x1.d67136c43f704p-1},
        {359.99, -0x1.795075729d416p-12, 0x1.fffffdd3e1ebap-1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const gm::SineCosine u = gm::SinCos(c.degrees * kDegToRad);
        EXPECT_EQ(u.sin, c.sin);
        EXPECT_EQ(u.cos, c.cos);
    }
    EXPECT_EQ(gm::Atan2(-120.5, 33.25), -0x1.4d3330bdefa5dp+0);
    EXPECT_EQ(gm::Hypot(-120.5, 33.25), 0x1.f40353f4f9047p+6);
}

}  // namespace
