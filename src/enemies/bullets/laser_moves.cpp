#include "app/platform/game_math.h"
#include "app/sound.h"
#include "laser_routines.h"
#include "world/effects.h"
#include "world/object_helpers.h"

namespace {

constexpr int kCentre = 400;
constexpr int kWarningEndSound = 4;
constexpr int kShrinkFrames = 10;
constexpr int kTurnLimit = 5;  // degrees per frame of a homing head
constexpr int kFadedTrailAlpha = 80;

void Emit(C_LaserObj& h) {
    if (h.emitMode == kFlyingSegments)
        SpawnFlyingSegment(h);
    else
        for (int i = 1; i <= h.segmentsPerFrame; ++i) SpawnStaticSegment(h, i);
}

// Warning, then a segment burst every frame until the lifetime ends.
void RunHead(C_LaserObj& h) {
    RunLaserCommands(h);
    if (h.age >= h.warnFrames) {
        if (h.age == h.warnFrames) {
            if (h.warnSound) PlayEffect(kCentre, kWarningEndSound);
            SpawnReleaseFlash(10, h.x, h.y, 0.3);
        }
        if (h.age >= h.graceFrames || h.fading) {
            h.fading = true;
        } else {
            Emit(h);
            if (h.graceFrames - kShrinkFrames < h.age && h.scale > 0) h.scale -= h.baseScale / kShrinkFrames;
        }
    } else if (h.age == 0 && h.warnEffect) {
        SpawnSwirlAt(h.warnFrames, &h.x, 1, h.angle, h.color, &h.y);
    }
    if (h.anchorAlive && !*h.anchorAlive) h.fading = true;
    h.angle = h.angleSource ? *h.angleSource + h.AngleOffset() : h.angle + h.AngleOffset();
}

void SteerAlongAngle(C_LaserObj& l) { SetHeading(l); }

// The part both curvy heads share once they have been steered.
void FlyCurvy(C_LaserObj& h) {
    if (h.age % h.trailInterval == 0) SpawnTrailSegment(h);
    h.x += h.vx;
    h.y += h.vy;
    if (h.hitFlag) h.hitMarker = kHitMarker;
    if (IsOutsideField(h, 1) && h.graceFrames < h.warnFrames + h.age) h.fading = true;
}

}  // namespace

void MoveHead(C_LaserObj& h) {
    h.x += h.vx;
    h.y += h.vy;
    RunHead(h);
}

void MoveAttachedHead(C_LaserObj& h) {
    h.x = *h.anchorX + h.vx;
    h.y = *h.anchorY + h.vy;
    RunHead(h);
}

void MoveFlyingSegment(C_LaserObj& s) {
    s.x += s.vx;
    s.y += s.vy;
    if (IsOutsideField(s, 2) && s.age > s.graceFrames) s.alive = false;
}

// Number `age` in the line from the head; with the age step of the update it
// moves out by the whole burst, leaving room for the next one.
void MoveStaticSegment(C_LaserObj& s) {
    const gm::SineCosine along = SinCosDegrees(*s.angleSource);
    s.x = *s.anchorX + along.cos * kSegmentSpacing * s.age;
    s.y = *s.anchorY + along.sin * kSegmentSpacing * s.age;
    s.angle = *s.angleSource;
    if (IsOutsideField(s, 2) && s.age > s.graceFrames) s.alive = false;
    s.age += s.segmentsPerFrame - 1;
}

void MoveHomingCurvy(C_LaserObj& h) {
    RunLaserCommands(h);
    h.speed += h.aux1;
    SteerAlongAngle(h);
    if (h.age <= h.graceFrames) TurnToward(h, *playerPos.x, *playerPos.y, kTurnLimit);
    FlyCurvy(h);
}

void MoveFreeCurvy(C_LaserObj& h) {
    RunLaserCommands(h);
    if (h.aux2 != 0) {
        h.angle += h.aux2;
        SteerAlongAngle(h);
    }
    FlyCurvy(h);
}

// Stays where it was dropped and fades once its lifetime is over; goes at
// once when its head was hit.
void MoveTrail(C_LaserObj& s) {
    if (s.age >= s.graceFrames) s.blendParam -= s.fadeSpeed;
    if (s.blendParam <= kFadedTrailAlpha) s.hitW = s.hitH = 0;
    if (s.headIndex >= 0 && laserPool.slots[s.headIndex].hitMarker == kHitMarker) s.hitFlag += 1;
    if (IsOutsideField(s, 1) && s.age > s.graceFrames) s.alive = false;
    // Faded out it would hold its slot for ever.
    if (s.blendParam <= 0) s.alive = false;
}
