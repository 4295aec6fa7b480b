// Blossoms: scattering and spilling, falling, homing and collection.
#include <gtest/gtest.h>

#include <cmath>

#include "app/platform/random.h"
#include "world/items.h"
#include "world/object_helpers.h"
#include "world/process_list.h"
#include "world_fixture.h"

namespace {

using ItemTest = WorldTest;

// Fills all but `free` item slots with blossoms outside the process list.
void FillItemPool(int free) {
    // Slots are taken from 0 upwards, so the free ones are the last. The fillers count in
    // LiveCount, but UpdateAllProcesses and ProcessCount pass them by.
    for (int i = 0; i < kItemCapacity - free; ++i) itemPool.slots[i].alive = true;
}

TEST_F(ItemTest, ScatterDrawsAngleSpeedAndSpinInThatOrder) {
    plat::SeedRandom(42);
    ScatterItems(300, 200, 5, 2);
    // The same seed again: the loop repeats the draws in the expected order, and exact equality
    // fails if a draw is added, dropped or moved.
    plat::SeedRandom(42);
    for (int i = 0; i < 2; ++i) {
        const double angle = plat::Random(36000) / 100.0;
        const double speed = RandomRange(0.5, 5);
        const double spin = RandomRange(0, 360);
        const C_ItemObj& item = itemPool.slots[i];
        EXPECT_EQ(item.angle, angle);
        EXPECT_EQ(item.speed, speed);
        EXPECT_EQ(item.spin, spin);
        EXPECT_EQ(item.graceFrames, 30);
        EXPECT_EQ(item.pickupDelay, 0);
        EXPECT_EQ(item.layer, 1);
        EXPECT_EQ(item.hitW, 16);
    }
}

TEST_F(ItemTest, ScatterStopsAtTheFirstSpawnThatFindsThePoolFull) {
    FillItemPool(2);
    plat::SeedRandom(9);
    ScatterItems(300, 200, 5, 5);
    // The next raw number shows how far the generator has advanced.
    const std::uint32_t next = plat::RandomRaw();
    EXPECT_EQ(LiveCount(itemPool), kItemCapacity);
    // Two items of three draws each, then the failed one's angle and speed.
    plat::SeedRandom(9);
    // 2 × 3 + 2 = 8. The third item draws its angle and speed, finds no slot and never draws a
    // spin; the fourth and fifth are not tried. Going on after the failure would have used more
    // draws.
    for (int i = 0; i < 8; ++i) plat::RandomRaw();
    EXPECT_EQ(next, plat::RandomRaw());
}

TEST_F(ItemTest, SpillMakesUpToTwoHundredThatNeverHomeAndWaitBeforeCollection) {
    SpillItems(400, 500, 10);
    EXPECT_EQ(LiveCount(itemPool), 200);
    EXPECT_EQ(itemPool.slots[0].graceFrames, kNeverHomes);
    EXPECT_EQ(itemPool.slots[0].pickupDelay, 30);

    ClearAllProcesses();
    FillItemPool(50);
    itemPool.cursor = 0;
    SpillItems(400, 500, 10);
    // Counts listed processes, because LiveCount would include the fillers: of the 200 blossoms
    // wanted, the 50 free slots allow 50.
    EXPECT_EQ(ProcessCount(), 50);
}

TEST_F(ItemTest, FallsThroughItsGraceThenTurnsTowardThePlayerAtTenDegrees) {
    player.x = 400;
    player.y = 500;
    const int slot = itemPool.SpawnItem(30, 0, 250, 100, 0, 0);
    const C_ItemObj& item = itemPool.slots[slot];
    // Ages 0 to 30 make 31 falling updates, each adding 0.05 to vy, which ends at 1.55.
    for (int frame = 0; frame <= 30; ++frame) UpdateAllProcesses();
    EXPECT_NEAR(item.vy, 31 * 0.05, 1e-9);
    EXPECT_EQ(item.vx, 0);
    const double before = std::atan2(item.vy, item.vx) * kRadToDeg;
    UpdateAllProcesses();
    // Homing starts its speed afresh from 0 instead of taking over the falling speed of 1.55.
    EXPECT_NEAR(item.speed, 0.05, 1e-12);
    // The item falls straight down at 90 degrees, and the player lies about 22 degrees to the side
    // of that. The turn needed is larger than 10 degrees, so the limit is what holds it.
    EXPECT_LE(std::fabs(item.angle - before), 10 + 1e-9);
    EXPECT_GT(std::fabs(item.angle - before), 1);  // it does turn, toward the right
}

TEST_F(ItemTest, HomingItemsFallWhileThePlayerSwitches) {
    const int slot = itemPool.SpawnItem(0, 0, 250, 100, 0, 0);
    const C_ItemObj& item = itemPool.slots[slot];
    UpdateAllProcesses();  // age 0: still falling
    // Without a base colour the player counts as switching. The item has no grace left and would
    // home in this update, but falls on: vy reaches 2 × 0.05 and the homing speed stays 0.
    player.baseColor = kNoAttribute;
    UpdateAllProcesses();
    EXPECT_EQ(item.vx, 0);
    EXPECT_NEAR(item.vy, 0.1, 1e-12);
    EXPECT_EQ(item.speed, 0);
}

TEST_F(ItemTest, CollectionAddsABlossomAGaugePointAndAHundred) {
    struct Case {
        int gauge, gaugeAfter;
        int pickupDelay, age;
        bool collected;
    };
    const Case cases[] = {
        {10, 11, 0, 0, true},
        {360, 360, 0, 0, true},  // the gauge is full already
        {10, 10, 30, 29, false},
        {10, 11, 30, 30, true},
    };
    for (const Case& c : cases) {
        ClearAllProcesses();
        itemPool.cursor = 0;
        currentRecord = StageRecord{};
        releaseGauge = c.gauge;
        const int slot = itemPool.SpawnItem(kNeverHomes, c.pickupDelay, player.x + 10, player.y, 0, 0);
        // The age is set by hand to stand right at the end of the pickup delay: with a delay of
        // 30, age 29 is too early and 30 is enough.
        itemPool.slots[slot].age = c.age;
        // Collection has to come before the update, which ages the item; the other way round the
        // item of age 29 would be 30 and be taken.
        CollectItems(player);
        UpdateAllProcesses();
        EXPECT_EQ(currentRecord.sakura, c.collected ? 1 : 0) << c.gauge << " age " << c.age;
        EXPECT_EQ(currentRecord.score, c.collected ? 100 : 0);
        // A full gauge stays at 360, while the blossom and its 100 points still count.
        EXPECT_EQ(releaseGauge, c.gaugeAfter);
        EXPECT_EQ(itemPool.slots[slot].alive, !c.collected);
    }
}

TEST_F(ItemTest, LeavingTheFieldEndsFallingItemsOnlyAfterTheirGraceUnlessSpilled) {
    struct Case {
        int grace, age;
        bool dies;
    };
    const Case cases[] = {{30, 10, false}, {30, 31, true}, {kNeverHomes, 10, true}};
    for (const Case& c : cases) {
        ClearAllProcesses();
        itemPool.cursor = 0;
        // At y 700 the item is below the field. Inside its grace of 30 it lives on at age 10 and
        // dies at 31, but a spilled one gets no such protection and dies at age 10.
        const int slot = itemPool.SpawnItem(c.grace, 0, 400, 700, 90, 0);
        itemPool.slots[slot].age = c.age;
        UpdateAllProcesses();
        EXPECT_EQ(itemPool.slots[slot].alive, !c.dies) << c.grace << " age " << c.age;
    }
}

}  // namespace
