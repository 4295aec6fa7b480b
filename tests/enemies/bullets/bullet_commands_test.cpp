/*
 * Checks the timed commands a bullet carries: changes of angle, speed, turn, acceleration and
 * colour, the spawning of new bullets, and the numbered lists that hand a ready set of commands to
 * a bullet. A typical test spawns a bullet into the shared pool, attaches commands directly or
 * through a list, steps the process list with Frames and reads the bullet's fields. A command's
 * frame is matched against the bullet's age, which is 0 during its first update, so Frames(n) on a
 * new bullet runs ages 0 to n - 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/platform/game_math.h"
#include "app/platform/random.h"
#include "bullet_fixture.h"
#include "world/object_helpers.h"

namespace {

using ::testing::ElementsAre;

using BulletCommands = BulletTest;

// The reference points into the pool, so a test can go on reading a bullet's fields after it has
// died, until a later spawn takes the slot. Grace is 30 frames and there is no appearing phase.
C_BulletObj& Spawn(int type, double x, double y, double angle, double speed, int colour = 0) {
    const int slot = SpawnBullet(type, 30, 0, x, y, angle, speed, colour);
    EXPECT_NE(slot, -1);
    return bulletPool.slots[slot];
}

TEST_F(BulletCommands, EachKindChangesItsPartOnItsFrame) {
    player.x = 404;  // straight below the bullet when its commands run
    player.y = 500;
    const double down = std::atan2(1.0, 0.0) * kRadToDeg;  // not quite 90 with pi at 3.1415
    struct Case {
        BulletCommand command;
        double angle, speed, turn, accel;
        int colour;
    };
    // The bullet starts at angle 0 and speed 2. A turn of 3 has already given angle 3, and an
    // acceleration of 0.5 speed 2.5, because both take effect in the same update that sets them.
    const Case cases[] = {
        {{.kind = kCommandAngle, .frame = 2, .value = 45}, 45, 2, 0, 0, 0},
        {{.kind = kCommandAngle, .frame = 2, .value = AIM_AT_PLAYER}, down, 2, 0, 0, 0},
        {{.kind = kCommandSpeed, .frame = 2, .value = 6}, 0, 6, 0, 0, 0},
        {{.kind = kCommandTurn, .frame = 2, .value = 3}, 3, 2, 3, 0, 0},
        {{.kind = kCommandAccel, .frame = 2, .value = 0.5}, 0, 2.5, 0, 0.5, 0},
        {{.kind = kCommandColour, .frame = 2, .colour = 1}, 0, 2, 0, 0, 1},
        {{.kind = 7, .frame = 2, .value = 45}, 0, 2, 0, 0, 0},  // unknown: nothing
        {{.kind = kCommandSpeed, .frame = 9, .value = 6}, 0, 2, 0, 0, 0},  // not yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.command.kind << " value " << c.command.value);
        C_BulletObj& b = Spawn(8, 400, 300, 0, 2);
        b.commands.push_back(c.command);
        Frames(3);  // ages 0, 1 and 2; the command runs before the move of age 2
        EXPECT_NEAR(b.angle, c.angle, 1e-9);
        EXPECT_DOUBLE_EQ(b.speed, c.speed);
        EXPECT_DOUBLE_EQ(b.aux2, c.turn);
        EXPECT_DOUBLE_EQ(b.aux1, c.accel);
        EXPECT_EQ(b.color, c.colour);
        EXPECT_EQ(b.baseColor, c.colour);
        // The game's own cosine: libm's differs in the last bits near zero on some systems.
        EXPECT_DOUBLE_EQ(b.vx, gm::SinCos(b.angle * kDegToRad).cos * b.speed);
        // Two moves of 2 px at ages 0 and 1, then one with the velocity the command left behind.
        EXPECT_DOUBLE_EQ(b.x, 400 + 4 + b.vx);
        ClearAllProcesses();
    }
}

TEST_F(BulletCommands, FrameZeroActsBeforeTheFirstMoveAndPastFramesNever) {
    C_BulletObj& b = Spawn(4, 400, 300, 0, 2);
    AddBulletSpeedCommand(b.slotIndex, 0, 5);
    Frames(1);
    EXPECT_DOUBLE_EQ(b.x, 405);
    // Frame 0 has gone by for this bullet, so the command is passed over and the speed stays at 5.
    AddBulletSpeedCommand(b.slotIndex, 0, 9);  // attached at age 1
    Frames(5);
    EXPECT_DOUBLE_EQ(b.speed, 5);
}

TEST_F(BulletCommands, ASplitAimsWhenItFiresAndEndsItsBullet) {
    player.x = 100;
    player.y = 300;
    C_BulletObj& parent = Spawn(4, 400, 300, 90, 2, 0);
    // At frame 3, three bullets of type 8 at speed 4, 20 degrees apart. The aim is kept as a
    // marker and worked out only when the split fires, so moving the player afterwards still
    // changes it.
    AddBulletSplitCommand(parent.slotIndex, 3, 3, 8, OPPOSITE_COLOUR, AIM_AT_PLAYER, 4, 20);
    player.x = 400;
    player.y = 500;  // straight below the parent by the time it splits
    Frames(4);
    EXPECT_FALSE(parent.alive);
    EXPECT_NEAR(parent.y, 300 + 4 * 2, 1e-6);  // it still moved in its last frame
    // Listed skips the dead parent, which leaves just the new bullets in fan order.
    const std::vector<C_BulletObj*> fan = Listed();
    ASSERT_EQ(fan.size(), 3u);
    for (C_BulletObj* b : fan) {
        EXPECT_NE(b, &parent);
        EXPECT_EQ(b->baseColor, 1);
        EXPECT_EQ(b->imageRow, 8);
        EXPECT_EQ(b->speed, 4);
        EXPECT_EQ(b->graceFrames, 30);
        EXPECT_EQ(b->appearFrames, 15);
    }
    // Born where the parent stood when it split, then moved once.
    const double splitX = parent.x - parent.vx, splitY = parent.y - parent.vy;
    for (C_BulletObj* b : fan) {
        EXPECT_DOUBLE_EQ(b->x - b->vx, splitX);
        EXPECT_DOUBLE_EQ(b->y - b->vy, splitY);
    }
    // The parent had moved at ages 0 to 2, so splitY is about 306 and the aim close to 90. Of
    // three bullets the middle one takes the aim itself and the first lies one spacing below it,
    // near 70.
    const double aim = std::atan2(500 - splitY, 400 - splitX) * kRadToDeg;
    EXPECT_NEAR(fan[1]->angle, aim, 1e-9);
    EXPECT_NEAR(fan[0]->angle, aim - 20, 1e-9);
}

TEST_F(BulletCommands, SpawnOperandsCanFollowTheParent) {
    // Angle 33, speed 2.5 and colour 1 differ from the command's other numbers, so a child that
    // has them can only have taken them from its parent.
    C_BulletObj& parent = Spawn(4, 400, 300, 33, 2.5, 1);
    parent.commands.push_back({.kind = kCommandSpawn,
                               .frame = 0,
                               .count = 1,
                               .angle = SAME_AS_PARENT,
                               .speed = SAME_AS_PARENT,
                               .type = 5,
                               .colour = SAME_AS_PARENT,
                               .vanish = false,
                               .listId = -1});
    Frames(1);
    // With vanish false the parent stays at index 0 and its child is listed after it.
    const std::vector<C_BulletObj*> all = Listed();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(parent.alive);
    EXPECT_EQ(all[1]->angle, 33);
    EXPECT_EQ(all[1]->speed, 2.5);
    EXPECT_EQ(all[1]->baseColor, 1);
}

// The draws of a random-angle split: its angle first, then the start spin of
// each new bullet in fan order.
TEST_F(BulletCommands, RandomDrawsComeInAFixedOrder) {
    BeginCommandList(4);
    AddListSpeedCommand(4, 10, 1);
    C_BulletObj& parent = Spawn(8, 400, 300, 0, 0);  // rice bullets do not spin
    parent.commands.push_back({.kind = kCommandSpawn,
                               .frame = 0,
                               .count = 3,
                               .angle = RANDOM_ANGLE,
                               .speed = 1,
                               .spacing = 10,
                               .type = 4,
                               .colour = 0,
                               .vanish = true,
                               .listId = 4});
    // Seeded once the parent exists, so that the sequence begins with the split's own draws.
    plat::SeedRandom(2024);
    Frames(1);
    // The same seed replays the sequence: one draw for the centre, in hundredths of a degree, then
    // one for each bullet. A braced list is evaluated from left to right, so spins[i] belongs to
    // bullet i.
    plat::SeedRandom(2024);
    const double centre = plat::Random(36000) / 100.0;
    const double spins[] = {plat::Random(36000) / 100.0, plat::Random(36000) / 100.0,
                            plat::Random(36000) / 100.0};
    const std::vector<C_BulletObj*> fan = Listed();
    ASSERT_EQ(fan.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(fan[i]->angle, centre - 10 + 10 * i);
        // Drawn at spawn and turned once by the bullet's own first update.
        EXPECT_DOUBLE_EQ(fan[i]->spinAngle, spins[i] + 12);
        ASSERT_EQ(fan[i]->commands.size(), 1u);
        EXPECT_EQ(fan[i]->commands[0].frame, 10);
    }
}

TEST_F(BulletCommands, ListsStartOverWhenBegunAgain) {
    BeginCommandList(8);
    AddListAngleCommand(8, 5, 10);
    // At frame 6, four bullets of type 9 and colour 1, centred on 90 at speed 2 and 15 degrees
    // apart. No list is named for them, which is stored as a listId of -1.
    AddListSpawnCommand(8, 6, 4, 9, 1, true, 90, 2, 15);
    AddListBounceCommand(8, 3);
    const CommandList& list = GetCommandList(8);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].kind, kCommandSpawn);
    EXPECT_EQ(list[1].listId, -1);
    EXPECT_TRUE(list[1].vanish);
    EXPECT_EQ(list[1].count, 4);
    EXPECT_EQ(list[1].spacing, 15);
    EXPECT_EQ(list[2].kind, kCommandBounce);
    EXPECT_EQ(list[2].frame, 0);
    EXPECT_EQ(list[2].value, 3);

    C_BulletObj& b = Spawn(4, 400, 300, 0, 0);
    AttachCommandList(b.slotIndex, 8);
    // Beginning an id that is already in use empties its list and returns the same id.
    EXPECT_EQ(BeginCommandList(8), 8);
    EXPECT_TRUE(GetCommandList(8).empty());
    EXPECT_EQ(b.commands.size(), 3u);  // a copy, not the list itself
    EXPECT_TRUE(GetCommandList(9876).empty());
}

}  // namespace
