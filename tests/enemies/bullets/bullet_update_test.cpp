#include <gtest/gtest.h>

#include <cmath>

#include "app/image_table.h"
#include "app/platform/draw.h"
#include "app/platform/headless/headless.h"
#include "bullet_fixture.h"
#include "world/object_helpers.h"
#include "enemies/enemy_hooks.h"
#include "world/play_state.h"

namespace {

using BulletUpdate = BulletTest;

C_BulletObj& Spawn(int type, double x, double y, double angle, double speed, int grace = 30, int appear = 0,
                   int colour = 0) {
    const int slot = SpawnBullet(type, grace, appear, x, y, angle, speed, colour);
    EXPECT_NE(slot, -1);
    return bulletPool.slots[slot];
}

TEST_F(BulletUpdate, GraceLetsABulletFlyInFromAboveTheField) {
    // A small ball (margin 2 × 7) at y = -100 coming down at 5 is inside the
    // margin from age 21 on.
    C_BulletObj& patient = Spawn(4, 300, -100, 90, 5, 30);
    C_BulletObj& hasty = Spawn(4, 500, -100, 90, 5, 10);
    Frames(11);  // ages 0..10
    EXPECT_TRUE(hasty.alive);
    Frames(1);  // age 11, still above the field
    EXPECT_FALSE(hasty.alive);
    Frames(30);
    EXPECT_TRUE(patient.alive);
    EXPECT_NEAR(patient.y, -100 + 42 * 5, 1e-6);  // sin 90 degrees with pi at 3.1415
    EXPECT_EQ(ProcessCount(), 1);
}

TEST_F(BulletUpdate, RemovedOnlyBeyondTwiceItsRadiusAfterItsGrace) {
    struct Case {
        double x, y;
        bool stays;
    };
    const Case cases[] = {
        {176, 300, true},   {175.5, 300, false}, {624, 300, true}, {624.5, 300, false},
        {400, 6, true},     {400, 5.5, false},   {400, 594, true}, {400, 594.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        C_BulletObj& b = Spawn(4, c.x, c.y, 0, 0, 0);
        Frames(1);  // age 0 is within a grace of 0
        EXPECT_TRUE(b.alive);
        Frames(1);
        EXPECT_EQ(b.alive, c.stays);
        ClearAllProcesses();
    }
}

TEST_F(BulletUpdate, AppearingBulletsShrinkFromThreeTimesTheirSize) {
    C_BulletObj& b = Spawn(5, 400, 300, 0, 0, 30, 15);
    b.spinSpeed = 0;  // the sprite angle is then the heading
    struct Seen {
        double scale;
        int alpha, blend;
    };
    auto frameAt = [&](int age) {
        while (b.age <= age) Frames(1);
        plat::headless::ClearDrawLog();
        DrawAllProcesses();
        for (const auto& call : plat::headless::DrawLog())
            if (call.op == "rotated") return Seen{call.scale, call.blendParam, call.blendMode};
        ADD_FAILURE() << "not drawn";
        return Seen{};
    };
    const Seen first = frameAt(0);
    EXPECT_DOUBLE_EQ(first.scale, 3.0);
    EXPECT_EQ(first.alpha, 50);
    EXPECT_EQ(first.blend, plat::kBlendAdd);
    const Seen last = frameAt(14);
    EXPECT_DOUBLE_EQ(last.scale, 1 + 2.0 / 15);
    EXPECT_EQ(last.alpha, 190);
    EXPECT_EQ(last.blend, plat::kBlendAdd);
    const Seen settled = frameAt(15);
    EXPECT_DOUBLE_EQ(settled.scale, 1.0);
    EXPECT_EQ(settled.alpha, 255);
    EXPECT_EQ(settled.blend, plat::kBlendAlpha);
}

TEST_F(BulletUpdate, SpinningSpritesTurnOnTopOfTheHeading) {
    C_BulletObj& b = Spawn(9, 400, 300, 30, 0);
    const double start = b.spinAngle;
    Frames(3);
    EXPECT_DOUBLE_EQ(b.spinAngle, start + 3 * 20);
    plat::headless::ClearDrawLog();
    DrawAllProcesses();
    bool drawn = false;
    for (const auto& call : plat::headless::DrawLog())
        if (call.op == "rotated") {
            drawn = true;
            EXPECT_DOUBLE_EQ(call.angle, (b.spinAngle + 30) * kDegToRad);
            EXPECT_EQ(call.handle, GetImageHandle(9, 0, 0));
        }
    EXPECT_TRUE(drawn);
}

TEST_F(BulletUpdate, TurningAndAcceleratingRecomputeTheVelocity) {
    C_BulletObj& b = Spawn(4, 400, 300, 0, 2);
    b.vx = 1;  // set directly: kept while nothing steers
    b.vy = 1;
    Frames(1);
    EXPECT_DOUBLE_EQ(b.x, 401);
    b.aux1 = 0.5;
    b.aux2 = 10;
    Frames(1);
    EXPECT_DOUBLE_EQ(b.angle, 10);
    EXPECT_DOUBLE_EQ(b.speed, 2.5);
    EXPECT_DOUBLE_EQ(b.vx, std::cos(10 * kDegToRad) * 2.5);
    EXPECT_DOUBLE_EQ(b.x, 401 + b.vx);
}

TEST_F(BulletUpdate, BouncesOnTheSidesAndTopButNotTheBottom) {
    BeginCommandList(1);
    AddListBounceCommand(1, 2);
    struct Case {
        double x, y, angle;
        double reflected;
    };
    const Case cases[] = {
        {195, 300, 150, 30},   // left wall
        {605, 300, 30, 150},   // right wall
        {400, 25, -60, 60},    // top
        {400, 575, 60, 60},    // the bottom lets it go
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        C_BulletObj& b = Spawn(4, c.x, c.y, c.angle, 10, 0);
        AttachCommandList(b.slotIndex, 1);
        Frames(2);
        EXPECT_EQ(b.moveRoutine, &MoveBulletBouncing);
        EXPECT_DOUBLE_EQ(b.angle, c.reflected);
        EXPECT_EQ(b.bounces, c.reflected == c.angle ? 2 : 1);
        ClearAllProcesses();
    }
    C_BulletObj& low = Spawn(4, 400, 575, 60, 10, 0);
    AttachCommandList(low.slotIndex, 1);
    Frames(5);
    EXPECT_FALSE(low.alive);
}

// A ring with two bounces: no bullet reflects more than twice, the one
// going right takes both side walls, the one going down none, and all leave.
TEST_F(BulletUpdate, ABouncingRingReflectsTwiceAtMostAndLeaves) {
    BeginCommandList(2);
    AddListBounceCommand(2, 2);
    SpawnBulletRingWithList(2, 4, 0, 30, 400, 300, 8, 0, 10);
    const std::vector<C_BulletObj*> ring = Listed();
    ASSERT_EQ(ring.size(), 8u);
    std::vector<int> reflections(ring.size(), 0);
    std::vector<double> last(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) last[i] = ring[i]->angle;
    for (int frame = 0; frame < 400 && ProcessCount() > 0; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            if (ring[i]->angle != last[i]) ++reflections[i];
            last[i] = ring[i]->angle;
        }
    }
    EXPECT_EQ(ProcessCount(), 0);
    for (int n : reflections) EXPECT_LE(n, 2);
    EXPECT_EQ(reflections[0], 2);  // 0 degrees: right wall, left wall, out
    EXPECT_EQ(reflections[2], 0);  // 90 degrees: out at the bottom
    EXPECT_EQ(reflections[6], 1);  // 270 degrees: the top, then out at the bottom
}

TEST_F(BulletUpdate, ACornerTakesBothWallsWithTheLastBounce) {
    BeginCommandList(1);
    AddListBounceCommand(1, 1);
    C_BulletObj& b = Spawn(4, 185, 15, -135, 4);
    AttachCommandList(b.slotIndex, 1);
    Frames(1);
    EXPECT_DOUBLE_EQ(b.angle, -(180 - -135));
    EXPECT_LE(b.bounces, 0);
    // No bounce left: out through the left wall.
    b.angle = 180;
    b.vx = -4;
    b.vy = 0;
    b.x = 188;
    b.y = 300;
    Frames(1);
    EXPECT_DOUBLE_EQ(b.angle, 180);
    EXPECT_DOUBLE_EQ(b.x, 184);
}

TEST_F(BulletUpdate, AbsorbedBulletsScoreThenGrowAndFade) {
    player.x = 400;
    player.y = 300;
    player.baseColor = 0;
    const HitArea barrier{35, 0};
    // 130 white bullets inside the barrier, one black one beside them.
    for (int i = 0; i < 130; ++i) Spawn(4, 400 + i % 20, 300, 90, 0);
    C_BulletObj& black = Spawn(4, 430, 300, 90, 0, 30, 0, 1);
    EXPECT_FALSE(TestBulletsAgainst(player, &barrier, false));  // 30 px off the body
    Frames(1);
    EXPECT_EQ(releaseGauge, kMaxReleaseGauge);
    EXPECT_EQ(currentRecord.absorbed, 130);
    // Each gain takes the spring rate of its moment, and the absorbed
    // count itself lifts it: 1 from the 50th bullet on, 2 from the 100th.
    EXPECT_EQ(currentRecord.score, 99 * 100 + 31 * 200);
    EXPECT_FALSE(black.fading);
    const C_BulletObj& one = bulletPool.slots[0];
    EXPECT_TRUE(one.fading);
    EXPECT_TRUE(one.expanding);
    EXPECT_EQ(one.blendMode, plat::kBlendAdd);
    EXPECT_EQ(one.blendParam, 240);
    EXPECT_DOUBLE_EQ(one.scale, 1.05);
    // Absorbed bullets neither move nor are absorbed twice.
    EXPECT_FALSE(TestBulletsAgainst(player, &barrier, false));
    Frames(16);
    EXPECT_TRUE(one.alive);
    Frames(1);
    EXPECT_FALSE(one.alive);
    EXPECT_EQ(currentRecord.absorbed, 130);
    EXPECT_EQ(ProcessCount(), 1);
}

// The player is first in the list: what its pass marks is absorbed in the
// bullets' own updates of the same frame.
TEST_F(BulletUpdate, ThePlayersBarrierAbsorbsWithinTheFrame) {
    InstallEnemyHooks();
    player.x = 400;
    player.y = 300;
    RegisterProcess(&player);
    C_BulletObj& white = Spawn(4, 420, 300, 90, 0, 30, 0, 0);
    C_BulletObj& black = Spawn(4, 403, 300, 90, 0, 30, 0, 1);
    Frames(1);
    EXPECT_TRUE(white.fading);
    EXPECT_EQ(currentRecord.absorbed, 1);
    EXPECT_EQ(releaseGauge, 3);
    EXPECT_FALSE(black.fading);
    EXPECT_EQ(lives, 1);  // the black one hit the body
}

TEST_F(BulletUpdate, OnlyTheOtherAttributeTouchingTheBodyHits) {
    struct Case {
        double dx;
        int colour, hitW;
        bool absorbed, hits;
    };
    const Case cases[] = {
        {30, 0, 7, true, false},   // in the barrier
        {43, 0, 7, false, false},  // 43 > 35 + 7
        {30, 1, 7, false, false},  // other colour, off the body
        {9, 1, 7, false, true},    // 9 <= 2 + 7
        {0, 0, 0, false, false},   // no hit area at all
        {0, 1, 0, false, false},
    };
    player.x = 400;
    player.y = 300;
    player.baseColor = 0;
    player.hitW = 2;
    const HitArea barrier{35, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " colour " << c.colour << " radius " << c.hitW);
        C_BulletObj& b = Spawn(4, 400 + c.dx, 300, 0, 0, 30, 0, c.colour);
        b.hitW = c.hitW;
        EXPECT_EQ(TestBulletsAgainst(player, &barrier, false), c.hits);
        EXPECT_EQ(b.hitFlag != 0, c.absorbed);
        ClearAllProcesses();
    }
    // Mid-switch the player has no attribute: everything is the other one.
    player.baseColor = 2;
    Spawn(4, 405, 300, 0, 0, 30, 0, 0);
    EXPECT_TRUE(TestBulletsAgainst(player, &barrier, false));
    EXPECT_EQ(bulletPool.slots[0].hitFlag, 0);
}

