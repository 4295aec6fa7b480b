/*
 * Checks the bullets and familiars that the four phases of the main loop produce, against tables
 * by level or difficulty. Each test starts a chosen phase at age 0, steps it, and reads angles,
 * speeds, counts and firing ages back from the pools. Aims are computed before the step that
 * fires, from the same positions the boss will use. The volley test also reseeds the random
 * generator each frame and repeats the boss's draws in the same order, so random shots can be
 * compared exactly. Tables run in one test rebuild the whole fixture between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/platform/random.h"
#include "boss_fixture.h"
#include "enemies/bullets/bullets.h"
#include "world/object_helpers.h"

namespace {

struct Shot {
    double angle, speed;
};

// Takes live bullets of every age, unlike SpawnedBullets, which sees only those of the last frame.
std::vector<Shot> LiveOfType(int type) {
    std::vector<Shot> shots;
    for (const C_BulletObj& b : bulletPool.slots)
        if (b.alive && b.imageRow == type) shots.push_back({b.angle, b.speed});
    return shots;
}

// The speed breaks ties between equal angles, so two sorted lists can be compared element by
// element.
bool ByAngleThenSpeed(const Shot& l, const Shot& r) {
    return l.angle != r.angle ? l.angle < r.angle : l.speed < r.speed;
}

TEST_F(BossTest, TheFirstVolleyAtLevel0SweepsFifteenOrbsAwayFromTheAim) {
    C_NocraObj& b = Fighting(0);
    ASSERT_EQ(b.Level(), 0);
    const double aim = AngleToPlayer(b);
    // Ages 0 to 28, with one orb at each even age, make the fifteen.
    Step(29);
    std::vector<Shot> orbs = LiveOfType(9);
    ASSERT_EQ(orbs.size(), 15u);
    // Speed rises with every orb, so sorting by it restores the firing order. The last, i = 14,
    // flies at aim - 125 with speed 9.
    std::sort(orbs.begin(), orbs.end(), [](const Shot& l, const Shot& r) { return l.speed < r.speed; });
    for (int i = 0; i < 15; ++i) {
        EXPECT_NEAR(orbs[i].angle, aim + 15 - 10 * i, 1e-9) << i;
        EXPECT_NEAR(orbs[i].speed, 2 + 0.5 * i, 1e-9) << i;
    }
    EXPECT_EQ(LiveOfType(7).size(), 1u);  // the aimed shot of age 0
}

TEST_F(BossTest, AimedVolleysAndShotsFollowTheirLevelsTables) {
    struct Orb {
        double offset;
        int sweep;  // the angle is aim + offset + sweep * w
        double base;  // the speed is w / 20 + base
    };
    struct Case {
        int level;
        std::vector<Orb> a, b;
        // w starts at 0 and grows by 10 per volley. At 0 the sweep has no effect, so rows are
        // compared at 10, where a wrong direction shows. Level 0 starts row B at age 60, which
        // makes this 62.
        int firstB;  // the first age at which row B fires with w = 10
        int period, spread;
        bool randomSpeed;
    };
    // Worked for level 2 at age 2: {5, -1, 2} gives aim + 5 - 10 = aim - 5 at speed 10 / 20 + 2 =
    // 2.5, and {10, -1, 3} gives the aim itself at 3.5.
    const Case cases[] = {
        {0, {{15, -1, 2}}, {{-15, 1, 2}}, 62, 40, 90, false},
        {1, {{5, -1, 3}}, {{-5, 1, 3}}, 32, 30, 90, false},
        {2, {{5, -1, 2}, {10, -1, 3}}, {{-5, 1, 2}, {-10, 1, 3}}, 32, 25, 60, false},
        {3, {{10, -1, 3}, {-10, 1, 3}}, {{7.5, -1, 4}, {-7.5, 1, 4}}, 32, 15, 60, false},
        {4, {{5, -1, 2}, {10, -1, 4}, {15, -1, 6}}, {{-5, 1, 2}, {-10, 1, 4}, {-15, 1, 6}}, 32, 10, 50, true},
        {5, {{10, -1, 3}, {7.5, -1, 5}}, {{-10, 1, 3}, {-7.5, 1, 5}}, 2, 5, 50, true},
    };
    // Angles and speeds of the orbs or ovals spawned in the frame just run.
    auto spawned = [](int type) {
        std::vector<Shot> shots;
        for (const C_BulletObj& bullet : bulletPool.slots)
            if (bullet.alive && bullet.age == 1 && bullet.imageRow == type)
                shots.push_back({bullet.angle, bullet.speed});
        std::sort(shots.begin(), shots.end(), ByAngleThenSpeed);
        return shots;
    };
    auto expected = [](double aim, const std::vector<const std::vector<Orb>*>& rows, double w) {
        std::vector<Shot> shots;
        for (const auto* row : rows)
            for (const Orb& o : *row) shots.push_back({aim + o.offset + o.sweep * w, w / 20 + o.base});
        std::sort(shots.begin(), shots.end(), ByAngleThenSpeed);
        return shots;
    };
    auto same = [](const std::vector<Shot>& got, const std::vector<Shot>& want) {
        // The assertion leaves only this lambda, which is enough to keep the loop from reading
        // past the shorter list.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].angle, want[i].angle, 1e-9) << i;
            EXPECT_NEAR(got[i].speed, want[i].speed, 1e-9) << i;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        // Bullets, boss and timer of the previous level would disturb the firing ages, so the
        // fixture is rebuilt for every case.
        TearDown();
        SetUp();
        // The inverse of Level: level 5 is difficulty 2 with life at half, level 4 the same
        // difficulty at full life.
        difficulty = c.level / 2;
        player.x = 400;
        player.y = 500;
        C_NocraObj& b = Fighting(0);
        if (c.level % 2 == 1) b.life = kFightLife / 2;  // pressed: the odd level
        b.invulnerableTimer = 1 << 30;
        ASSERT_EQ(b.Level(), c.level);
        const double firstAim = AngleToPlayer(b);
        // Row B keeps the aim of age 0 except at level 3, where it is replaced at age 30.
        double aimB = firstAim;
        std::vector<int> orbAges, shotAges;
        for (int age = 0; age <= 120; ++age) {
            // Moved between the rows, so a row that wrongly aims again, or fails to, lands at a
            // visibly different angle.
            if (age == 29) player.x = 250;  // only level 3 aims again at age 30
            if (age == 30 && c.level == 3) aimB = AngleToPlayer(b);
            const double aimNow = AngleToPlayer(b);
            // A seed of its own for each frame lets the same sequence be drawn again after the
            // step.
            plat::SeedRandom(700 + age);
            Step(1);
            const std::vector<Shot> orbs = spawned(9);
            // The volley comes first, each orb drawing its spin; then the shot's draws.
            plat::SeedRandom(700 + age);
            // One draw per orb has to be discarded first; otherwise the offset would be read from
            // an orb's spin.
            for (size_t i = 0; i < orbs.size(); ++i) plat::Random(36000);
            // With a spread of 90 this is -45 to 44 degrees around the current aim. A speed is
            // drawn only where the level has a random one, since an extra draw would not match the
            // boss's.
            const int offset = plat::Random(c.spread) - c.spread / 2;
            const double speed = c.randomSpeed ? RandomRange(3, 5) : 3;
            if (!orbs.empty()) orbAges.push_back(age);
            if (age == 2) {
                std::vector<const std::vector<Orb>*> rows = {&c.a};
                if (c.level == 5) rows.push_back(&c.b);  // both rows at once, A then B
                same(orbs, expected(firstAim, rows, 10));
            }
            if (age == c.firstB && c.level != 5) same(orbs, expected(aimB, {&c.b}, 10));
            const std::vector<Shot> ovals = spawned(7);
            if (ovals.empty()) continue;
            shotAges.push_back(age);
            ASSERT_EQ(ovals.size(), 1u);
            EXPECT_NEAR(ovals[0].angle, aimNow + offset, 1e-9) << "age " << age;
            EXPECT_NEAR(ovals[0].speed, speed, 1e-9) << "age " << age;
        }
        std::vector<int> volleyAges, periodAges;
        // Volleys fall on even ages up to 118. Level 0 pauses between its rows and fires only at 0
        // to 28 and 60 to 88.
        for (int age = 0; age <= 118; age += 2)
            if (c.level != 0 || age <= 28 || (age >= 60 && age <= 88)) volleyAges.push_back(age);
        for (int age = 0; age <= 120; age += c.period) periodAges.push_back(age);
        EXPECT_EQ(orbAges, volleyAges);
        EXPECT_EQ(shotAges, periodAges);
    }
}

TEST_F(BossTest, TurningRingsComeInTheirSizeAndInterval) {
    struct Case {
        int difficulty, lifeLost, count;
        std::vector<int> ringAges;
    };
    // At difficulty 2 the loss of 1200 life makes the rings larger but rarer: 36 bullets every 60
    // frames where it was 24 every 40.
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
                // Two rings come at once, one in each attribute.
                EXPECT_EQ(added, 2 * c.count);
            }
            if (age == 30) {
                // Each ring steps by 360 / N degrees, whatever its first turn.
                for (int ringColour : {0, 1}) {
                    std::vector<double> angles;
                    for (const C_BulletObj& bullet : bulletPool.slots)
                        if (bullet.alive && bullet.baseColor == ringColour) angles.push_back(bullet.angle);
                    // The loop above does not filter by type, so this also proves that nothing but
                    // the rings has been fired up to age 30.
                    ASSERT_EQ(static_cast<int>(angles.size()), c.count);
                    std::sort(angles.begin(), angles.end());
                    // The integer division is exact for every size in the table: 30, 20, 15 and 10
                    // degrees.
                    for (size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - angles[i - 1], 360 / c.count, 1e-9);
                }
            }
        }
        EXPECT_EQ(ringAges, c.ringAges);
        // Still the starting attribute after age 150; the 30 frames that follow run ages 151 to
        // 180.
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
    // The attribute switches in the two cases with lost life, not at difficulty 1 with full life.
    // Ring size does not follow the level alone: difficulty 0 keeps 36 in both of its cases, and
    // only the scatter is added.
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
            // Both sides span 60 whole degrees, and negative angles point up: -89 to -30 leans
            // right, -149 to -90 leans left.
            EXPECT_TRUE(f.angle >= -89 && f.angle <= -30) << f.angle;
        } else {
            EXPECT_TRUE(f.angle >= -149 && f.angle <= -90) << f.angle;
        }
        EXPECT_TRUE(f.speed >= 1 && f.speed <= 5);
    }
    // The value may be 2 or 4, but both familiars of the first pair must share it.
    EXPECT_EQ(familiars[0]->patternReal, familiars[1]->patternReal);
}

}  // namespace
