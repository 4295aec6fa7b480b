/*
 * Runs each laser piece frame by frame: Update calls the piece's move routine, settles a hit
 * recorded in hitFlag, then steps the animation, the fade and the age. How a piece moves and looks
 * lives entirely in its moveRoutine and drawRoutine; with both null, as Kill leaves them, it only
 * ages and animates. The pool is shared by everything that spawns, tests or fades lasers.
 */
#include "lasers.h"

#include "app/platform/random.h"
#include "world/effects.h"
#include "world/object_helpers.h"
#include "world/scoring.h"
#include "world/state_hash.h"

C_Laser laserPool;

namespace {

constexpr int kSparkFrames = 30;
constexpr int kFadeStep = 5;

// Speed first, then the direction: replays depend on the order.
void Spark(const C_LaserObj& l) {
    const double speed = RandomRange(3 * l.scale, 10 * l.scale);
    const double angle = l.angle + 150 + plat::Random(60);
    SpawnLaserSpark(l.x, l.y, angle, speed, 0.5 * l.scale, l.baseColor, kSparkFrames);
}

}  // namespace

void C_LaserObj::HashState(StateHash& h) const {
    C_ObjBase::HashState(h);
    h.AddPointee(angleSource);
    h.Add(baseScale);
    for (const int v : {fadeSpeed, trailInterval, gaugeValue, warnFrames, headIndex, hitMarker, segmentsPerFrame, emitMode})
        h.Add(v);
    for (const bool v : {absorbable, warnEffect, warnSound, fading, noGauge, persistent}) h.Add(v);
    HashCommands(h, commands);
    HashObjectRef(h, head);
    h.AddSet(moveRoutine);
    h.AddSet(drawRoutine);
}

bool C_LaserObj::Update() {
    if (moveRoutine) moveRoutine(*this);
    // The spark appears for an erased piece too, but only one with a gauge value and without
    // noGauge scores. A persistent piece survives, and clearing hitFlag stops the same hit from
    // counting again next frame.
    if (hitFlag) {
        Spark(*this);
        if (gaugeValue != 0 && !noGauge) ScoreAbsorbedLaser(gaugeValue);
        hitFlag = 0;
        if (!persistent) alive = false;
    }
    StepAnimation();
    if (fading) {
        // From 255 the piece lasts 51 more updates, since 51 * 5 = 255.
        blendParam -= kFadeStep;
        if (blendParam <= 0) alive = false;
    }
    ++age;
    return alive;
}

void C_LaserObj::Draw() {
    if (drawRoutine) drawRoutine(*this);
}

void C_LaserObj::Kill() {
    ResetObjBase(*this);
    anchorAlive = nullptr;
    commands.clear();
    angleSource = nullptr;
    AngleOffset() = 0;
    trailInterval = 0;
    baseScale = 0;
    gaugeValue = warnFrames = emitMode = hitMarker = 0;
    head = nullptr;
    fadeSpeed = 10;
    absorbable = fading = noGauge = persistent = warnEffect = warnSound = false;
    segmentsPerFrame = 1;
    headIndex = -1;
    moveRoutine = nullptr;
    drawRoutine = nullptr;
}

void FadeAllLasers() {
    for (C_LaserObj& l : laserPool.slots)
        if (l.alive) l.fading = true;
}

void RunLaserCommands(C_LaserObj& l) { RunDueCommands(l, l.commands, nullptr); }
