#pragma once
// Cherry blossoms: they fly out of destroyed enemies and out of the hit
// player, fall, then home on the player. Each one collected adds to the
// stage's blossom count, the release gauge and the score.
#include "master_base.h"
#include "obj_base.h"

constexpr int kItemCapacity = 1000;
constexpr int kItemLayer = 1;
constexpr int kNeverHomes = 9999;  // as graceFrames: falls until it leaves the field

class C_Player;

// `graceFrames` is the falling time, `speed` the homing speed.
class C_ItemObj : public C_ObjBase {
public:
    C_ItemObj() { Kill(); }
    bool Update() override;
    void Draw() override;
    void Kill() override;
    void HashState(StateHash& h) const override;

    double spin = 0;      // drawing rotation, degrees
    int pickupDelay = 0;  // no collection before this age
};

class C_Item : public C_MasterBase<C_ItemObj, kItemCapacity> {
public:
    // The slot, or -1 when the pool is full.
    int SpawnItem(int graceFrames, int pickupDelay, double x, double y, double angle, double speed);
};

// `count` items flying out of (x, y) at random up to `maxSpeed`; stops at the
// first that finds the pool full.
void ScatterItems(double x, double y, double maxSpeed, int count);
// Up to 200 items that never home and cannot be collected for 30 frames.
void SpillItems(double x, double y, double maxSpeed);
// Flags every collectable item under the player's body.
void CollectItems(const C_Player& player);
