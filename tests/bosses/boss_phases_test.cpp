#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "boss_fixture.h"
#include "enemies/bullets/bullets.h"
#include "world/object_helpers.h"

namespace {

struct Shot {
    double angle, speed;
};

std::vector<Shot> LiveOfType(int type) {
    std::vector<Shot> shots;
    for (const C_BulletObj& b : bulletPool.slots)
        if (b.alive && b.imageRow == type) shots.push_back({b.angle, b.speed});
    return shots;
}

TEST_F(BossTest, TheFirstVolleyAtLevel0SweepsFifteenOrbsAwayFromTheAim) {
    C_NocraObj& b = Fighting(0);
    ASSERT_EQ(b.Level(), 0);
    const double aim = AngleToPlayer(b);
    Step(29);
    std::vector<Shot> orbs = LiveOfType(9);
    ASSERT_EQ(orbs.size(), 15u);
    std::sort(orbs.begin(), orbs.end(), [](const Shot& l, const Shot& r) { return l.speed < r.speed; });
    for (int i = 0; i < 15; ++i) {
        EXPECT_NEAR(orbs[i].angle, aim + 15 - 10 * i, 1e-9) << i;
        EXPECT_NEAR(orbs[i].speed, 2 + 0.5 * i, 1e-9) << i;
    }
    EXPECT_EQ(LiveOfType(7).size(), 1u);  // the aimed shot of age 0
}

TEST_F(BossTest, TurningRingsComeInTheirSizeAndInterval) {
    struct Case {
        int difficulty, lifeLost, count;
        std::vector<int> ringAges;
    };
    const Case cases[] = {
        {0, 0, 12, {30, 150}},
        {1, 0, 18, {30, 90, 150}},
        {2, 0, 24, {30, 70, 110, 150}},
        {2, 1200, 36, {30, 90, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " life lost " << c.lifeLost);
        TearDown();
        SetUp();
        difficulty = c.difficulty;
        C_NocraObj& b = Fighting(2);
        b.life -= c.lifeLost;
        b.invulnerableTimer = 1 << 30;
        const int colour = b.baseColor;
        std::vector<int> ringAges;
        for (int age = 0; age <= 150; ++age) {
            const int before = static_cast<int>(LiveOfType(5).size());
            Step(1);
            const int added = static_cast<int>(LiveOfType(5).size()) - before;
            if (added != 0) {
                ringAges.push_back(age);
                EXPECT_EQ(added, 2 * c.count);
            }
            if (age == 30) {
                // Each ring steps by 360 / N degrees, whatever its first turn.
                for (int ringColour : {0, 1}) {
                    std::vector<double> angles;
                    for (const C_BulletObj& bullet : bulletPool.slots)
                        if (bullet.alive && bullet.baseColor == ringColour) angles.push_back(bullet.angle);
                    ASSERT_EQ(static_cast<int>(angles.size()), c.count);
                    std::sort(angles.begin(), angles.end());
                    for (size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - angles[i - 1], 360 / c.count, 1e-9);
                }
            }
        }
        EXPECT_EQ(ringAges, c.ringAges);
        EXPECT_EQ(b.baseColor, colour);
        Step(30);
        EXPECT_EQ(b.baseColor, 1 - colour);  // switched at age 180
    }
}

TEST_F(BossTest, SweepsSwitchAndScatterOnlyAboveLevel0) {
    struct Case {
        int difficulty, lifeLost, ring, scatter;
        bool switches;
    };
    const Case cases[] = {{0, 0, 36, 0, false}, {1, 0, 48, 1, false}, {2, 1200, 90, 2, true}, {0, 1200, 36, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " life lost " << c.lifeLost);
        TearDown();
        SetUp();
        difficulty = c.difficulty;
        C_NocraObj& b = Fighting(1);
        b.life -= c.lifeLost;
        b.invulnerableTimer = 1 << 30;
        const int colour = b.baseColor;
        Step(32);  // ages 0..31: the first ring and one or two scatters
        EXPECT_EQ(static_cast<int>(LiveOfType(4).size()), c.ring + c.scatter);
        EXPECT_EQ(b.baseColor, c.switches ? 1 - colour : colour);
    }
}

TEST_F(BossTest, FamiliarsAreThrownUpInPairsToBothSides) {
    difficulty = 1;
    C_NocraObj& b = Fighting(3);
    b.invulnerableTimer = 1 << 30;
    Step(31);
    std::vector<const C_ZakoObj*> familiars;
    for (const C_ZakoObj& e : zakoPool.slots)
        if (e.alive && e.pattern == 17) familiars.push_back(&e);
    ASSERT_EQ(familiars.size(), 4u);  // level 2: two pairs
    for (size_t i = 0; i < familiars.size(); ++i) {
        const C_ZakoObj& f = *familiars[i];
        EXPECT_EQ(f.patternParam, 15);
        EXPECT_TRUE(f.patternReal == 2 || f.patternReal == 4);
        EXPECT_EQ(f.group, 0);
        EXPECT_EQ(f.baseColor, b.baseColor);
        // Pool order is spawn order: right-up first, then left-up.
        if (i % 2 == 0) {
            EXPECT_TRUE(f.angle >= -89 && f.angle <= -30) << f.angle;
        } else {
            EXPECT_TRUE(f.angle >= -149 && f.angle <= -90) << f.angle;
        }
        EXPECT_TRUE(f.speed >= 1 && f.speed <= 5);
    }
    EXPECT_EQ(familiars[0]->patternReal, familiars[1]->patternReal);
}

}  // namespace
