/*
 * Checks curvy lasers: heads that home in on the player or turn only by command, and the trail
 * segments they leave behind. Most tests spawn a head, change its fields and run
 * UpdateAllProcesses, which moves the head and drops its trail. Ages start at 0 with the first
 * update, so n updates cover ages 0 to n - 1.
 */
#include <cmath>

#include "enemies/bullets/laser_routines.h"
#include "laser_fixture.h"
#include "world/object_helpers.h"

namespace {

using CurvyLaser = LaserTest;

TEST_F(CurvyLaser, TrailIntervalFollowsTheSpeed) {
    struct Case {
        double speed;
        int interval;
    };
    // Not one formula: 2 × 6, 3 × 4 and 4 × 3 keep the trail 12 pixels apart, speeds 1 and 1.9
    // share one interval, and both 0.5 and 9 drop a piece every frame.
    const Case cases[] = {{0.5, 1}, {1, 15}, {1.9, 15}, {2, 6}, {3, 4}, {4, 3}, {5, 2}, {8.9, 2}, {9, 1}};
    for (const Case c : cases) {
        const int h = SpawnCurvyLaser(0, 60, false, 400, 100, 90, c.speed);
        EXPECT_EQ(Laser(h).trailInterval, c.interval) << c.speed;
    }
}

TEST_F(CurvyLaser, SpeedThreeDropsATrailEveryFourFramesThatDiesWithItsHead) {
    const int h = SpawnCurvyLaserFree(300, 100, 90, 3, 0, false);
    C_LaserObj& head = Laser(h);
    for (int frame = 0; frame < 12; ++frame) UpdateAllProcesses();
    std::vector<C_LaserObj*> trail = Pieces(h);
    ASSERT_EQ(trail.size(), 3u);  // ages 0, 4 and 8
    for (C_LaserObj* s : trail) {
        EXPECT_EQ(s->hitW, 6);
        EXPECT_EQ(s->gaugeValue, 0);
    }
    // Dropped before the head moves, and left lying there.
    EXPECT_DOUBLE_EQ(trail[0]->x, 300);
    EXPECT_DOUBLE_EQ(trail[0]->y, 100);
    EXPECT_NEAR(trail[1]->y - trail[0]->y, 12, 1e-6);

    // Flags the head alone; the next update must remove its trail together with it.
    head.hitFlag = 1;
    UpdateAllProcesses();
    EXPECT_FALSE(head.alive);
    EXPECT_TRUE(Pieces().empty());
}

TEST_F(CurvyLaser, HomingTurnsAtMostFiveDegreesWhileItsLifetimeLasts) {
    player.x = 400;
    player.y = 500;
    const int h = SpawnCurvyLaser(0, 3, true, 400, 100, 0, 4);  // heading right, the player below
    C_LaserObj& head = Laser(h);
    std::vector<double> angles;
    for (int frame = 0; frame < 6; ++frame) {
        UpdateAllProcesses();
        angles.push_back(head.angle);
    }
    // Ages 0..3 turn; from age 4 it flies straight on.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(angles[i], 5.0 * (i + 1), 1e-9) << i;
    EXPECT_DOUBLE_EQ(angles[4], angles[3]);
    EXPECT_DOUBLE_EQ(angles[5], angles[3]);
    EXPECT_NEAR(std::hypot(head.vx, head.vy), 4, 1e-9);
}

TEST_F(CurvyLaser, HomingHeadAccelerates) {
    const int h = SpawnCurvyLaser(0, 60, false, 400, 100, 90, 2);
    // Acceleration per frame: 2 + 4 × 0.25 = 3.
    Laser(h).aux1 = 0.25;
    for (int frame = 0; frame < 4; ++frame) UpdateAllProcesses();
    EXPECT_DOUBLE_EQ(Laser(h).speed, 3);
}

TEST_F(CurvyLaser, HomingStraightOnTheTargetTakesItsDirection) {
    // The target lies at 90 degrees, only 2 from the heading and so within one 5-degree step: the
    // head takes the exact direction instead of overshooting to 93.
    const int h = SpawnCurvyLaser(0, 60, true, 400, 100, 88, 2);
    UpdateAllProcesses();
    EXPECT_NEAR(Laser(h).angle, std::atan2(400.0, 0.0) * kRadToDeg, 1e-9);
}

TEST_F(CurvyLaser, FreeHeadTurnsOnlyByItsTurnRate) {
    const int h = SpawnCurvyLaserFree(400, 300, 0, 2, 1, false);
    C_LaserObj& head = Laser(h);
    head.aux1 = 1;  // an acceleration it ignores
    // Sets a turn rate of 3 from age 2 on, so three updates turn it by 3 × 3 = 9.
    AddLaserTurnCommand(h, 2, 3);
    for (int frame = 0; frame < 5; ++frame) UpdateAllProcesses();
    EXPECT_DOUBLE_EQ(head.angle, 9);  // ages 2, 3 and 4
    EXPECT_DOUBLE_EQ(head.speed, 2);
    EXPECT_EQ(head.graceFrames, 120);
}

TEST_F(CurvyLaser, LeavingTheFieldAfterItsLifetimeFadesIt) {
    const int h = SpawnCurvyLaserFree(605, 300, 0, 10, 0, false);
    C_LaserObj& head = Laser(h);
    // Shortened from the free head's 120. Fading needs graceFrames < age + 1, which first holds at
    // age 2: 2 < 3.
    head.graceFrames = 2;
    UpdateAllProcesses();  // age 0: outside, but its lifetime runs on
    EXPECT_FALSE(head.fading);
    UpdateAllProcesses();  // age 1: 2 < 1 + 1 fails still
    EXPECT_FALSE(head.fading);
    UpdateAllProcesses();
    EXPECT_TRUE(head.fading);
}

TEST_F(CurvyLaser, TrailFadesAfterItsLifetimeLosesItsHitAndGoes) {
    const int h = SpawnCurvyLaserFree(400, 100, 90, 3, 0, false);
    const int t = SpawnTrailSegment(Laser(h));
    // Kill, unlike a hit, does not take the trail along, so the segment lives on and fades by
    // itself.
    Laser(h).Kill();  // only the trail segment is left
    C_LaserObj& trail = Laser(t);
    trail.Update();  // age 0, inside its lifetime of 1
    EXPECT_EQ(trail.blendParam, 255);
    int frames = 1;
    // One frame stays at 255, then each takes 10 off; 75 is the first value not above 80.
    while (trail.blendParam > 80) {
        trail.Update();
        ++frames;
    }
    EXPECT_EQ(trail.blendParam, 75);  // 255 - 18 × 10
    EXPECT_EQ(frames, 19);
    EXPECT_EQ(trail.hitW, 0);
    EXPECT_TRUE(trail.alive);
    while (trail.alive && frames < 100) {
        trail.Update();
        ++frames;
    }
    EXPECT_FALSE(trail.alive);
    EXPECT_EQ(frames, 27);  // 255 - 26 × 10 <= 0
}

}  // namespace
