// The state digest sees every field of the game state, and a reset world is
// the world of a fresh program.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "world/state_digest.h"
#include "world/state_hash.h"
#include "world_fixture.h"

namespace {

using StateDigestTest = WorldTest;

// Each call starts from a new StateHash, so two results can differ only through the one value
// added.
std::uint64_t HashOf(double value) {
    StateHash h;
    h.Add(value);
    return h.Value();
}

TEST(StateHash, EveryNaNIsOneValueAndEveryOtherBitCounts) {
    const double quiet = std::numeric_limits<double>::quiet_NaN();
    // The NaN x86 makes of 0/0 has its sign set; arm64's has not.
    const double x86Default = std::bit_cast<double>(std::uint64_t{0xfff8000000000000});
    // Exponent bits all set, the top fraction bit clear and the low bits 0x123: still a NaN, but a
    // signaling one whose bits share little with the quiet NaN's.
    const double payload = std::bit_cast<double>(std::uint64_t{0x7ff0000000000123});
    EXPECT_EQ(HashOf(x86Default), HashOf(quiet));
    EXPECT_EQ(HashOf(payload), HashOf(quiet));
    // Negation flips only the sign bit, so this pair differs in that bit alone.
    EXPECT_EQ(HashOf(-quiet), HashOf(quiet));
    // The two zeros compare equal with ==, so a hash built on comparison would miss this; only the
    // sign bit tells them apart.
    EXPECT_NE(HashOf(0.0), HashOf(-0.0));
    // nextafter gives 1 + 2^-52, which differs from 1.0 in the lowest fraction bit only.
    EXPECT_NE(HashOf(1.0), HashOf(std::nextafter(1.0, 2.0)));
    EXPECT_NE(HashOf(quiet), HashOf(std::numeric_limits<double>::infinity()));
}

// One listed object of each world class: changing any one field, the fields
// the old digest left out among them, changes the digest.
TEST_F(StateDigestTest, EachFieldOfAListedObjectChangesTheDigest) {
    gameInProgress = true;
    RegisterProcess(&player);
    const int shot = playerShotPool.SpawnPlayerShot(400, 300, -90, 0);
    const int item = itemPool.SpawnItem(30, 10, 300, 200, 45, 2);
    const int effect = effectPool.SpawnEffect(255, 1, 1, 250, 250, 0, 1, 1.0, 0);
    // ASSERT rather than EXPECT: these results index the slots below, so a negative one has to end
    // the test here.
    ASSERT_GE(shot, 0);
    ASSERT_GE(item, 0);
    ASSERT_GE(effect, 0);
    // References, not copies: the changes and the restores must write to the pool's own objects.
    C_PShotObj& s = playerShotPool.slots[shot];
    C_ItemObj& i = itemPool.slots[item];
    C_EffectObj& e = effectPool.slots[effect];
    // Declared outside the table because one change points the effect's anchor at it; the restore
    // in the loop takes that pointer out again before this local dies.
    double elsewhere = 7;

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Each row must give its field a value it does not already hold, or the digest rightly stays
    // the same and the row fails.
    const Change changes[] = {
        {"player attribute", [] { player.baseColor = 1; }},
        {"player velocity", [] { player.vy = 0.5; }},
        {"player invulnerability", [] { player.invulnerableTimer = 3; }},
        {"player invincibility", [] { player.invincible = 1; }},
        {"player barrier angle", [] { player.barrierAngle = 15; }},
        {"player laser pushes", [] { player.pushes = 2; }},
        {"player grace", [] { player.graceFrames = 4; }},
        {"shot slot", [&] { s.slotIndex += 1; }},
        {"shot aux", [&] { s.aux1 = 0.25; }},
        {"shot scale", [&] { s.scale = 1.5; }},
        {"shot blend", [&] { s.blendParam = 128; }},
        {"shot damage", [&] { s.damage = 10; }},
        {"shot target", [&] { s.target = &i; }},
        {"item pickup delay", [&] { i.pickupDelay = 11; }},
        {"item spin", [&] { i.spin = 3; }},
        {"effect anchor", [&] { e.anchorX = &elsewhere; }},
        {"effect alpha step", [&] { e.alphaStep = 2; }},
        {"effect tail", [&] { e.tail = 12; }},
        {"a radius turned NaN", [&] { e.radius = std::numeric_limits<double>::quiet_NaN(); }},
        {"lives at the start", [] { livesAtStart = 5; }},
        {"the start stage", [] { startStage = 3; }},
        {"a record's lives at the start", [] { stageRecords[2].livesAtStageStart = 4; }},
    };
    for (const Change& c : changes) {
        // Every row fails on the same lines, so the trace is what names the field.
        SCOPED_TRACE(c.what);
        // Whole objects are saved, so a row may change any field of these. A row that touches
        // other state needs its own save and restore here.
        const C_Player playerBefore = player;
        const C_PShotObj shotBefore = s;
        const C_ItemObj itemBefore = i;
        const C_EffectObj effectBefore = e;
        const int livesBefore = livesAtStart, startBefore = startStage;
        const StageRecord recordBefore = stageRecords[2];
        const std::uint64_t before = GameStateDigest();
        c.apply();
        EXPECT_NE(GameStateDigest(), before);
        // Assignment puts the fields back in place, so the objects keep their addresses.
        player = playerBefore;
        s = shotBefore;
        i = itemBefore;
        e = effectBefore;
        livesAtStart = livesBefore;
        startStage = startBefore;
        stageRecords[2] = recordBefore;
        // Shows the restore was complete; otherwise one row's leftovers would become part of the
        // next row's baseline.
        EXPECT_EQ(GameStateDigest(), before);
    }
    gameInProgress = false;
}

// Objects a game left behind, and the cursors they moved, are gone: the next
// game's objects take the slots they take in a fresh program.
TEST_F(StateDigestTest, AResetWorldSpawnsIntoTheSlotsOfAFreshProgram) {
    for (int k = 0; k < 700; ++k) effectPool.SpawnEffect(255, 1, 1, 250, 250, 0, 1, 1.0, 0);
    for (int k = 0; k < 30; ++k) itemPool.SpawnItem(30, 10, 300, 200, 45, 2);
    playerShotPool.SpawnPlayerShot(400, 300, -90, 0);
    ResetGameWorld();
    EXPECT_EQ(ProcessCount(), 0);
    EXPECT_EQ(LiveCount(effectPool), 0);
    // Slot 0 from each pool needs both freed slots and rewound cursors, the state EmptyPools in
    // the fixture also sets up.
    EXPECT_EQ(effectPool.SpawnEffect(255, 1, 1, 250, 250, 0, 1, 1.0, 0), 0);
    EXPECT_EQ(itemPool.SpawnItem(30, 10, 300, 200, 45, 2), 0);
    EXPECT_EQ(playerShotPool.SpawnPlayerShot(400, 300, -90, 0), 0);
}

}  // namespace
