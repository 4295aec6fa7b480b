#pragma once
// Purely visual objects: sparks, ripples, rings, swirls and petals. They never
// collide. A spawner picks a move and a draw routine; the routines, not
// subclasses, make the kinds differ.
#include "master_base.h"
#include "obj_base.h"

constexpr int kEffectCapacity = 1000;
constexpr int kEffectLayer = 9;

class C_EffectObj : public C_ObjBase {
public:
    using Routine = void (*)(C_EffectObj&);

    C_EffectObj() { Kill(); }
    bool Update() override;
    void Draw() override;
    void Kill() override;
    void HashState(StateHash& h) const override;

    double orbitAngle = 0;  // base angle of a swirl, degrees
    double radius = 0;      // distance from the anchor, or a swirl's angular spread
    double scaleStep = 0;
    double alphaStep = 0;
    double radiusStep = 0;
    double spinStep = 0;
    double startX = 0, startY = 0;  // where a petal was born
    double scaleX = 1, scaleY = 1;  // a stretched sprite
    double maxScale = 0;            // what a ring grows to, what a petal starts at
    int tail = 30;                  // frames before its end a swirl stops emitting
    Routine moveRoutine = nullptr;
    Routine drawRoutine = nullptr;
};

// Every spawn answers the slot, or -1 when the pool is full (nothing happens then).
class C_Effect : public C_MasterBase<C_EffectObj, kEffectCapacity> {
public:
    // A plain sprite on the effect layer that does nothing by itself.
    int SpawnEffect(int blendParam, int imageRow, int blendMode, double x, double y, double angle, double speed,
                    double scale, int colour);
};

extern C_Effect effectPool;

// Flies on, fading and shrinking to nothing over `frames`.
int SpawnSpark(int frames, double x, double y, double angle, double speed, double scale, int blendMode,
               int imageRow, int colour);
// A spark of the laser sheet: subtractive for colour 2, additive otherwise.
int SpawnLaserSpark(double x, double y, double angle, double speed, double scale, int colour, int frames);
// A ripple that grows by `scaleStep` and fades by `alphaStep` per frame.
int SpawnReleaseFlash(double alphaStep, double x, double y, double scaleStep);
// A ripple on the anchor that shrinks to nothing over `frames` while it fades in.
int SpawnConvergingRipple(int frames, double* anchorX, double startScale, double* anchorY);
// Particles falling in on the anchor from all round; sizes 1..4. Sound 9 for
// lifetimes up to 90, else 10, when `playSound`.
int SpawnSwirl(int colour, int lifetime, double* anchorX, double* anchorY, int size, bool playSound);
// The same from within 30 degrees of `baseAngle`, always with its sound.
int SpawnSwirlAt(int lifetime, double* anchorX, int size, double baseAngle, int colour, double* anchorY);
// One particle of a swirl: `distance` out along `angle` from the parent,
// falling back onto it over `frames`.
int SpawnOrbitParticle(int frames, double angle, double distance, C_EffectObj& parent);
// A ring that bursts out to `maxScale` and fades over `frames`.
int SpawnExplosionRing(double x, double y, double maxScale, int colour, int frames);
// `count` petals shooting out up to `maxDistance` and shrinking from about `size`.
void SpawnPetalBurst(int count, int grace, double x, double y, double maxDistance, double size, int colour);
// The explosion of a destroyed enemy of size 1..3 in its attribute: a ring and petals.
void SpawnEnemyExplosion(int size, double x, double y, int colour);
