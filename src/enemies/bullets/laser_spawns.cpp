/*
 * Creates lasers in the shared laser pool and adjusts them by index. Spawns build on one another:
 * a plain laser takes a slot and is registered, then the head and curvy variants overwrite its
 * routines and limits. Heads emit segments while they run; these start as a copy of the head and
 * are registered once their own values are set. A failed spawn passes -1 up through the layers,
 * and the setters ignore it.
 */
#include "app/image_table.h"
#include "app/platform/draw.h"
#include "app/platform/game_math.h"
#include "app/sound.h"
#include "laser_routines.h"
#include "world/object_helpers.h"
#include "world/process_list.h"

namespace {

constexpr int kCentre = 400;  // screen x of a centred sound
constexpr int kCurvySound = 5;
constexpr int kCurvyGauge = 30;
constexpr int kSegmentGauge = 1;
constexpr int kCopyGauge = 3;
constexpr int kFreeCurvyLifetime = 120;

// Checks the range only, so an index is good just as long as its laser lives.
C_LaserObj* Slot(int index) { return index >= 0 && index < kLaserCapacity ? &laserPool.slots[index] : nullptr; }

// Slower heads drop their trail segments further apart in time.
int TrailInterval(double speed) {
    // The speed is truncated, so 2.9 counts as 2. The intervals keep the gaps similar: speed 1
    // gives 15 pixels, 2 to 4 give 12, 5 gives 10. Speeds below 1 fall to the default; no result
    // is 0, which FlyCurvy needs for its modulo.
    switch (static_cast<int>(speed)) {
        case 1: return 15;
        case 2: return 6;
        case 3: return 4;
        case 4: return 3;
        case 5: case 6: case 7: case 8: return 2;
        default: return 1;
    }
}

// A live copy of the head at the head's position, anchored to it.
C_LaserObj* SpawnLaserSegment(C_LaserObj& h) {
    // The caller still has to choose a move routine and register the segment.
    const int slot = laserPool.FindFreeSlot();
    if (slot == -1) return nullptr;
    C_LaserObj& s = laserPool.slots[slot];
    SetupObject(s, slot, h.imageRow, h.color, h.blendParam, h.blendMode, h.x, h.y, h.angle, h.speed, h.scale);
    s.head = &h;
    s.headIndex = h.slotIndex;
    // Pointers rather than copies: MoveStaticSegment reads them every frame, so the beam follows
    // its head as it moves and turns.
    s.anchorX = &h.x;
    s.anchorY = &h.y;
    s.angleSource = &h.angle;
    s.fading = h.fading;
    s.persistent = h.persistent;
    s.segmentsPerFrame = h.segmentsPerFrame;
    s.fadeSpeed = h.fadeSpeed;
    s.layer = kLaserLayer;
    s.gaugeValue = kCopyGauge;
    s.drawRoutine = DrawLaserSprite;
    return &s;
}

}  // namespace

int SpawnLaserObject(double x, double y, double angle, double speed, double scale, int colour) {
    const int slot = laserPool.FindFreeSlot();
    if (slot == -1) return -1;
    C_LaserObj& l = laserPool.slots[slot];
    SetupObject(l, slot, kLaserRow, colour, 255, plat::kBlendAdd, x, y, angle, speed, scale);
    l.baseScale = scale;
    l.layer = kLaserLayer;
    l.drawRoutine = DrawLaserSprite;
    RegisterProcess(&l);
    return slot;
}

int SpawnLaserHead(bool warnSound, double x, double y, double angle, double scale, int colour, int lifetime) {
    C_LaserObj* h = Slot(SpawnLaserObject(x, y, angle, 0, scale, colour));
    if (!h) return -1;
    h->warnSound = warnSound;
    // The lifetime includes the warning: with 60 warning frames and a lifetime of 180 the head
    // emits at ages 60 to 179.
    h->graceFrames = lifetime;
    // Zero width takes the head out of TestLasersAgainst; only its segments collide.
    h->hitW = 0;
    h->moveRoutine = MoveHead;
    h->drawRoutine = DrawHead;
    return h->slotIndex;
}

int SpawnLaserHeadAt(double angle, double scale, int colour, int lifetime, double* x, double* y) {
    C_LaserObj* h = Slot(SpawnLaserHead(true, *x, *y, angle, scale, colour, lifetime));
    if (!h) return -1;
    // Both pointers are read every frame by MoveAttachedHead and must outlive the laser.
    h->anchorX = x;
    h->anchorY = y;
    h->moveRoutine = MoveAttachedHead;
    // MoveAttachedHead adds vx and vy to the anchor as an offset, not as a speed.
    h->Stop();
    return h->slotIndex;
}

