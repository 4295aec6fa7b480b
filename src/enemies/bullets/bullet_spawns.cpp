/*
 * Fills slots of the shared bullet pool and hands out timed commands to the bullets in them. The
 * fan and ring helpers turn a count and an angle into directions and call back once per direction;
 * the callback spawns a bullet and may pass its index straight on to a command function. A full
 * pool yields -1, which those functions ignore, so the volleys need no checks of their own.
 * Command lists are copied at the moment of the spawn and must be complete by then.
 */
#include "bullet_spawns.h"

#include "app/image_table.h"
#include "app/platform/draw.h"
#include "app/platform/random.h"
#include "bullets.h"
#include "world/process_list.h"

namespace {

constexpr int kRiceType = 8;
// Compared with the bullet's age, so the fan spreads for 60 updates before it turns parallel.
constexpr int kAligningFrame = 60;

// Null for -1 lets a failed spawn be chained into a command. Only the range is checked, so the
// caller must pass the index while its bullet still lives.
C_BulletObj* InPool(int index) {
    if (index < 0 || index >= kBulletCapacity) return nullptr;
    return &bulletPool.slots[index];
}

// A command fires when its frame equals the bullet's age; one added for an age already past stays
// idle.
void AddCommand(int index, const BulletCommand& command) {
    if (C_BulletObj* b = InPool(index)) b->commands.push_back(command);
}

// The fan's directions in turn, each spawned by `spawn` (angle).
template <typename Spawn>
void ForEachFanAngle(double count, double centre, double spacing, Spawn spawn) {
    if (count <= 0) return;
    // Half the fan lies before the centre: count 3, centre 90, spacing 10 starts at 80 and gives
    // 80, 90, 100. A fractional count of 2.5 starts at 82.5 and gives 82.5, 92.5, 102.5, so it
    // leans past the centre.
    double a = centre - (count - 1) * 0.5 * spacing;
    for (int i = 0; i < count; ++i) {
        spawn(a);
        a += spacing;
    }
}

template <typename Spawn>
void ForEachRingAngle(double count, double start, Spawn spawn) {
    if (count <= 0) return;
    // Count is a double, so this is no integer division. A count of 2.5 gives steps of 144:
    // bullets at 0, 144 and 288 from the start, with a last gap of only 72.
    const double step = 360 / count;
    double a = start;
    for (int i = 0; i < count; ++i) {
        spawn(a);
        a += step;
    }
}

}  // namespace

int SpawnBullet(const BulletParams& p) {
    const int slot = bulletPool.FindFreeSlot();
    if (slot == -1) return -1;
    C_BulletObj& b = bulletPool.slots[slot];
    SetupObject(b, slot, p.type, p.colour, 255, plat::kBlendAlpha, p.x, p.y, p.angle, p.speed, 1.0);
    // Guards the two table reads below; a type outside the table gets no spin and no animation
    // cells.
    const bool known = p.type >= 0 && p.type < kImageRows;
    b.baseScale = 1.0;
    b.graceFrames = p.grace;
    b.appearFrames = p.appear;
    b.spinSpeed = known ? imageTable[p.type].spin : 0;
    b.animCells = known ? imageTable[p.type].cellsPerColor : 0;
    b.layer = BulletLayer(p.type);
    // A random start rotation, in hundredths of a degree.
    if (b.spinSpeed != 0) b.spinAngle = plat::Random(36000) / 100.0;
    b.moveRoutine = MoveBullet;
    RegisterProcess(&b);
    return slot;
}

int SpawnBullet(int type, int grace, int appear, double x, double y, double angle, double speed, int colour) {
    // The braces fill BulletParams by position, so its field order and this argument order must
    // change together.
    return SpawnBullet({type, grace, appear, x, y, angle, speed, colour});
}

void SpawnBulletFan(int type, int grace, int appear, double x, double y, double count, double centre,
                    double spacing, double speed, int colour) {
    ForEachFanAngle(count, centre, spacing,
                    [&](double a) { SpawnBullet(type, grace, appear, x, y, a, speed, colour); });
}

void SpawnBulletRing(int type, double x, double y, double count, double start, double speed, int colour) {
    ForEachRingAngle(count, start, [&](double a) {
        SpawnBullet(type, kVolleyGrace, kVolleyAppear, x, y, a, speed, colour);
    });
}

void SpawnBulletFanRows(int type, int colour, double x, double y, double count, double rows, double centre,
                        double spacing, double baseSpeed, double speedStep) {
    ForEachFanAngle(count, centre, spacing, [&](double a) {
        // The whole row of one direction is spawned before the next: base 2, step 0.5 and three
        // rows give speeds 2, 2.5 and 3. If the pool runs full midway, the later directions are
        // the ones missing.
        for (int k = 0; k < rows; ++k)
            SpawnBullet(type, kVolleyGrace, kVolleyAppear, x, y, a, baseSpeed + k * speedStep, colour);
    });
}

void SpawnBulletFanWithList(int listId, int type, int colour, double x, double y, double count, double centre,
                            double spacing, double speed) {
    ForEachFanAngle(count, centre, spacing, [&](double a) {
        AttachCommandList(SpawnBullet(type, kVolleyGrace, kVolleyAppear, x, y, a, speed, colour), listId);
    });
}

void SpawnBulletRingWithList(int listId, int type, int colour, int grace, double x, double y, double count,
                             double start, double speed) {
    ForEachRingAngle(count, start, [&](double a) {
        AttachCommandList(SpawnBullet(type, grace, kVolleyAppear, x, y, a, speed, colour), listId);
    });
}

void SpawnBulletFanAligning(double x, double y, double count, double centre, double spacing, double speed,
                            int colour) {
    ForEachFanAngle(count, centre, spacing, [&](double a) {
        // Every bullet gets the same new angle but keeps the sideways distance it has gained by
        // then, hence parallel tracks.
        AddBulletAngleCommand(SpawnBullet(kRiceType, kVolleyGrace, kVolleyAppear, x, y, a, speed, colour),
                              kAligningFrame, centre);
    });
}

void SpawnBulletFanCurving(int type, double x, double y, double count, double centre, double turnRate,
                           double spacing, double speed, int colour) {
    ForEachFanAngle(count, centre, spacing, [&](double a) {
        // Frame 0 is due in the first update, before the move.
        AddBulletTurnCommand(SpawnBullet(type, kVolleyGrace, kVolleyAppear, x, y, a, speed, colour), 0, turnRate);
    });
}

void AddBulletAngleCommand(int index, int frame, double angle) {
    AddCommand(index, {.kind = kCommandAngle, .frame = frame, .value = angle});
}

void AddBulletSpeedCommand(int index, int frame, double speed) {
    AddCommand(index, {.kind = kCommandSpeed, .frame = frame, .value = speed});
}

void AddBulletTurnCommand(int index, int frame, double turnRate) {
    AddCommand(index, {.kind = kCommandTurn, .frame = frame, .value = turnRate});
}

void AddBulletSplitCommand(int index, int frame, int count, int type, int colour, double angle, double speed,
                           double spacing) {
    // The `true` is the vanish flag, which ends the bullet once its fan is out.
    AddCommand(index, MakeSpawnCommand(frame, count, type, colour, true, angle, speed, spacing));
}

void AttachCommandList(int index, int listId) {
    // Assignment replaces commands added earlier, so attach the list first and add single commands
    // after it. An id without a list yields an empty one and leaves the bullet with no commands.
    if (C_BulletObj* b = InPool(index)) b->commands = GetCommandList(listId);
}
