/*
 * Checks the numbered enemy patterns: the ages at which they fire, how they move, and how
 * followers end with their leader. Some tests call one enemy's Update, often through FiringAges,
 * so its shots stay put and can be counted; others use Frames, which also runs spawned arms,
 * satellites and shots. Where a pattern draws a random number, the test reseeds the shared
 * generator and repeats the draw to predict the result. The closing tests run the whole table at
 * three difficulties and check that a class can answer a pattern number itself.
 */
#include <cmath>
#include <set>

#include "app/platform/random.h"
#include "pattern_fixture.h"

namespace {

TEST_F(PatternTest, FirstFiringAgesAreDrawnAtAgeZeroInTheWrittenOrder) {
    struct Case {
        int pattern, bound, offset;
    };
    // F = random(bound) + offset, the first draw of each pattern.
    for (const Case c : {Case{0, 60, 30}, Case{1, 60, 30}, Case{5, 30, 0}, Case{22, 300, 0}, Case{25, 90, 30},
                         Case{29, 90, 30}}) {
        SCOPED_TRACE(c.pattern);
        EmptyEnemies();
        C_ZakoObj& e = Spawn(Params(c.pattern));
        // Seeding after Spawn keeps any draw made while spawning out of the sequence. The test
        // draws the expected value and the one after it, then rewinds by seeding again; if Update
        // draws exactly once, the generator's next number equals the saved one.
        plat::SeedRandom(1234);
        const int expected = plat::Random(c.bound) + c.offset;
        const int next = plat::Random(99999);
        plat::SeedRandom(1234);
        e.Update();
        EXPECT_EQ(e.patternWork, expected);
        EXPECT_EQ(plat::Random(99999), next);  // one draw, no more
    }
    // Pattern 21 draws a number it never uses.
    C_ZakoObj& e = Spawn(Params(21));
    plat::SeedRandom(99);
    // Takes the place of the pattern's own draw, so the saved number is the second in the
    // sequence. The check is on how many draws were made, not on their value.
    plat::Random(30);
    const int next = plat::Random(99999);
    plat::SeedRandom(99);
    e.Update();
    EXPECT_EQ(plat::Random(99999), next);
}

TEST_F(PatternTest, DriftersFireOnlyWhereWritten) {
    struct Case {
        int pattern, d, patternParam;
        bool fires;
    };
    const Case cases[] = {
        {0, 2, 1, true},  {0, 2, 0, false}, {0, 1, 1, false}, {0, 0, 1, false}, {1, 2, 0, true},
        {1, 1, 0, false}, {1, 0, 0, false}, {20, 0, 0, false}, {20, 1, 0, true}, {22, 0, 0, false},
        {22, 2, 0, true}, {25, 0, 0, false}, {25, 1, 0, true}, {10, 2, 0, false}, {14, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " d " << c.d);
        EmptyEnemies();
        EmptyShots();
        difficulty = c.d;
        EnemyParams p = Params(c.pattern);
        p.patternParam = c.patternParam;
        // Speed 0 keeps the enemy in place, and grace 600 lies beyond the 400 frames run, so
        // neither movement nor leaving can explain a silent case. 400 frames also outlast pattern
        // 22's first firing age, which is drawn with a bound of 300.
        p.speed = 0;
        p.grace = 600;
        C_ZakoObj& e = Spawn(p);
        const std::vector<int> ages = FiringAges(e, 400);
        EXPECT_EQ(!ages.empty(), c.fires);
    }
}

TEST_F(PatternTest, DrifterFiresEveryNinetyFromItsDrawnAge) {
    difficulty = 2;
    EnemyParams p = Params(0);
    p.patternParam = 1;
    p.speed = 0;
    p.grace = 600;
    C_ZakoObj& e = Spawn(p);
    plat::SeedRandom(5);
    // Repeats the pattern's draw at age 0. With a draw of 0 to 59, f is 30 to 89, so f + 180 is at
    // most 269 and f + 270 at least 300: three shots fit into 300 frames whatever the seed.
    const int f = plat::Random(60) + 30;
    plat::SeedRandom(5);
    EXPECT_EQ(FiringAges(e, 300), (std::vector<int>{f, f + 90, f + 180}));
    EXPECT_EQ(Bullets(), 3);
}

TEST_F(PatternTest, CurvingDrifterBendsTowardTheMiddle) {
    EnemyParams p = Params(1);
    p.patternParam = 60;
    C_ZakoObj& left = Spawn(p);
    p.x = 500;
    C_ZakoObj& right = Spawn(p);
    // Serves for both enemies, since they spawn with the same speed and angle and differ in x
    // alone. patternParam 60 is the age at which the bend begins, so 70 updates include ten
    // bending frames worth 0.5 in all.
    const double vx0 = left.vx;
    for (int i = 0; i < 70; ++i) {
        left.Update();
        right.Update();
    }
    EXPECT_NEAR(left.vx - vx0, 0.05 * 10, 1e-9);  // ages 60..69
    EXPECT_NEAR(right.vx - vx0, -0.05 * 10, 1e-9);
    EXPECT_FALSE(left.intangible);
}

TEST_F(PatternTest, ClosingCircleShrinksForFiftyFramesAndStopsHalfWayIn) {
    difficulty = 2;
    EnemyParams p = Params(2, 4, 0, 0);
    p.speed = 5;
    p.angle = 0;
    p.grace = 400;
    p.patternParam = 200;
    C_ZakoObj& e = Spawn(p);
    // Covers ages 0 to 48, so the single update after the checks is age 49. In that one step the
    // enemy reaches normal scale, becomes tangible and fires its ring.
    for (int i = 0; i < 49; ++i) e.Update();
    EXPECT_GT(e.scale, 1);
    EXPECT_TRUE(e.intangible);
    EXPECT_EQ(Bullets(), 0);
    e.Update();
    EXPECT_EQ(e.scale, 1);
    EXPECT_DOUBLE_EQ(e.patternReal, 250);
    EXPECT_FALSE(e.intangible);
    EXPECT_EQ(e.brightness, 255);
    EXPECT_EQ(Bullets(), 18);  // the ring at d 2
    e.Update();
    // The enemy was spawned at x 0, so its place comes from the ellipse and not from the spawn
    // point: 400 + 250 at angle 0. An unchanged patternReal shows that the closing has stopped.
    EXPECT_DOUBLE_EQ(e.x, 650);  // on the ellipse, standing still
    EXPECT_DOUBLE_EQ(e.patternReal, 250);
}

TEST_F(PatternTest, ClosingCircleVolleysByDifficulty) {
    struct Case {
        int d, period, perVolley;
    };
    for (const Case c : {Case{0, 30, 1}, Case{1, 15, 1}, Case{2, 10, 3}}) {
        SCOPED_TRACE(c.d);
        EmptyEnemies();
        EmptyShots();
        difficulty = c.d;
        EnemyParams p = Params(2);
        p.speed = 5;
        p.grace = 150;
        p.patternParam = 80;
        C_ZakoObj& e = Spawn(p);
        std::vector<int> expected;
        if (c.d == 2) expected.push_back(49);  // the ring when it settles
        // Grace itself still counts as a firing age: difficulty 2 ends with a volley at 150, while
        // difficulty 0 has just 100 and 130. Running to 160 shows that nothing follows.
        for (int age = 100; age <= 150; age += c.period) expected.push_back(age);
        EXPECT_EQ(FiringAges(e, 160), expected);
    }
}

TEST_F(PatternTest, FormationTurretsDieWithTheirLeaderAndCredit) {
    difficulty = 1;
    EnemyParams p = Params(4, 4, 400, 100);
    p.patternParam = 1;
    p.speed = 0;
    const int leaderSlot = zakoPool.SpawnEnemy(p);
    p.kind = 0;
    p.patternParam = 0;
    p.x = 350;
    const int turret = zakoPool.SpawnEnemy(p);
    LinkToParent(turret, &zakoPool.slots[leaderSlot]);
    C_ZakoObj& leader = zakoPool.slots[leaderSlot];
    C_ZakoObj& t = zakoPool.slots[turret];
    // 91 frames are needed to include age 90.
    EXPECT_EQ(FiringAges(t, 91), (std::vector<int>{30, 90}));
    EXPECT_EQ(t.hitW, 30);  // the aura is its hit area
    EXPECT_EQ(t.Damage(50, 0, 0), 0);  // invulnerable
    // The leader has not been updated until now, and its first update gives it the life of 120
    // checked below. The damage loop has to come after it.
    leader.Update();
    EXPECT_EQ(leader.life, 120);
    EXPECT_EQ(leader.explosionSize, 3);
    while (leader.life > 0) leader.Damage(10, 1, 0);
    // The turret takes no damage itself; its own update notices that the leader has fallen and
    // ends it. The record then holds two, leader and turret.
    t.Update();
    EXPECT_FALSE(t.alive);
    EXPECT_EQ(currentRecord.destroyed, 2);
}

TEST_F(PatternTest, SpiralSpawnerSendsEightArmsTurningOppositeWaysByBurst) {
    EnemyParams p = Params(6, 4, 400, 200);
    p.speed = 0;
    p.grace = 200;
    C_ZakoObj& e = Spawn(p);
    // Runs ages 0 to 49 through the process list, so the first burst is there but its arms have
    // barely started.
    Frames(50);
    ASSERT_FALSE(e.intangible);
    EXPECT_EQ(ProcessCount(), 1 + 8);  // the first burst as it stops, at age 49
    std::vector<double> turns;
    for (int i = 0; i < kEnemyCapacity; ++i)
        if (zakoPool.slots[i].alive && zakoPool.slots[i].pattern == 15) turns.push_back(zakoPool.slots[i].patternReal);
    EXPECT_EQ(turns, std::vector<double>(8, 2.0));
    // Brings the spawner to age 89 and its second burst, 40 frames after the first. Slots +1 to +8
    // belong to the first burst, so +9 is the first arm of the second, with the opposite turn.
    Frames(40);
    EXPECT_EQ(groupCount[1], 1 + 16);
    C_ZakoObj& arm = zakoPool.slots[e.slotIndex + 9];
    EXPECT_EQ(arm.patternReal, -2);
    EXPECT_EQ(arm.baseColor, 0);
}

TEST_F(PatternTest, SatellitesCircleTheirLeaderAndDieWithIt) {
    difficulty = 2;
    EnemyParams p = Params(8, 5, 400, 250);
    p.patternReal = 4;
    p.patternParam = 1;
    p.grace = 400;
    p.speed = 2;
    p.angle = -90;
    C_ZakoObj& leader = Spawn(p);
    Frames(1);
    // The leader and the four satellites asked for by patternReal.
    EXPECT_EQ(groupCount[1], 5);
    Frames(60);  // the leader stops and casts its laser at age 60
    EXPECT_FALSE(leader.intangible);
    EXPECT_EQ(leader.vx, 0);
    EXPECT_GE(Lasers(), 1);
    C_ZakoObj& satellite = zakoPool.slots[leader.slotIndex + 1];
    EXPECT_EQ(satellite.speed, 50);  // reached its radius
    EXPECT_EQ(satellite.linkedParent, &leader);
    // Life is set directly instead of through Damage, and the record ends at 4 for a group of
    // five. Frames is needed here because the satellites must run their own update to follow the
    // leader.
    leader.life = 0;
    Frames(1);
    EXPECT_EQ(groupCount[1], 0);
    EXPECT_EQ(currentRecord.destroyed, 4);
}

TEST_F(PatternTest, DiverReachesTheRingThenCrossesTheCentre) {
    difficulty = 2;
    EnemyParams p = Params(12, 3);
    p.angle = 0;
    p.grace = 90;
    C_ZakoObj& e = Spawn(p);
    Frames(1);
    // The first frame already ignores the spawn x of 300 and places the diver 400 px right of the
    // centre, less one step. Thirty steps of 200/30 bring it to the ring, 200 px out, where it
    // waits.
    EXPECT_NEAR(e.x, 800 - 200.0 / 30, 1e-9);
    Frames(29);
    EXPECT_NEAR(e.x, 600, 1e-9);
    // Ends with age 90, the grace frame, which makes the first crossing step of 200/45. Ages 90 to
    // 134 are 45 such steps and lead to the centre, so the shot at 135 comes as it gets there.
    Frames(61);
    EXPECT_NEAR(e.x, 600 - 200.0 / 45, 1e-9);
    EXPECT_EQ(FiringAges(e, 60), (std::vector<int>{135}));
}

TEST_F(PatternTest, AlignerArrivesThenFiresUntilGrace) {
    struct Case {
        int d, patternParam, arrival, period, perVolley;
    };
    for (const Case c : {Case{0, 1, 120, 90, 3}, Case{1, 0, 60, 90, 5}, Case{2, 0, 60, 60, 8}}) {
        SCOPED_TRACE(c.d);
        EmptyEnemies();
        EmptyShots();
        difficulty = c.d;
        EnemyParams p = Params(11, 5, 250, 300);
        p.patternParam = c.patternParam;
        p.grace = 300;
        C_ZakoObj& e = Spawn(p);
        std::vector<int> expected;
        // Arrival follows patternParam, 120 for 1 and 60 for 0, and firing includes the grace
        // frame. Difficulty 0 gives 120, 210 and 300, so 9 bullets; difficulty 2 gives five
        // volleys of 8, so 40.
        for (int age = c.arrival; age <= 300; age += c.period) expected.push_back(age);
        EXPECT_EQ(FiringAges(e, 320), expected);
        EXPECT_EQ(Bullets(), c.perVolley * static_cast<int>(expected.size()));
        EXPECT_EQ(e.hitW, 60);
    }
}

TEST_F(PatternTest, SnipersFireAtTheirPeriods) {
    struct Case {
        int pattern, d, first, period;
    };
    const Case cases[] = {{26, 0, 60, 90}, {26, 2, 60, 30}, {27, 1, 60, 30}, {27, 2, 60, 15}, {28, 0, 60, 30},
                          {28, 4, 60, 30}, {9, 0, 60, 60},  {3, 7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " d " << c.d);
        EmptyEnemies();
        EmptyShots();
        difficulty = c.d;
        EnemyParams p = Params(c.pattern, 4, 400, 200);
        p.speed = 0;
        p.grace = 1000;
        C_ZakoObj& e = Spawn(p);
        std::vector<int> expected;
        // Period 0 marks a case that must stay silent, and the test for it also keeps the loop
        // from running forever. Pattern 27 at difficulty 2 expects ten shots, from 60 to 195.
        for (int age = c.first; c.period > 0 && age < 200; age += c.period) expected.push_back(age);
        EXPECT_EQ(FiringAges(e, 200), expected);
    }
}

TEST_F(PatternTest, LaserTurretCastsEightLasersAndARing) {
    difficulty = 2;
    EnemyParams p = Params(23, 5, 400, 200);
    p.grace = 500;
    C_ZakoObj& e = Spawn(p);
    // Covers ages 0 to 119, so the update after the zero check is age 120.
    for (int i = 0; i < 120; ++i) e.Update();
    EXPECT_EQ(Bullets(), 0);
    e.Update();
    EXPECT_EQ(Bullets(), 36);
    EXPECT_EQ(Lasers(), 8);
}

// Every live slot of `pool` is its own index and listed exactly once: a
// spawn into a full pool that took a live slot would break one or the other.
template <typename Pool>
void ExpectPoolIntact(const Pool& pool, const std::multiset<const C_ObjProcess*>& listed, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_GE(pool.cursor, 0);
    EXPECT_LT(pool.cursor, pool.capacity);
    // Faults are counted so that a damaged pool gives one failure instead of one per slot. The
    // multiset keeps duplicates, so a count other than 1 catches an object listed twice as well as
    // one not listed; the finite test catches positions spoilt by a bad division.
    int broken = 0;
    for (int i = 0; i < pool.capacity; ++i) {
        const auto& o = pool.slots[i];
        if (!o.alive) continue;
        if (o.slotIndex != i || listed.count(&o) != 1 || !std::isfinite(o.x) || !std::isfinite(o.y)) ++broken;
    }
    EXPECT_EQ(broken, 0);
}

TEST_F(PatternTest, EveryPatternRunsAtEachDifficultyWithinItsPools) {
    for (int d : {0, 1, 2}) {
        for (int pattern = 0; pattern < kPatterns; ++pattern) {
            for (bool followsLeader : {false, true}) {
                SCOPED_TRACE(testing::Message() << "pattern " << pattern << " d " << d << " led " << followsLeader);
                EmptyEnemies();
                EmptyShots();
                EmptyPools();
                difficulty = d;
                C_ZakoObj* leader = nullptr;
                if (followsLeader) {
                    leader = &Spawn(Params(10, 5, 400, 100));
                    // The leader has to survive and stay put until frame 300. vy is cleared as
                    // well as speed because the velocity is already set by the spawn.
                    leader->life = 5000;
                    leader->speed = 0;
                    leader->vy = 0;
                    leader->graceFrames = 9999;
                }
                EnemyParams p = Params(pattern, 5, 400, 250);
                p.patternReal = 3;
                p.patternParam = 1;
                const int slot = zakoPool.SpawnEnemy(p);
                ASSERT_GE(slot, 0);
                if (leader) LinkToParent(slot, leader);
                for (int frame = 0; frame < 600; ++frame) {
                    // Halfway the leader falls, so the followers' endings run too.
                    if (leader && frame == 300) leader->life = 0;
                    UpdateAllProcesses();
                }
                std::multiset<const C_ObjProcess*> listed;
                for (int i = 0; i < ProcessCount(); ++i) listed.insert(ProcessAt(i));
                ExpectPoolIntact(zakoPool, listed, "enemies");
                ExpectPoolIntact(bulletPool, listed, "bullets");
                ExpectPoolIntact(laserPool, listed, "lasers");
                ExpectPoolIntact(effectPool, listed, "effects");
                // Counting a member out twice would push groupCount below the number still alive.
                int live = 0;
                for (const C_ZakoObj& e : zakoPool.slots) live += e.alive && e.group == 1;
                // Members are never counted out twice.
                EXPECT_GE(groupCount[1], live);
            }
        }
    }
}

// A class of its own answers pattern 1 itself; ordinary enemies keep theirs.
class C_OwnPatternObj : public C_ZakoObj {
public:
    // Pattern 1 is counted here and not passed on, so the base behaviour for it does not run;
    // other numbers go to C_ZakoObj.
    void RunPattern(int number) override {
        if (number == 1)
            ++ownRuns;
        else
            C_ZakoObj::RunPattern(number);
    }
    int ownRuns = 0;
};

TEST_F(PatternTest, TheTableDispatchesOnTheObjectsClass) {
    C_OwnPatternObj own;
    own.pattern = 1;
    own.alive = true;
    own.Update();
    EXPECT_EQ(own.ownRuns, 1);
    // An ordinary enemy's pattern 1 clears intangible on its first update, as the second half
    // shows. The flag still being set proves that the table's version did not run for this object.
    EXPECT_TRUE(own.intangible);
    C_ZakoObj& ordinary = Spawn(Params(1));
    ordinary.Update();
    EXPECT_FALSE(ordinary.intangible);
}

}  // namespace
