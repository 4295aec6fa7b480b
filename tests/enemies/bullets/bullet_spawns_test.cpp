/*
 * Checks what the spawn functions put into the bullet pool and the process list: single bullets,
 * fans, rings, rows of speeds, and the variants that attach commands. Tests read the new bullets
 * back in process-list order, which here is the order they were spawned in, so expected angles can
 * be written as plain sequences. ClearAllProcesses separates the patterns within a test; without
 * it the bullets of an earlier pattern would be listed too. The headless draw log and the captured
 * log show what a bullet without a picture does when drawn.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/image_table.h"
#include "app/log_capture.h"
#include "app/platform/headless/headless.h"
#include "app/platform/random.h"
#include "bullet_fixture.h"
#include "world/object_helpers.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using BulletSpawns = BulletTest;

TEST_F(BulletSpawns, SingleBulletTakesItsTypeRowAndLayer) {
    struct Case {
        int type;
        int hitW;
        int spin;
        int layer;
        int frames;
    };
    // The columns are the type, hit radius, spin in degrees per frame, draw layer and number of
    // animation cells.
    const Case cases[] = {
        {4, 7, 12, 12, 1},  {5, 15, 12, 11, 1}, {7, 10, 0, 12, 4},  {8, 5, 0, 12, 4},  {9, 14, 20, 11, 1},
        {10, 30, 10, 11, 1}, {11, 9, 6, 11, 1}, {12, 12, 6, 11, 1}, {13, 10, 0, 11, 1}, {14, 8, 0, 12, 1},
        {15, 12, 0, 11, 1}, {16, 8, 0, 11, 1},  {24, 16, 0, 11, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const int slot = SpawnBullet(c.type, 7, 3, 300, 100, 30, 2, 1);
        ASSERT_NE(slot, -1);
        const C_BulletObj& b = bulletPool.slots[slot];
        EXPECT_TRUE(b.alive);
        EXPECT_EQ(b.hitW, c.hitW);
        EXPECT_EQ(b.hitH, 0);
        EXPECT_EQ(b.spinSpeed, c.spin);
        EXPECT_EQ(b.layer, c.layer);
        EXPECT_EQ(b.animCells, c.frames);
        EXPECT_EQ(b.graceFrames, 7);
        EXPECT_EQ(b.appearFrames, 3);
        EXPECT_EQ(b.color, 1);
        EXPECT_EQ(b.baseColor, 1);
        EXPECT_DOUBLE_EQ(b.vx, std::cos(30 * kDegToRad) * 2);
        EXPECT_EQ(b.moveRoutine, &MoveBullet);
        if (c.spin == 0) {
            EXPECT_EQ(b.spinAngle, 0);
        }
    }
    // Nothing is cleared between the cases, so the count shows that each spawn registered exactly
    // one process.
    EXPECT_EQ(ProcessCount(), static_cast<int>(std::size(cases)));
}

// Only spinning types draw their random start rotation.
TEST_F(BulletSpawns, SpinningTypesDrawTheirStartRotation) {
    plat::SeedRandom(77);
    // The plain bullet is spawned first on purpose: if it drew a number as well, the spinning one
    // would get the second draw and no longer match the first one replayed below.
    const int plain = SpawnBullet(8, 30, 15, 300, 100, 90, 1, 0);
    const int spinning = SpawnBullet(4, 30, 15, 300, 100, 90, 1, 0);
    plat::SeedRandom(77);
    const double expected = plat::Random(36000) / 100.0;
    EXPECT_EQ(bulletPool.slots[plain].spinAngle, 0);
    EXPECT_DOUBLE_EQ(bulletPool.slots[spinning].spinAngle, expected);
}

// A type without a picture, or a colour its sheet does not have, is not drawn
// (and says so); the bullet still flies, and collides when it has a size.
TEST_F(BulletSpawns, BulletsWithoutAPictureStillFly) {
    struct Case {
        int type, colour;
        const char* logged;
        int hitW;
    };
    // The first three types have no picture and get radius 0. Type 4 has one but no colour 5, so
    // only the colour is reported and it keeps its normal radius of 7.
    const Case cases[] = {
        {6, 0, "画像ロードミス", 0},
        {99, 0, "画像ロードミス", 0},
        {-1, 0, "画像ロードミス", 0},
        {4, 5, "その色は存在しない", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        C_BulletObj& b = bulletPool.slots[SpawnBullet(c.type, 30, 0, 400, 300, 0, 2, c.colour)];
        EXPECT_EQ(b.hitW, c.hitW);
        Frames(1);
        EXPECT_DOUBLE_EQ(b.x, 402);
        plat::headless::ClearDrawLog();
        const std::string log = LoggedBy([] { DrawAllProcesses(); });
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        // A rotated draw may still be logged for such a bullet, but only with handle 0, never with
        // another picture's handle.
        for (const auto& call : plat::headless::DrawLog()) {
            if (call.op == "rotated") {
                EXPECT_EQ(call.handle, 0);
            }
        }
        ClearAllProcesses();
    }
}

TEST_F(BulletSpawns, FansSpreadAroundTheirCentre) {
    // Five bullets have two on each side of the centre, so the first is at 90 - 2 × 15 = 60.
    SpawnBulletFan(4, 30, 15, 400, 100, 5, 90, 15, 2, 0);
    EXPECT_THAT(Angles(), ElementsAre(60, 75, 90, 105, 120));
    ClearAllProcesses();
    SpawnBulletFan(4, 30, 15, 400, 100, 1, 33, 15, 2, 0);
    EXPECT_THAT(Angles(), ElementsAre(33));
    ClearAllProcesses();
    // Zero and negative counts spawn nothing.
    SpawnBulletFan(4, 30, 15, 400, 100, 0, 33, 15, 2, 0);
    SpawnBulletFan(4, 30, 15, 400, 100, -2, 33, 15, 2, 0);
    EXPECT_EQ(ProcessCount(), 0);
    // A fractional count rounds up: 2.5 makes three, starting 0.75 spacing left.
    SpawnBulletFan(4, 30, 15, 400, 100, 2.5, 90, 10, 2, 0);
    // The start is 90 - (2.5 - 1) / 2 × 10 = 82.5. The third bullet is then at 102.5, so the fan
    // is no longer even about 90: its middle is 92.5.
    EXPECT_THAT(Angles(), ElementsAre(82.5, 92.5, 102.5));
}

TEST_F(BulletSpawns, RingsGoRoundFromTheirStart) {
    // Eight bullets share the full turn in steps of 360 / 8 = 45. The start angle is the first
    // bullet's own direction, not a centre as in a fan.
    SpawnBulletRing(5, 400, 100, 8, 10, 2, 1);
    EXPECT_THAT(Angles(), ElementsAre(10, 55, 100, 145, 190, 235, 280, 325));
    for (C_BulletObj* b : Listed()) {
        EXPECT_EQ(b->graceFrames, 30);
        EXPECT_EQ(b->appearFrames, 15);
    }
    ClearAllProcesses();
    // An empty ring has no step to work out and spawns nothing.
    SpawnBulletRing(5, 400, 100, 0, 10, 2, 1);
    EXPECT_EQ(ProcessCount(), 0);
}

TEST_F(BulletSpawns, FanRowsKeepDirectionsOutermost) {
    // Three directions 20 degrees apart, each with four speeds from 1.5 up in steps of 0.5. The
    // speeds run innermost, so the four bullets of one direction are neighbours in the list.
    SpawnBulletFanRows(8, 0, 400, 100, 3, 4, 90, 20, 1.5, 0.5);
    std::vector<double> angles, speeds;
    for (C_BulletObj* b : Listed()) {
        angles.push_back(b->angle);
        speeds.push_back(b->speed);
    }
    EXPECT_THAT(angles, ElementsAreArray<double>({70, 70, 70, 70, 90, 90, 90, 90, 110, 110, 110, 110}));
    EXPECT_THAT(speeds, ElementsAreArray<double>({1.5, 2, 2.5, 3, 1.5, 2, 2.5, 3, 1.5, 2, 2.5, 3}));
}

TEST_F(BulletSpawns, AFullPoolSkipsBulletsOfAFan) {
    // Fills all slots but the last with colour 0, so the fan's colour 1 tells its bullet from the
    // fillers.
    for (int i = 0; i < kBulletCapacity - 1; ++i) ASSERT_NE(SpawnBullet(4, 30, 0, 400, 300, 90, 0, 0), -1);
    SpawnBulletFan(4, 30, 15, 400, 100, 5, 90, 15, 2, 1);
    EXPECT_EQ(LiveCount(bulletPool), kBulletCapacity);
    EXPECT_EQ(bulletPool.slots[kBulletCapacity - 1].angle, 60);  // the fan's first direction
    EXPECT_EQ(bulletPool.slots[kBulletCapacity - 1].color, 1);
    EXPECT_EQ(SpawnBullet(4, 30, 0, 400, 300, 90, 0, 0), -1);
    // Commands for a bullet that could not be spawned go nowhere.
    AddBulletSpeedCommand(-1, 0, 3);
    AddBulletSpeedCommand(kBulletCapacity, 0, 3);
    for (const C_BulletObj& b : bulletPool.slots) EXPECT_TRUE(b.commands.empty());
}

TEST_F(BulletSpawns, VariantsAttachTheirCommands) {
    BeginCommandList(3);
    AddListSpeedCommand(3, 40, 6);
    AddListAccelCommand(3, 41, 0.1);
    // The four calls spawn 3, 2, 2 and 2 bullets, so the list holds the fan at 0 to 2, the ring at
    // 3 and 4, the aligning pair at 5 and 6 and the curving pair at 7 and 8. No frame is run, so
    // the commands are seen just as they were attached.
    SpawnBulletFanWithList(3, 9, 1, 400, 100, 3, 90, 10, 2);
    SpawnBulletRingWithList(3, 9, 0, 99, 400, 100, 2, 0, 2);
    SpawnBulletFanAligning(400, 100, 2, 45, 30, 3, 0);
    SpawnBulletFanCurving(5, 400, 100, 2, 90, -1.5, 20, 3, 1);
    const std::vector<C_BulletObj*> all = Listed();
    ASSERT_EQ(all.size(), 9u);
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(all[i]->commands.size(), 2u);
        EXPECT_EQ(all[i]->commands[0].kind, kCommandSpeed);
        EXPECT_EQ(all[i]->commands[1].frame, 41);
    }
    EXPECT_EQ(all[3]->graceFrames, 99);
    // The aligning pair starts spread about 45, and at frame 60 both are set to 45 itself, which
    // makes them fly parallel from then on.
    for (int i = 5; i < 7; ++i) {
        EXPECT_EQ(all[i]->imageRow, 8);
        ASSERT_EQ(all[i]->commands.size(), 1u);
        EXPECT_EQ(all[i]->commands[0].kind, kCommandAngle);
        EXPECT_EQ(all[i]->commands[0].frame, 60);
        EXPECT_EQ(all[i]->commands[0].value, 45);
    }
    // A turn set at frame 0 acts from the first update, so these bullets curve from the start.
    for (int i = 7; i < 9; ++i) {
        ASSERT_EQ(all[i]->commands.size(), 1u);
        EXPECT_EQ(all[i]->commands[0].kind, kCommandTurn);
        EXPECT_EQ(all[i]->commands[0].frame, 0);
        EXPECT_EQ(all[i]->commands[0].value, -1.5);
    }
    // An unknown id gives bullets no commands.
    SpawnBulletFanWithList(12345, 9, 1, 400, 100, 1, 90, 10, 2);
    EXPECT_TRUE(Listed().back()->commands.empty());
}

}  // namespace
