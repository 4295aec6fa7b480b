/*
 * Holds what game objects share: reset, setup, cell animation, sprite drawing and the state
 * digest. A slot is brought to life by SetupObject, which first runs the object's own Kill and so
 * ResetObjBase; derived classes add their own values afterwards. The digest takes fields in a
 * fixed order, so two runs can be compared only if both use the same order.
 */
#include "obj_base.h"

#include <cmath>

#include "app/image_table.h"
#include "app/platform/draw.h"
#include "app/platform/game_math.h"
#include "app/platform/image.h"
#include "object_helpers.h"
#include "state_hash.h"

void C_ObjProcess::HashState(StateHash& h) const { h.Add(layer); }

void C_ObjBase::HashState(StateHash& h) const {
    C_ObjProcess::HashState(h);
    h.Add(alive);
    // An anchor counts by what it shows and by whether it is the object's own.
    h.Add(anchorAlive == &alive);
    h.AddPointee(anchorAlive);
    h.Add(slotIndex);
    for (const double v : {x, y, vx, vy}) h.Add(v);
    // Addresses can differ between runs, so the digest takes whether the anchor is the object's
    // own and the value it points to.
    h.Add(anchorX == &x);
    h.Add(anchorY == &y);
    h.AddPointee(anchorX);
    h.AddPointee(anchorY);
    for (const double v : {speed, angle, aux1, aux2}) h.Add(v);
    for (const int v : {hitW, hitH, age, graceFrames, imageRow, blendParam, brightness, blendMode, color}) h.Add(v);
    h.Add(scale);
    for (const int v : {animCell, animCells, animCounter, animWait, hitFlag, baseColor}) h.Add(v);
}

void HashObjectRef(StateHash& h, const C_ObjBase* object) {
    // Marks presence first, so that no object differs from the one on layer 0 in slot 0.
    h.Add(object != nullptr);
    if (!object) return;
    h.Add(object->layer);
    h.Add(object->slotIndex);
}

void C_ObjBase::Stop() {
    vx = 0;
    vy = 0;
}

// A cell lasts animWait + 1 calls. With 3 cells and a wait of 1, the sixth call wraps to cell 0
// and returns true.
bool C_ObjBase::StepAnimation() {
    if (animCells == 0) return false;
    if (animWait > animCounter) {
        ++animCounter;
        return false;
    }
    ++animCell;
    animCounter = 0;
    if (animCell >= animCells) {
        animCell = 0;
        return true;
    }
    return false;
}

void ResetObjBase(C_ObjBase& o) {
    o.x = o.y = o.vx = o.vy = o.speed = o.angle = o.aux1 = o.aux2 = 0;
    o.alive = false;
    // The anchors must point back at this object, or a reused slot would go on following what its
    // last user was attached to.
    o.anchorAlive = &o.alive;
    o.anchorX = &o.x;
    o.anchorY = &o.y;
    o.slotIndex = o.hitW = o.hitH = o.age = o.graceFrames = o.imageRow = 0;
    o.blendParam = o.brightness = o.blendMode = o.color = 0;
    o.animCell = o.animCells = o.animCounter = o.hitFlag = 0;
    o.scale = 1.0;
    o.animWait = 1;
    o.baseColor = 2;
    o.layer = 0;
}

void SetupObject(C_ObjBase& o, int slotIndex, int imageRow, int color, int blendParam, int blendMode, double x,
                 double y, double angle, double speed, double scale) {
    // Kill is virtual, so fields of the derived class are cleared too; it must come before the
    // assignments below, which it would wipe out.
    o.Kill();
    o.x = x;
    o.y = y;
    o.alive = true;
    o.slotIndex = slotIndex;
    const gm::SineCosine u = SinCosDegrees(angle);
    // y grows downward: angle 90 at speed 2 moves the object 2 pixels down a frame.
    o.vx = u.cos * speed;
    o.vy = u.sin * speed;
    o.imageRow = imageRow;
    o.blendParam = blendParam;
    o.blendMode = blendMode;
    o.brightness = 255;
    o.color = o.baseColor = color;
    o.angle = angle;
    o.speed = speed;
    o.scale = scale;
    // A row the table does not have draws nothing (logged then) and never hits.
    const bool known = imageRow >= 0 && imageRow < kImageRows;
    // The cast drops the fraction: width 5 at scale 1.5 becomes 7. A height that falls below 1
    // becomes 0, which makes the area a circle.
    o.hitW = known ? static_cast<int>(imageTable[imageRow].hitW * scale) : 0;
    o.hitH = known ? static_cast<int>(imageTable[imageRow].hitH * scale) : 0;
}

// Leaves its brightness and blend mode in force, so whatever is drawn next has to set its own.
void DrawSprite(const C_ObjBase& o, double scaleFactor, double angleDegrees) {
    plat::SetBrightness(o.brightness, o.brightness, o.brightness);
    plat::SetBlendMode(o.blendMode, o.blendParam);
    const int handle = GetImageHandle(o.imageRow, o.animCell, o.color);
    // Whole-pixel positions: x = 10.7 is drawn at 10, while the object keeps its exact position
    // for movement.
    plat::DrawRotated(std::trunc(o.x), std::trunc(o.y), o.scale * scaleFactor, angleDegrees * kDegToRad, handle,
                      true);
}