int SpawnCurvyLaser(int colour, int lifetime, bool big, double x, double y, double angle, double speed) {
    C_LaserObj* h = Slot(SpawnLaserObject(x, y, angle, speed, big ? 1.5 : 0.5, colour));
    if (!h) return -1;
    PlayEffect(kCentre, kCurvySound);
    h->trailInterval = TrailInterval(speed);
    h->absorbable = true;
    h->graceFrames = lifetime;
    h->gaugeValue = kCurvyGauge;
    // Used twice for a curvy laser: FlyCurvy lets it end outside the field from age `lifetime` on,
    // and its trail segments take this as the age at which they start to fade. A longer warning
    // therefore means a longer trail.
    h->warnFrames = 1;
    h->moveRoutine = MoveHomingCurvy;
    if (!big) h->drawRoutine = DrawSegment;
    return h->slotIndex;
}

int SpawnCurvyLaserFree(double x, double y, double angle, double speed, int colour, bool big) {
    C_LaserObj* h = Slot(SpawnCurvyLaser(colour, kFreeCurvyLifetime, big, x, y, angle, speed));
    if (!h) return -1;
    // Replaces the homing routine; this one turns only by its angular velocity.
    h->moveRoutine = MoveFreeCurvy;
    return h->slotIndex;
}

int SpawnFlyingSegment(C_LaserObj& h) {
    C_LaserObj* s = SpawnLaserSegment(h);
    if (!s) return -1;
    const gm::SineCosine u = SinCosDegrees(s->angle);
    // One spacing per frame, whatever the head's speed, so segments emitted on successive frames
    // line up without gaps.
    s->vx = u.cos * kSegmentSpacing;
    s->vy = u.sin * kSegmentSpacing;
    s->age = 1;
    s->gaugeValue = kSegmentGauge;
    s->absorbable = true;
    s->drawRoutine = DrawSegment;
    s->moveRoutine = MoveFlyingSegment;
    RegisterProcess(s);
    return s->slotIndex;
}

int SpawnStaticSegment(C_LaserObj& h, int number) {
    C_LaserObj* s = SpawnLaserSegment(h);
    if (!s) return -1;
    // The age doubles as the place in the beam. With three segments per frame a burst takes places
    // 1, 2, 3 and moves to 4, 5, 6 as the next one appears.
    s->age = number;
    s->gaugeValue = kSegmentGauge;
    s->absorbable = true;
    s->drawRoutine = DrawSegment;
    s->moveRoutine = MoveStaticSegment;
    RegisterProcess(s);
    return s->slotIndex;
}

int SpawnTrailSegment(C_LaserObj& h) {
    C_LaserObj* s = SpawnLaserSegment(h);
    if (!s) return -1;
    s->scale = 0.5;
    s->imageRow = kLaserRow;
    // Halved to match the scale of 0.5 and truncated, so 5 becomes 2.
    s->hitW = static_cast<int>(0.5 * imageTable[kLaserRow].hitW);
    s->hitH = static_cast<int>(0.5 * imageTable[kLaserRow].hitH);
    s->gaugeValue = 0;
    s->graceFrames = h.warnFrames;
    s->moveRoutine = MoveTrail;
    s->drawRoutine = DrawSegment;
    RegisterProcess(s);
    return s->slotIndex;
}

// The swirl is started only at age 0, so the effect must be asked for before the laser's first
// update.
void SetLaserWarning(int index, int frames, bool effect) {
    if (C_LaserObj* l = Slot(index)) {
        l->warnFrames = frames;
        l->warnEffect = effect;
    }
}

void SetLaserStaticMode(int index) {
    // The head then emits `segmentsPerFrame` anchored segments a frame instead of one flying
    // segment.
    if (C_LaserObj* l = Slot(index)) l->emitMode = kStaticSegments;
}

void SetLaserAngleSource(int index, double* source) {
    // RunHead overwrites the head's angle from this source every frame, so the source must outlive
    // the head; the curvy routines do not read it.
    if (C_LaserObj* l = Slot(index)) l->angleSource = source;
}

void SetLaserAnchorAlive(int index, bool* anchorAlive) {
    // Once the flag reads false RunHead sets the head fading, which stops the emission. The
    // pointer must stay valid until the head is gone.
    if (C_LaserObj* l = Slot(index)) l->anchorAlive = anchorAlive;
}

void AddLaserTurnCommand(int index, int frame, double turnRate) {
    if (C_LaserObj* l = Slot(index)) l->commands.push_back({.kind = kCommandTurn, .frame = frame, .value = turnRate});
}

void AddLaserAngleCommand(int index, double angle) {
    // Fires at age 120, so it has to be added before the laser gets that old.
    if (C_LaserObj* l = Slot(index)) l->commands.push_back({.kind = kCommandAngle, .frame = 120, .value = angle});
}

void AddLaserColourCommand(int index, int colour) {
    if (C_LaserObj* l = Slot(index)) l->commands.push_back({.kind = kCommandColour, .frame = 120, .colour = colour});
}