TEST_F(BulletUpdate, ErasedBulletsFadeWithoutScoreAndCollideNoMore) {
    player.x = 400;
    player.y = 300;
    player.baseColor = 0;
    player.hitW = 2;
    const HitArea barrier{35, 0};
    C_BulletObj& white = Spawn(4, 400, 300, 90, 3, 30, 0, 0);
    C_BulletObj& black = Spawn(4, 400, 300, 90, 3, 30, 0, 1);
    EraseAllBullets();
    EXPECT_TRUE(bulletPool.slots[kBulletCapacity - 1].fading);  // dead slots too
    EXPECT_FALSE(TestBulletsAgainst(player, &barrier, false));
    EXPECT_EQ(white.hitFlag, 0);
    Frames(51);
    EXPECT_TRUE(white.alive);
    EXPECT_EQ(white.blendParam, 0);
    EXPECT_DOUBLE_EQ(white.y, 300);  // stopped where it was erased
    Frames(1);
    EXPECT_FALSE(white.alive);
    EXPECT_FALSE(black.alive);
    EXPECT_EQ(currentRecord.score, 0);
    EXPECT_EQ(currentRecord.absorbed, 0);
    EXPECT_EQ(releaseGauge, 0);
    // A spawn into an erased slot starts afresh.
    EXPECT_FALSE(Spawn(4, 400, 300, 90, 3).fading);
}

