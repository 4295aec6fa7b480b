#pragma once
// Everything the player fires: the volley shots, the homing and point-blank
// shots of a release, and the harmless trails homing shots leave behind.
#include "master_base.h"
#include "obj_base.h"

constexpr int kPlayerShotCapacity = 500;
constexpr int kPlayerShotLayer = 5;
constexpr int kFadingShotLayer = 9;

class C_PShotObj : public C_ObjBase {
public:
    using Routine = void (*)(C_PShotObj&);

    C_PShotObj() { Kill(); }
    bool Update() override;
    void Draw() override;
    void Kill() override;
    void HashState(StateHash& h) const override;

    // Release shots deal 10 and die on their first hit; volley shots fade out.
    bool IsReleaseShot() const { return damage > 9; }

    int damage = 0;
    C_ObjBase* target = nullptr;  // the enemy or boss a release shot homes on
    bool fading = false;          // has hit and fades out
    Routine moveRoutine = nullptr;
    Routine drawRoutine = nullptr;

private:
    void HitEnemies();
};

// Spawns answer the slot, or -1 when the pool is full (the shot is dropped).
class C_PShot : public C_MasterBase<C_PShotObj, kPlayerShotCapacity> {
public:
    int SpawnPlayerShot(double x, double y, double angle, int attribute);
    // From the player; without a target it flies straight.
    int SpawnHomingShot(int attribute, double angle, C_ObjBase* target);
    // On the target itself, invisible and still.
    int SpawnPointBlankShot(int attribute, C_ObjBase* target);
    int SpawnShotTrail(int attribute, double x, double y, double angle, double scale, int imageRow);

private:
    C_PShotObj* SpawnPShot(int imageRow, int blendMode, double x, double y, double angle, double speed, double scale,
                           int attribute);
};
