/*
 * Keeps the camera, fog and light in one global record and sends them to the renderer in groups. A
 * setter writes the record first, then sends the group it belongs to. A camera move stores a step
 * per frame and a frame count, which UpdateCamera3D plays out one step per call. Since the record
 * holds the current values, ApplyCamera3D can rebuild the renderer's state from it without any
 * caller's help.
 */
#include "camera3d.h"

#include "app/platform/render3d.h"
#include "world/state_hash.h"

Camera3DState Camera3D;

namespace {

plat::Vec3f Point(const C_CamData& p) { return {p.x, p.y, p.z}; }

// The platform takes the three points in one call, so a change to one of them sends all three.
void ApplyCamera() {
    plat::SetCameraPositionAndTargetAndUp(Point(Camera3D.eye), Point(Camera3D.target), Point(Camera3D.up));
}

void ApplyNearFar() { plat::SetCameraNearFar(Camera3D.near, Camera3D.far); }
void ApplyFogOn() { plat::SetFogEnabled(Camera3D.fogOn); }
void ApplyFogStartEnd() { plat::SetFogStartEnd(Camera3D.fogStart, Camera3D.fogEnd); }

void ApplyFogColour() {
    const float* c = Camera3D.fogColour;
    plat::SetFogColor(static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2]));
}

void ApplyLight() {
    const C_CamData& a = Camera3D.lightAtten;
    const float* p = Camera3D.lightPos;
    plat::SetPointLight({p[0], p[1], p[2]}, Camera3D.lightRange, a.x, a.y, a.z);
}

// Leaves framesLeft and the step untouched. A glide from 0 to 100 over 10 frames that is placed
// back at 0 after five steps therefore ends at 50.
void Place(C_CamData& point, float x, float y, float z) {
    point.x = x;
    point.y = y;
    point.z = z;
}

// The step is measured from where the point is now, so a new glide takes over smoothly from a
// running one. n is the divisor and must be at least 1. Going from 100 to 200 in 150 frames gives
// about 0.667 per frame; rounding in the sum can leave the end a hair off the goal.
void Glide(C_CamData& point, float x, float y, float z, int n) {
    const float frames = static_cast<float>(n);
    point.dx = (x - point.x) / frames;
    point.dy = (y - point.y) / frames;
    point.dz = (z - point.z) / frames;
    point.framesLeft = n;
}

}  // namespace

void C_CamData::Reset() {
    x = y = z = 0;
    framesLeft = 0;
    dx = dy = dz = 0;
}

void C_CamData::Step() {
    // dx, dy and dz keep their values after the last step, so the count alone ends the move.
    if (framesLeft <= 0) return;
    x += dx;
    y += dy;
    z += dz;
    --framesLeft;
}

void HashCamera3D(StateHash& h) {
    const Camera3DState& c = Camera3D;
    for (const C_CamData* p : {&c.eye, &c.target, &c.up, &c.lightAtten}) {
        // The steps and the count go in too, so two cameras at the same place but moving
        // differently give different input to the digest.
        for (const float v : {p->x, p->y, p->z, p->dx, p->dy, p->dz}) h.Add(v);
        h.Add(p->framesLeft);
    }
    for (const float v : {c.near, c.far, c.fogStart, c.fogEnd, c.lightRange}) h.Add(v);
    h.Add(c.fogOn);
    h.Add(c.fogColour);
    h.Add(c.lightPos);
}

// Near and far, fog and depth settings are sent at once, but the camera points and light are
// merely stored. Eye and target both lie at the origin here, which gives no viewing direction, so
// the points have to be set before the next camera update.
void ResetCamera3D() {
    plat::SetUseDepthBuffer(true);
    plat::SetWriteDepthBuffer(true);
    Camera3D.eye.Reset();
    Camera3D.target.Reset();
    Camera3D.up.Reset();
    Camera3D.lightAtten.Reset();
    Camera3D.near = 100;
    Camera3D.far = 2500;
    ApplyNearFar();
    Camera3D.fogOn = true;
    ApplyFogOn();
    Camera3D.fogColour[0] = Camera3D.fogColour[1] = Camera3D.fogColour[2] = 0;
    ApplyFogColour();
    Camera3D.fogStart = 1000;
    Camera3D.fogEnd = 1500;
    ApplyFogStartEnd();
    Camera3D.lightPos[0] = Camera3D.lightPos[1] = Camera3D.lightPos[2] = 0;
    Camera3D.lightRange = 0;
}

void ApplyCamera3D() {
    plat::SetUseDepthBuffer(true);
    plat::SetWriteDepthBuffer(true);
    ApplyNearFar();
    ApplyCamera();
    ApplyFogOn();
    ApplyFogStartEnd();
    ApplyFogColour();
    ApplyLight();
}

void UpdateCamera3D() {
    if (Camera3D.eye.framesLeft != 0) Camera3D.eye.Step();
    if (Camera3D.target.framesLeft != 0) Camera3D.target.Step();
    if (Camera3D.up.framesLeft != 0) Camera3D.up.Step();
    // Sent on every update, moving or not. The light is sent just while its factors glide, because
    // its setters send it themselves.
    ApplyCamera();
    if (Camera3D.lightAtten.framesLeft != 0) {
        Camera3D.lightAtten.Step();
        ApplyLight();
    }
}

void SetCameraEye(float x, float y, float z) {
    Place(Camera3D.eye, x, y, z);
    ApplyCamera();
}

void SetCameraTarget(float x, float y, float z) {
    Place(Camera3D.target, x, y, z);
    ApplyCamera();
}

void SetCameraUp(float x, float y, float z) {
    Place(Camera3D.up, x, y, z);
    ApplyCamera();
}

// Nothing reaches the renderer here; the first step comes with the next UpdateCamera3D.
void MoveCameraEye(float x, float y, float z, int n) { Glide(Camera3D.eye, x, y, z, n); }
void MoveCameraTarget(float x, float y, float z, int n) { Glide(Camera3D.target, x, y, z, n); }
void MoveCameraUp(float x, float y, float z, int n) { Glide(Camera3D.up, x, y, z, n); }

void SetLightRange(float range) {
    Camera3D.lightRange = range;
    ApplyLight();
}

void SetLightAttenuation(float a0, float a1, float a2) {
    Place(Camera3D.lightAtten, a0, a1, a2);
    ApplyLight();
}

void MoveLightAttenuation(float a0, float a1, float a2, int n) {
    Glide(Camera3D.lightAtten, a0, a1, a2, n);
    ApplyLight();
}

void SetLightPosition(float x, float y, float z) {
    Camera3D.lightPos[0] = x;
    Camera3D.lightPos[1] = y;
    Camera3D.lightPos[2] = z;
    ApplyLight();
}

void SetCameraNearFar(float near, float far) {
    Camera3D.near = near;
    Camera3D.far = far;
    ApplyNearFar();
}

void SetFogOn(bool on) {
    Camera3D.fogOn = on;
    ApplyFogOn();
}

void SetFogColour(float r, float g, float b) {
    Camera3D.fogColour[0] = r;
    Camera3D.fogColour[1] = g;
    Camera3D.fogColour[2] = b;
    ApplyFogColour();
}

void SetFogStartEnd(float start, float end) {
    Camera3D.fogStart = start;
    Camera3D.fogEnd = end;
    ApplyFogStartEnd();
}
