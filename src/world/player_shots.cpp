/*
 * Runs the player's pooled shots: straight volley shots, homing release shots and the fading
 * trails these leave. A spawn function takes a free slot, registers it as a process and assigns
 * the move and draw routines, which Update and Draw then call. Each update tests for hits before
 * moving, and a hit ends the shot or starts its flash. Trails come from the same pool as the
 * shots, so a full pool drops either.
 */
#include "player_shots.h"

#include <algorithm>

#include "app/image_table.h"
#include "app/platform/draw.h"
#include "app/platform/game_math.h"
#include "app/platform/image.h"
#include "app/platform/log.h"
#include "object_helpers.h"
#include "pools.h"
#include "process_list.h"
#include "state_hash.h"
#include "world_hooks.h"

namespace {

constexpr int kShotRow = 1;
constexpr int kReleaseShotRow = 2;
constexpr int kMarkerRow = 22;
constexpr int kReleaseGrace = 60;  // frames a release shot may fly off the field
constexpr int kMaxTurn = 25;       // degrees per frame, reached at age 25
constexpr int kTrailAgeLimit = 9999;

void MoveStraight(C_PShotObj& s) {
    s.x += s.vx;
    s.y += s.vy;
    if (IsOutsideField(s, 1)) s.alive = false;
}

void MoveHoming(C_PShotObj& s) {
    // Steering is skipped in the frame of a hit, so Update can step back along the velocity the
    // shot arrived with.
    if (s.target && !s.hitFlag) {
        if (CallHook(worldHooks.targetLife, *s.target) <= 0) {
            // The target died in flight: the nearest other one, turning slowly again.
            s.target = CallHook(worldHooks.nearestTarget, s);
            // Age is also the turn limit and the grace clock, so both start over.
            s.age = 0;
        } else if (s.age > s.graceFrames) {
            AimAt(s, s.target->x, s.target->y);
        } else {
            // At age 10 the shot turns at most 10 degrees, at age 40 at most 25. Past the grace
            // frames it aims directly instead, which ends any circling around the target.
            TurnToward(s, s.target->x, s.target->y, std::min(s.age, kMaxTurn));
        }
    }
    s.x += s.vx;
    s.y += s.vy;
    s.angle = gm::Atan2(s.vy, s.vx) * kRadToDeg;
    // Shots with blendParam 0, such as point-blank ones, leave no trail.
    if (s.age <= kTrailAgeLimit && s.blendParam != 0)
        playerShotPool.SpawnShotTrail(s.baseColor, s.x, s.y, s.angle, s.scale, s.imageRow);
    if (IsOutsideField(s, 2) && s.age > s.graceFrames) s.alive = false;
}

void MoveFade(C_PShotObj& s) {
    // From 255, the eleventh step brings this below zero and ends the trail.
    if (s.age > s.graceFrames) s.blendParam -= 25;
    if (s.blendParam <= 0 || IsOutsideField(s, 0)) s.alive = false;
}

void DrawWithMarker(C_PShotObj& s) {
    DrawSprite(s, 1.0, s.angle);
    if (!s.target) return;
    if (s.baseColor == 0)
        plat::SetBrightness(100, 255, 255);
    else
        plat::SetBrightness(255, 100, 255);
    plat::DrawRotated(s.target->x, s.target->y, 1.0, s.age * 5 * kDegToRad, GetImageHandle(kMarkerRow, 0, 0), true);
    // Brightness is a global drawing state; without this the tint would carry over to later
    // sprites.
    plat::SetBrightness(255, 255, 255);
}

// Thins as it fades.
void DrawStretched(C_PShotObj& s) {
    plat::SetBrightness(s.brightness, s.brightness, s.brightness);
    plat::SetBlendMode(s.blendMode, s.blendParam);
    plat::DrawRotatedXY(s.x, s.y, 64, 16, s.scale, s.blendParam / 255.0 * 1.5, s.angle * kDegToRad,
                        GetImageHandle(s.imageRow, s.animCell, s.color), true);
}

// Overrides the defaults of a freshly spawned shot. The target is only referenced, and null is
// allowed: the shot then flies straight on.
void MakeReleaseShot(C_PShotObj& shot, C_ObjBase* target) {
    shot.damage = 10;
    shot.graceFrames = kReleaseGrace;
    shot.target = target;
    shot.moveRoutine = MoveHoming;
    shot.drawRoutine = DrawWithMarker;
}

}  // namespace

void C_PShotObj::Kill() {
    ResetObjBase(*this);
    damage = 0;
    target = nullptr;
    fading = false;
    moveRoutine = nullptr;
    drawRoutine = nullptr;
}

