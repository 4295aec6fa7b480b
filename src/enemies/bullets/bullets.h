#pragma once
// Enemy bullets: 2000 of them live in one pool from start to end. A bullet
// moves by itself, runs its timed commands, and ends by leaving the field,
// by being absorbed by an object of its attribute, or by being erased.
#include "bullet_commands.h"
#include "world/master_base.h"
#include "world/obj_base.h"

constexpr int kBulletCapacity = 2000;
constexpr int kBulletLayer = 11;
constexpr int kSmallBulletLayer = 12;  // small ball, oval, rice and card bullets, on top

// Inherited fields as bullets use them: `aux1` is the acceleration, `aux2`
// the angular velocity, `baseColor` the attribute, `imageRow` the type.
class C_BulletObj : public C_ObjBase {
public:
    using Routine = void (*)(C_BulletObj&);

    C_BulletObj() { Kill(); }
    bool Update() override;
    void Draw() override;
    void Kill() override;
    void HashState(StateHash& h) const override;

    // First, beside the attribute: the collision pass reads them for every bullet.
    bool fading = false;     // no more moving, commands or collisions
    bool expanding = false;  // the fade is the absorb animation
    bool noScore = false;    // erased: its absorption gives nothing
    int appearFrames = 0;
    CommandList commands;
    int bounces = 0;        // wall reflections left
    double baseScale = 0;   // the scale it settles at once it has appeared
    double spinAngle = 0;   // added to `angle` when drawn
    double spinSpeed = 0;
    C_ObjBase* owner = nullptr;  // never absorbed by this object
    Routine moveRoutine = nullptr;
    Routine drawRoutine = nullptr;

    // The direction of the last steering step, kept because an accelerating
    // bullet keeps its angle frame after frame.
    double steeredAngle = 0, steeredCos = 1, steeredSin = 0;
};

class C_Bullet : public C_MasterBase<C_BulletObj, kBulletCapacity> {};

extern C_Bullet bulletPool;

// The movement routines: straight (turning and accelerating when told to),
// or reflecting off the side and top walls while bounces are left.
void MoveBullet(C_BulletObj& bullet);
void MoveBulletBouncing(C_BulletObj& bullet);
void DrawBullet(C_BulletObj& bullet);

// The layer a bullet of `type` is drawn on.
int BulletLayer(int type);

// Every bullet of the pool starts fading, without score.
void EraseAllBullets();
// Marks the bullets `object` absorbs: those of its attribute (any, erased
// without score, when `eraseAll`) inside `hitBox`, or its own hit area when
// null. True when a bullet of the other attribute touches its own hit area.
bool TestBulletsAgainst(const C_ObjBase& object, const HitArea* hitBox, bool eraseAll);
