#pragma once
// Lasers: every piece is a C_LaserObj of one pool. A head warns, then emits
// segments every frame (flying out, or lined up along its direction); a
// curvy head moves and leaves a trail of short-lived segments. Segments of
// the player's attribute are absorbed and push the player; the others hit.
#include <vector>

#include "bullet_commands.h"
#include "world/master_base.h"
#include "world/obj_base.h"

constexpr int kLaserCapacity = 1500;
constexpr int kLaserRow = 17;
constexpr int kLaserLayer = 10;
constexpr double kSegmentSpacing = 24;

// The first auxiliary double is the acceleration; the second is the turn
// rate, or the angle offset when `angleSource` is set. `graceFrames` is the
// lifetime of a head or a segment.
class C_LaserObj : public C_ObjBase {
public:
    using Routine = void (*)(C_LaserObj&);

    C_LaserObj() { Kill(); }
    bool Update() override;
    void Draw() override;
    void Kill() override;
    void HashState(StateHash& h) const override;

    double& AngleOffset() { return aux2; }

    double* angleSource = nullptr;  // the heading is *angleSource + offset
    double baseScale = 0;           // scale at spawn
    int fadeSpeed = 10;             // alpha a trail segment loses per frame past its lifetime
    int trailInterval = 0;          // frames between trail segments of a curvy head
    bool absorbable = false;        // same attribute absorbs it and pushes the player
    int gaugeValue = 0;             // given when absorbed
    int warnFrames = 0;             // warning before emitting; a curvy head's trail lifetime
    bool warnEffect = false;
    bool warnSound = false;
    int headIndex = -1;
    int hitMarker = 0;    // kHitMarker on a curvy head that was hit: its trail goes with it
    bool fading = false;  // loses 5 alpha a frame, dies at 0
    bool noGauge = false;  // erased, not absorbed
    bool persistent = false;
    int segmentsPerFrame = 1;
    std::vector<BulletCommand> commands;
    C_LaserObj* head = nullptr;  // the head a segment came from
    int emitMode = 0;            // kFlyingSegments or kStaticSegments
    Routine moveRoutine = nullptr;
    Routine drawRoutine = nullptr;
};

constexpr int kFlyingSegments = 0;
constexpr int kStaticSegments = 1;
constexpr int kHitMarker = 999;

class C_Laser : public C_MasterBase<C_LaserObj, kLaserCapacity> {};

extern C_Laser laserPool;

// Spawns answer the pool index, or -1 when the pool is full.
int SpawnLaserObject(double x, double y, double angle, double speed, double scale, int colour);
// A straight laser's head; it never collides itself.
int SpawnLaserHead(bool warnSound, double x, double y, double angle, double scale, int colour, int lifetime);
// A head that follows (*x, *y), with the warning sound.
int SpawnLaserHeadAt(double angle, double scale, int colour, int lifetime, double* x, double* y);
// A curvy head homing on the player for `lifetime` frames.
int SpawnCurvyLaser(int colour, int lifetime, bool big, double x, double y, double angle, double speed);
// A curvy head that flies on, turning only by its turn rate.
int SpawnCurvyLaserFree(double x, double y, double angle, double speed, int colour, bool big);

// The setters ignore an index outside the pool.
void SetLaserWarning(int index, int frames, bool effect);
void SetLaserStaticMode(int index);
void SetLaserAngleSource(int index, double* source);
void SetLaserAnchorAlive(int index, bool* anchorAlive);
void AddLaserTurnCommand(int index, int frame, double turnRate);
void AddLaserAngleCommand(int index, double angle);
void AddLaserColourCommand(int index, int colour);

// Lasers of the object's attribute (every laser with `eraseAll`) inside
// `hitBox` (the object's own hit area when null) are marked: absorbed, or
// erased without score with `eraseAll`. True when one of the other attribute
// touches the object's own hit area.
bool TestLasersAgainst(const C_ObjBase& object, const HitArea* hitBox, bool eraseAll);
// Every laser starts fading.
void FadeAllLasers();
