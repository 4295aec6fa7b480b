/*
 * Throws out collectable items, moves them and pays for those picked up. ScatterItems and
 * SpillItems draw a random direction and speed for each item and take pool slots until their count
 * is reached or the pool is full. CollectItems just raises hitFlag; the item's own Update then
 * pays the reward and ends the item. The order of the random draws is part of the replay format.
 */
#include "items.h"

#include <algorithm>

#include "app/platform/draw.h"
#include "app/platform/random.h"
#include "object_helpers.h"
#include "play_state.h"
#include "player.h"
#include "pools.h"
#include "process_list.h"
#include "state_hash.h"

namespace {

constexpr int kItemRow = 24;
constexpr double kMaxItemSpeed = 10;
constexpr int kSpillLimit = 200;

// One item of a scatter or spill: angle first, then speed, then (inside the
// spawn) the spin, the order every replay relies on.
int SpawnFlyingItem(int graceFrames, int pickupDelay, double x, double y, double maxSpeed) {
    const double angle = plat::Random(36000) / 100.0;
    // Separate statements fix the order of the two draws; as arguments of one call they could be
    // evaluated in either order.
    const double speed = RandomRange(0.5, maxSpeed);
    return itemPool.SpawnItem(graceFrames, pickupDelay, x, y, angle, speed);
}

}  // namespace

void C_ItemObj::Kill() {
    ResetObjBase(*this);
    spin = 0;
    pickupDelay = 0;
}

void C_ItemObj::HashState(StateHash& h) const {
    C_ObjBase::HashState(h);
    h.Add(spin);
    h.Add(pickupDelay);
}

bool C_ItemObj::Update() {
    // Mid-switch the player has no attribute and draws nothing in.
    if (player.Attribute() == kNoAttribute || age <= graceFrames) {
        if (vy < kMaxItemSpeed) vy += 0.05;
    } else {
        // With 30 grace frames an item falls through age 30 and homes from age 31.
        if (speed < kMaxItemSpeed) speed += 0.05;
        TurnToward(*this, player.x, player.y, 10);
    }
    spin += 5;
    if (hitFlag) {
        ++currentRecord.sakura;
        releaseGauge = std::min(releaseGauge + 1, kMaxReleaseGauge);
        currentRecord.score += 100;
        alive = false;
    }
    x += vx;
    y += vy;
    // A homing item may leave the field during its grace time and come back. One that never homes
    // has no such pardon, or it would stay alive outside for thousands of frames.
    if (IsOutsideField(*this, 2) && (age > graceFrames || graceFrames == kNeverHomes)) alive = false;
    ++age;
    return alive;
}

void C_ItemObj::Draw() { DrawSprite(*this, 1.0, spin); }

int C_Item::SpawnItem(int graceFrames, int pickupDelay, double x, double y, double angle, double speed) {
    const int slot = FindFreeSlot();
    if (slot == -1) return -1;
    C_ItemObj& item = slots[slot];
    // SetupObject kills the object first, which clears the item's own fields, so they are set
    // after it.
    SetupObject(item, slot, kItemRow, 0, 200, plat::kBlendAlpha, x, y, angle, speed, 1.0);
    item.graceFrames = graceFrames;
    item.pickupDelay = pickupDelay;
    item.spin = RandomRange(0, 360);
    item.layer = kItemLayer;
    RegisterProcess(&item);
    return slot;
}

void ScatterItems(double x, double y, double maxSpeed, int count) {
    for (int i = 0; i < count; ++i)
        if (SpawnFlyingItem(30, 0, x, y, maxSpeed) == -1) return;
}

void SpillItems(double x, double y, double maxSpeed) {
    for (int i = 0; i < kSpillLimit; ++i)
        if (SpawnFlyingItem(kNeverHomes, 30, x, y, maxSpeed) == -1) return;
}

void CollectItems(const C_Player& body) {
    for (C_ItemObj& item : itemPool.slots)
        if (item.alive && item.age >= item.pickupDelay && item.hitW != 0 &&
            HitTest(body.x, body.y, body.Hit(), item.x, item.y, item.Hit()))
            item.hitFlag = 1;
}
