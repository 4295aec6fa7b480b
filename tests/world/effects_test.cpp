// Effects: their set-up, motion, lifetimes, the order of their random draws
// and a full pool.
#include <gtest/gtest.h>

#include <cmath>

#include "app/platform/draw.h"
#include "app/platform/random.h"
#include "world/effects.h"
#include "world/object_helpers.h"
#include "world/process_list.h"
#include "world_fixture.h"

namespace {

using EffectTest = WorldTest;

// Frames until the effect in `slot` dies, updating the whole list.
int FramesToLive(int slot, int limit = 1000) {
    // Counting starts at the current state: the result is 1 when the very next update kills the
    // effect, so a caller that has already run a frame must allow for it. If the effect outlives
    // `limit` the answer is -1, which no expected lifetime can match.
    for (int frame = 1; frame <= limit; ++frame) {
        UpdateAllProcesses();
        if (!effectPool.slots[slot].alive) return frame;
    }
    return -1;
}

// A life of 7 frames gives an alpha step of 255 / 7 cut to the whole number 36, while the scale
// step keeps its fraction, 1.4 / 7.
TEST_F(EffectTest, SparkStepsAlphaByWholeUnitsAndScaleExactly) {
    const int slot = SpawnSpark(7, 300, 300, 90, 2, 1.4, plat::kBlendAdd, 17, 1);
    ASSERT_NE(slot, -1);
    const C_EffectObj& spark = effectPool.slots[slot];
    EXPECT_EQ(spark.alphaStep, -36);
    EXPECT_EQ(spark.scaleStep, -1.4 / 7);
    EXPECT_EQ(spark.layer, kEffectLayer);
    UpdateAllProcesses();
    EXPECT_EQ(spark.blendParam, 219);
    // An angle of 90 points down the screen, so a speed of 2 takes y from 300 to 302.
    EXPECT_NEAR(spark.y, 302, 1e-6);
    // 255 - 7 × 36 = 3 is still visible; the scale reaches 0 first.
    const int frames = 1 + FramesToLive(slot);
    // Seven subtractions of 1.4 / 7 may end a rounding error above or below 0, so dying in the
    // seventh or the eighth update both count as right.
    EXPECT_GE(frames, 7);
    EXPECT_LE(frames, 8);
}

TEST_F(EffectTest, LaserSparkBlendsByColour) {
    struct Case {
        int colour, blend;
    } cases[] = {{0, plat::kBlendAdd}, {1, plat::kBlendAdd}, {2, plat::kBlendSubtract}};
    for (const Case& c : cases) {
        const C_EffectObj& spark = effectPool.slots[SpawnLaserSpark(300, 300, 0, 1, 1, c.colour, 30)];
        EXPECT_EQ(spark.blendMode, c.blend) << c.colour;
        EXPECT_EQ(spark.imageRow, 17);
        EXPECT_EQ(spark.color, c.colour);
    }
}

TEST_F(EffectTest, ReleaseFlashOfThePlayerLastsTwentySixFramesAndGrowsToAboutFive) {
    // The scale starts at 0 and gains the last argument, 0.2, per update: 26 updates make 5.2. The
    // lifetime fits 255 being used up in tens, as 25 steps reach 250 and the 26th passes it.
    const int slot = SpawnReleaseFlash(10, 400, 500, 0.2);
    const C_EffectObj& flash = effectPool.slots[slot];
    EXPECT_EQ(flash.scale, 0);
    EXPECT_EQ(FramesToLive(slot), 26);
    // The slot is read after its effect has died. Death clears the alive flag but leaves the last
    // scale in place.
    EXPECT_NEAR(flash.scale, 5.2, 1e-9);
}

TEST_F(EffectTest, ConvergingRippleFollowsItsAnchorAndFadesInWhileItShrinks) {
    double ax = 300, ay = 200;
    // The ripple keeps the addresses of ax and ay instead of their values, so both variables must
    // outlive the updates. Moving ax after the spawn shows up in ripple.x after one update.
    const int slot = SpawnConvergingRipple(30, &ax, 3, &ay);
    const C_EffectObj& ripple = effectPool.slots[slot];
    ax = 320;
    UpdateAllProcesses();
    EXPECT_EQ(ripple.x, 320);
    EXPECT_EQ(ripple.blendParam, 8);  // 255 / 30
    EXPECT_NEAR(ripple.scale, 2.9, 1e-12);
    // One of the 30 frames has already been spent above, which leaves 29.
    EXPECT_EQ(FramesToLive(slot), 29);
}

TEST_F(EffectTest, ShortSwirlSpawnsOnlyItsRippleOnItsFirstFrame) {
    double ax = 400, ay = 300;
    const int slot = SpawnSwirl(0, 30, &ax, &ay, 3, false);
    UpdateAllProcesses();
    // The swirl and its ripple make two; a swirl of 30 frames adds no particles in this pass,
    // unlike the one of 60 frames in the next test.
    EXPECT_EQ(LiveCount(effectPool), 2);
    const C_EffectObj& ripple = effectPool.slots[slot + 1];
    EXPECT_EQ(ripple.imageRow, 18);
    // The ripple is anchored to the swirl's own x inside the pool, not to ax, so it depends on the
    // swirl's slot staying at the same address.
    EXPECT_EQ(ripple.anchorX, &effectPool.slots[slot].x);
    EXPECT_NEAR(ripple.scale, 5.4 - 5.4 / 30, 1e-12);  // 3 × the swirl's 1.8, one step down
    EXPECT_EQ(FramesToLive(slot), 30);
}

TEST_F(EffectTest, SwirlParticlesDrawDistanceAngleFramesThenTheirStretch) {
    double ax = 400, ay = 300;
    const int slot = SpawnSwirlAt(60, &ax, 2, 45, 1, &ay);
    const C_EffectObj& swirl = effectPool.slots[slot];
    EXPECT_EQ(swirl.speed, 150);
    EXPECT_EQ(swirl.scaleX, 1.5);
    EXPECT_EQ(swirl.scaleY, 0.75);
    EXPECT_EQ(swirl.radius, 30);
    // Seeding twice with the same number lets the test replay the draws itself. One draw more, one
    // fewer or two swapped would shift the values that follow, so this pins the order as well as
    // the ranges.
    plat::SeedRandom(77);
    UpdateAllProcesses();
    ASSERT_EQ(LiveCount(effectPool), 3);
    plat::SeedRandom(77);
    for (int i = 1; i <= 2; ++i) {
        // A draw of 90 gives 150 × 100 / 100 = 150, the swirl's own speed value; smaller draws
        // start the particle nearer the anchor.
        const double distance = 150.0 * (plat::Random(140) + 10) / 100;
        const double angle = 45 + RandomRange(-30, 30);
        const int frames = 30 + plat::Random(20) - 10;
        const double sx = 1.5 + (plat::Random(40) - 20) / 100.0;
        const double sy = 0.75 + (plat::Random(40) - 20) / 100.0;
        const C_EffectObj& p = effectPool.slots[slot + i];
        EXPECT_EQ(p.angle, angle);
        EXPECT_EQ(p.graceFrames, frames);
        EXPECT_EQ(p.scaleX, sx);
        EXPECT_EQ(p.scaleY, sy);
        // Whole-number division again: 30 frames give a step of 8. The step is positive, as the
        // particle fades in on its way to the anchor.
        EXPECT_EQ(p.alphaStep, 255 / frames);
        // Updated in the pass that made it: one step in toward the anchor.
        EXPECT_NEAR(p.radius, distance - distance / frames, 1e-9);
        // The position comes from the full distance although the radius is already one step
        // shorter: x is set first and the radius shrinks afterwards.
        EXPECT_NEAR(p.x, 400 + std::cos(angle * kDegToRad) * distance, 1e-9);
    }
}

TEST_F(EffectTest, SwirlSizesOutsideOneToFourDoNotSpread) {
    double ax = 400, ay = 300;
    // Size 7 has no entry of its own and falls back to a speed of 0 and an even stretch of 1.0.
    const C_EffectObj& swirl = effectPool.slots[SpawnSwirl(0, 60, &ax, &ay, 7, false)];
    EXPECT_EQ(swirl.speed, 0);
    EXPECT_EQ(swirl.scaleX, 1.0);
    EXPECT_EQ(swirl.scaleY, 1.0);
}

TEST_F(EffectTest, RingBurstsOutToItsMaximumAndFades) {
    const int slot = SpawnExplosionRing(300, 300, 1.5, 1, 60);
    const C_EffectObj& ring = effectPool.slots[slot];
    UpdateAllProcesses();
    // The first update runs at age 0, so the ring has no size yet and is fully opaque.
    EXPECT_EQ(ring.scale, 0);
    EXPECT_EQ(ring.blendParam, 255);
    for (int i = 0; i < 30; ++i) UpdateAllProcesses();
    // Thirty more updates bring the age to 30 of 60. The part of life left, 0.5, is raised to the
    // ninth power, so the ring has over 99 percent of its size at half its life, while alpha falls
    // evenly: 255 × 0.5 is cut to 127.
    EXPECT_NEAR(ring.scale, 1.5 * (1 - std::pow(0.5, 9)), 1e-12);
    EXPECT_EQ(ring.blendParam, 127);
    // 1 + 30 + 31 makes 62 updates, ages 0 to 61: the ring dies once its age has passed 60.
    EXPECT_EQ(FramesToLive(slot), 31);
    EXPECT_EQ(ring.scale, 1.5);
}

TEST_F(EffectTest, PetalsDrawSizeDistanceDirectionAndSpinInThatOrder) {
    plat::SeedRandom(5);
    SpawnPetalBurst(2, 60, 300, 300, 400, 3, 0);
    plat::SeedRandom(5);
    for (int i = 0; i < 2; ++i) {
        const double size = RandomRange(2.5, 3);
        const double distance = RandomRange(50, 400);
        const double direction = plat::Random(36000) / 100.0;
        const double spin = (plat::Random(600) - 300) / 100.0;
        // The pool starts empty, so petal i sits in slot i.
        const C_EffectObj& petal = effectPool.slots[i];
        EXPECT_EQ(petal.maxScale, size);
        EXPECT_EQ(petal.speed, distance);
        EXPECT_EQ(petal.angle, direction);
        EXPECT_EQ(petal.spinStep, spin);
        EXPECT_EQ(petal.blendParam, 150);
    }
    // Shot out its whole distance by the end of its life, then gone.
    const C_EffectObj& petal = effectPool.slots[0];
    // vx holds the whole horizontal journey, not a step per frame, and is read here before any
    // update runs.
    const double endX = 300 + petal.vx;
    EXPECT_EQ(FramesToLive(0), 62);  // dies once its age has passed 60
    EXPECT_NEAR(petal.x, endX, 1e-9);
    EXPECT_EQ(petal.scale, 0);
}

TEST_F(EffectTest, PetalWithinFiftyPixelsStaysWhereItWasBorn) {
    // The largest distance, 50, equals the lower bound of the distance draw. Such a petal does not
    // travel but still shrinks.
    SpawnPetalBurst(1, 60, 300, 250, 50, 2, 1);
    const C_EffectObj& petal = effectPool.slots[0];
    const double start = petal.maxScale;
    for (int i = 0; i < 30; ++i) UpdateAllProcesses();
    EXPECT_EQ(petal.x, 300);
    EXPECT_EQ(petal.y, 250);
    EXPECT_LT(petal.scale, start);
}

TEST_F(EffectTest, FullPoolSkipsAPetalsSpinAndRefusesOtherSpawns) {
    // Setting the flags takes all slots but one without creating any effects.
    for (int i = 0; i < kEffectCapacity - 1; ++i) effectPool.slots[i].alive = true;
    plat::SeedRandom(11);
    SpawnPetalBurst(3, 60, 300, 300, 400, 3, 0);
    // The next raw number tells how many draws the burst used, as the replay below must arrive at
    // the same one.
    const std::uint32_t next = plat::RandomRaw();
    EXPECT_EQ(LiveCount(effectPool), kEffectCapacity);
    // One petal of four draws, two refused ones of three.
    plat::SeedRandom(11);
    // 4 + 3 + 3 draws: a refused petal has already drawn its size, distance and direction, and
    // skips the spin.
    for (int i = 0; i < 10; ++i) plat::RandomRaw();
    EXPECT_EQ(next, plat::RandomRaw());

    double ax = 0, ay = 0;
    EXPECT_EQ(SpawnSpark(10, 300, 300, 0, 1, 1, 2, 17, 0), -1);
    EXPECT_EQ(SpawnReleaseFlash(10, 300, 300, 0.2), -1);
    EXPECT_EQ(SpawnSwirl(0, 60, &ax, &ay, 1, true), -1);
    EXPECT_EQ(SpawnExplosionRing(300, 300, 1, 0, 30), -1);
}

TEST_F(EffectTest, EnemyExplosionIsARingAndPetalsBySize) {
    struct Case {
        int size, effects, petalGrace;
        double ringScale;
    } cases[] = {{1, 11, 60, 0.7}, {2, 21, 120, 1.0}, {3, 51, 180, 1.5}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        // Both calls are needed between cases so that the ring lands in slot 0 and the petals
        // follow from slot 1.
        ClearAllProcesses();
        EmptyPools();
        SpawnEnemyExplosion(c.size, 300, 300, 1);
        EXPECT_EQ(LiveCount(effectPool), c.effects) << c.size;
        if (c.effects == 0) continue;
        EXPECT_EQ(effectPool.slots[0].maxScale, c.ringScale);
        EXPECT_EQ(effectPool.slots[1].graceFrames, c.petalGrace);
    }
}

TEST_F(EffectTest, EffectsLeavingTheFieldDieOnceTheirGraceIsOver) {
    // It starts at x 605 and moves right by 20 a frame. With 200 frames to live, a death within 3
    // can't come from fading out.
    const int slot = SpawnSpark(200, 605, 300, 0, 20, 1, 2, 17, 0);
    EXPECT_LE(FramesToLive(slot), 3);
}

}  // namespace