void C_PShotObj::HashState(StateHash& h) const {
    C_ObjBase::HashState(h);
    h.Add(damage);
    HashObjectRef(h, target);
    h.Add(fading);
    h.AddSet(moveRoutine);
    h.AddSet(drawRoutine);
}

bool C_PShotObj::Update() {
    // Trails have width 0 and flashing shots are already spent, so neither can do damage.
    if (hitW >= 1 && !fading) HitEnemies();
    if (moveRoutine) moveRoutine(*this);
    if (hitFlag) {
        hitFlag = 0;
        fading = true;
        blendMode = plat::kBlendAdd;
        layer = kFadingShotLayer;
        // The move has already been applied, so this leaves the shot half a step behind where it
        // was tested: at speed 30, 30 forward and 45 back. It must precede Stop, as it needs the
        // velocity.
        x -= 1.5 * vx;
        y -= 1.5 * vy;
        Stop();
        if (IsReleaseShot()) alive = false;
    }
    if (fading) {
        // From 255, nine steps of 30 reach -15, and the tenth update removes the shot.
        if (blendParam <= 0) {
            ++age;
            alive = false;
            return false;
        }
        // A volley shot's hit flash: 9 frames, growing.
        blendParam -= 30;
        scale += 0.15;
    }
    ++age;
    return alive;
}

void C_PShotObj::Draw() {
    if (drawRoutine) drawRoutine(*this);
}

// A shot with a target hits nothing else.
void C_PShotObj::HitEnemies() {
    const int kind = IsReleaseShot() ? 1 : 0;
    // Enemies and bosses are both tested, so one shot can damage both in the same frame. A release
    // shot that has lost its target also comes here.
    if (!target) {
        if (CallHook(worldHooks.testEnemies, *this, damage, kind)) hitFlag = 1;
        if (CallHook(worldHooks.testBosses, *this, damage, kind)) hitFlag = 1;
    } else if (target->hitW != 0 && HitTest(target->x, target->y, target->Hit(), x, y, Hit())) {
        CallHook(worldHooks.damageTarget, *target, damage, baseColor, kind);
        hitFlag = 1;
    }
}

// Returns null when no slot is free. The caller must still set damage and both routines, since
// Update and Draw skip a null one.
C_PShotObj* C_PShot::SpawnPShot(int imageRow, int blendMode, double x, double y, double angle, double speed,
                                double scale, int attribute) {
    const int slot = FindFreeSlot();
    if (slot == -1) return nullptr;
    C_PShotObj& shot = slots[slot];
    SetupObject(shot, slot, imageRow, attribute, 255, blendMode, x, y, angle, speed, scale);
    shot.layer = kPlayerShotLayer;
    RegisterProcess(&shot);
    return &shot;
}

int C_PShot::SpawnPlayerShot(double x, double y, double angle, int attribute) {
    C_PShotObj* shot = SpawnPShot(kShotRow, plat::kBlendAlpha, x, y, angle, 30, 1.0, attribute);
    if (!shot) return -1;
    shot->damage = 1;
    shot->moveRoutine = MoveStraight;
    shot->drawRoutine = DrawWithMarker;
    return shot->slotIndex;
}

int C_PShot::SpawnHomingShot(int attribute, double angle, C_ObjBase* target) {
    C_PShotObj* shot =
        SpawnPShot(kReleaseShotRow, plat::kBlendAdd, *playerPos.x, *playerPos.y, angle, 20, 0.75, attribute);
    if (!shot) return -1;
    MakeReleaseShot(*shot, target);
    return shot->slotIndex;
}

int C_PShot::SpawnPointBlankShot(int attribute, C_ObjBase* target) {
    // The target's position is read below, so unlike a homing shot this one cannot do without a
    // target.
    if (!target) {
        plat::Log("point-blank shot without a target dropped");
        return -1;
    }
    C_PShotObj* shot = SpawnPShot(kReleaseShotRow, plat::kBlendAdd, target->x, target->y, 0, 20, 0.75, attribute);
    if (!shot) return -1;
    shot->Stop();
    // Invisible, and it keeps MoveHoming from spawning a trail.
    shot->blendParam = 0;
    MakeReleaseShot(*shot, target);
    return shot->slotIndex;
}

int C_PShot::SpawnShotTrail(int attribute, double x, double y, double angle, double scale, int imageRow) {
    C_PShotObj* shot = SpawnPShot(imageRow, plat::kBlendAdd, x, y, angle, 0, scale, attribute);
    if (!shot) return -1;
    // Update skips the hit test below width 1.
    shot->hitW = 0;  // never hits
    shot->graceFrames = 0;
    shot->moveRoutine = MoveFade;
    shot->drawRoutine = DrawStretched;
    return shot->slotIndex;
}