// A stand-in for an enemy that eats bullets: only its position, hit size
// and attribute matter to the pass.
struct Eater : C_ObjBase {
    bool Update() override { return alive; }
    void Draw() override {}
    void Kill() override { ResetObjBase(*this); }
};

TEST_F(BulletUpdate, BulletEatersSpareTheirOwnBullets) {
    Eater eater;
    eater.alive = true;
    eater.x = 300;
    eater.y = 200;
    eater.hitW = 20;
    eater.baseColor = 1;
    Eater other = eater;
    C_BulletObj& ownWhite = Spawn(4, 300, 200, 90, 0, 30, 0, 0);
    C_BulletObj& ownBlack = Spawn(4, 310, 200, 90, 0, 30, 0, 1);
    ownWhite.owner = ownBlack.owner = &eater;
    C_BulletObj& foreignWhite = Spawn(4, 290, 200, 90, 0, 30, 0, 0);
    C_BulletObj& foreignBlack = Spawn(4, 300, 210, 90, 0, 30, 0, 1);
    foreignWhite.owner = foreignBlack.owner = &other;
    C_BulletObj& stray = Spawn(4, 300, 250, 90, 0, 30, 0, 0);  // 50 > 20 + 7

    EXPECT_FALSE(TestBulletsAgainst(eater, nullptr, true));
    Frames(1);
    EXPECT_TRUE(foreignWhite.fading);
    EXPECT_TRUE(foreignBlack.fading);
    EXPECT_FALSE(ownWhite.fading);
    EXPECT_FALSE(ownBlack.fading);
    EXPECT_FALSE(stray.fading);
    EXPECT_EQ(currentRecord.score, 0);
    EXPECT_EQ(currentRecord.absorbed, 0);
    EXPECT_EQ(releaseGauge, 0);

    // The player still earns its own bullets the eater let pass.
    player.x = 300;
    player.y = 200;
    player.baseColor = 0;
    const HitArea barrier{35, 0};
    TestBulletsAgainst(player, &barrier, false);
    Frames(1);
    EXPECT_TRUE(ownWhite.fading);
    EXPECT_FALSE(stray.fading);  // 50 > 35 + 7
    EXPECT_EQ(currentRecord.absorbed, 1);
    EXPECT_EQ(currentRecord.score, 100);
}

}  // namespace
