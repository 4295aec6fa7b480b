/*
 * Checks how laser pieces react to the player and to an eraser area. PieceNearPlayer puts one
 * piece beside the player; TestLasersAgainst then reports body contact and flags the pieces an
 * area catches, and the piece's own Update turns the flag into its death and spark, so rewards are
 * read only after Update. releaseGauge, currentRecord and effectPool are globals, so a test that
 * loops over cases resets what it counts.
 */
#include <cmath>

#include "app/platform/draw.h"
#include "app/platform/random.h"
#include "enemies/bullets/laser_routines.h"
#include "laser_fixture.h"
#include "world/effects.h"
#include "world/object_helpers.h"

namespace {

constexpr HitArea kBarrier{35, 0};

using LaserCollision = LaserTest;

// A piece of the given kind, 10 pixels right of the player, heading down.
C_LaserObj& PieceNearPlayer(int kind, int colour) {
    int slot = -1;
    switch (kind) {
        case 0: {  // flying segment of a straight beam
            const int h = SpawnLaserHead(false, player.x + 10, player.y - 200, 90, 1.0, colour, 60);
            slot = SpawnFlyingSegment(laserPool.slots[h]);
            break;
        }
        case 1:  // small curvy head
            slot = SpawnCurvyLaserFree(player.x + 10, player.y, 90, 3, colour, false);
            break;
        case 2: {  // trail segment
            const int h = SpawnCurvyLaserFree(player.x + 10, player.y - 200, 90, 3, colour, false);
            slot = SpawnTrailSegment(laserPool.slots[h]);
            break;
        }
    }
    // Overwrites the spawn position, since kinds 0 and 2 start from a head 200 pixels higher. kind
    // must be 0 to 2, or slot would still be -1 here.
    C_LaserObj& l = laserPool.slots[slot];
    l.x = player.x + 10;
    l.y = player.y;
    return l;
}

TEST_F(LaserCollision, AbsorbingScoresTheValueAndPushesAlongTheBeam) {
    struct Case {
        int kind;
        int pastAbsorbed;  // 100 makes the multiplier 2
        int gauge;
        int score;
        bool pushed;
    };
    // The score is gauge × 50 × multiplier: a curvy head gives 30 × 50 = 1500, or 3000 at
    // multiplier 2. A trail segment is worth 0, so it dies with a spark but neither pushes nor
    // counts as absorbed.
    const Case cases[] = {
        {0, 0, 1, 50, true},       {0, 100, 1, 100, true}, {1, 0, 30, 1500, true},
        {1, 100, 30, 3000, true},  {2, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " absorbed " << c.pastAbsorbed);
        EmptyLasers();
        ClearAllProcesses();
        currentRecord = StageRecord{};
        currentRecord.absorbed = c.pastAbsorbed;
        releaseGauge = 0;
        player.x = 400;
        player.y = 500;
        C_LaserObj& l = PieceNearPlayer(c.kind, 0);
        const int effectsBefore = LiveCount(effectPool);

        EXPECT_FALSE(TestLasersAgainst(player, &kBarrier, false));
        // 3 pixels along 90 degrees, with the game's rounded pi.
        EXPECT_DOUBLE_EQ(player.x, c.pushed ? 400 + std::cos(90 * kDegToRad) * 3 : 400);
        EXPECT_DOUBLE_EQ(player.y, c.pushed ? 500 + std::sin(90 * kDegToRad) * 3 : 500);
        l.Update();
        EXPECT_FALSE(l.alive);
        EXPECT_EQ(releaseGauge, c.gauge);
        EXPECT_EQ(currentRecord.score, c.score);
        EXPECT_EQ(currentRecord.absorbed, c.pastAbsorbed + (c.gauge > 0 ? 1 : 0));
        EXPECT_EQ(LiveCount(effectPool), effectsBefore + 1);  // the spark
    }
}

TEST_F(LaserCollision, OtherAttributeHitsOnlyTheBody) {
    struct Case {
        double dx;
        bool hit;
    };
    // A small curvy head has radius 6, the body 2: whole pixels up to 8 apart touch.
    for (const Case c : {Case{8.9, true}, Case{9, false}, Case{20, false}}) {
        EmptyLasers();
        C_LaserObj& l = PieceNearPlayer(1, 1);
        // 400 + 8.9 lies in pixel 408, which is 8 away and touches; 9 does not. At 20 the piece is
        // within the barrier's 35, which does nothing to the other colour.
        l.x = player.x + c.dx;
        EXPECT_EQ(TestLasersAgainst(player, &kBarrier, false), c.hit) << c.dx;
        EXPECT_EQ(l.hitFlag, 0);
        EXPECT_DOUBLE_EQ(player.y, 500);
    }
}

TEST_F(LaserCollision, HeadsNeverCollideButFadingPiecesDo) {
    const int h = SpawnLaserHead(false, player.x, player.y, 90, 1.0, 1, 60);
    EXPECT_FALSE(TestLasersAgainst(player, &kBarrier, false));
    EXPECT_EQ(Laser(h).hitFlag, 0);
    C_LaserObj& l = PieceNearPlayer(0, 1);
    // Same place and colour as the head above, so the different result comes from the kind of
    // piece.
    l.x = player.x;
    l.fading = true;
    EXPECT_TRUE(TestLasersAgainst(player, &kBarrier, false));
}

TEST_F(LaserCollision, EraseAllMarksEveryColourWithoutScoreOrPush) {
    C_LaserObj& white = PieceNearPlayer(0, 0);
    C_LaserObj& black = PieceNearPlayer(1, 1);
    C_LaserObj& far = PieceNearPlayer(0, 1);
    // 150 pixels left of the player, beyond the eater's 30, so it must stay unflagged.
    far.x = 250;
    const HitArea eater{30, 0};
    EXPECT_FALSE(TestLasersAgainst(player, &eater, true));
    EXPECT_DOUBLE_EQ(player.y, 500);
    EXPECT_TRUE(white.noGauge && black.noGauge);
    EXPECT_EQ(far.hitFlag, 0);
    white.Update();
    black.Update();
    EXPECT_FALSE(white.alive || black.alive);
    EXPECT_EQ(currentRecord.score, 0);
    EXPECT_EQ(releaseGauge, 0);
    EXPECT_EQ(currentRecord.absorbed, 0);
}

TEST_F(LaserCollision, PersistentPiecesSurviveAHit) {
    C_LaserObj& l = PieceNearPlayer(0, 0);
    // The hit still pays its gauge of 1, but Update clears the flag instead of killing the piece.
    l.persistent = true;
    TestLasersAgainst(player, &kBarrier, false);
    l.Update();
    EXPECT_TRUE(l.alive);
    EXPECT_EQ(l.hitFlag, 0);
    EXPECT_EQ(releaseGauge, 1);
}

// Speed first, then the direction, as a replay expects.
TEST_F(LaserCollision, SparkDrawsSpeedBeforeDirection) {
    C_LaserObj& l = PieceNearPlayer(0, 0);
    l.hitFlag = 1;
    // Seeded after the spawn, so nothing drawn there can shift the sequence. Setting the same seed
    // again lets Update repeat the two draws predicted here.
    plat::SeedRandom(5);
    const double speed = RandomRange(3, 10);
    // 90 is the piece's heading; 150 plus up to 60 centres the spark on the opposite direction.
    const double angle = 90 + 150 + plat::Random(60);
    plat::SeedRandom(5);
    l.Update();
    const C_EffectObj* spark = nullptr;
    for (const C_EffectObj& e : effectPool.slots)
        if (e.alive) spark = &e;
    ASSERT_NE(spark, nullptr);
    EXPECT_DOUBLE_EQ(spark->angle, angle);
    EXPECT_DOUBLE_EQ(spark->speed, speed);
    EXPECT_DOUBLE_EQ(spark->scale, 0.5);
    EXPECT_EQ(spark->blendMode, plat::kBlendAdd);
}

}  // namespace
