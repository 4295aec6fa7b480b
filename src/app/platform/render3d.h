#pragma once
// The 3-D view: one look-at camera, a perspective projection onto the whole
// screen, linear fog and one point light, shared by every model drawn.
namespace plat {

struct Vec3f {
    float x = 0, y = 0, z = 0;
};

// Left-handed like the model files: seen from `eye` towards `target`, x runs
// to the right and `up` points up the screen.
void SetCameraPositionAndTargetAndUp(Vec3f eye, Vec3f target, Vec3f up);
void SetCameraNearFar(float nearZ, float farZ);

void SetFogEnabled(bool on);
void SetFogColor(int r, int g, int b);  // each 0..255
void SetFogStartEnd(float start, float end);

// Without a depth test later triangles cover earlier ones; with it every model
// is drawn farthest triangle first. Depth writing is kept for callers that set it.
void SetUseDepthBuffer(bool on);
void SetWriteDepthBuffer(bool on);

// Lights what lies within `range` of `position`, weakened with the distance d
// by 1 / (atten0 + atten1·d + atten2·d²).
void SetPointLight(Vec3f position, float range, float atten0, float atten1, float atten2);

// Draws a model handle (see model.h) with its position, rotation and opacity.
void DrawModel(int handle);

// A picture facing the camera at `position`, `size` world units wide, with
// the point (cx, cy) of it (0..1 of its width and height) on the position,
// turned by `angle` radians on screen; current blend mode and brightness.
// Nothing is drawn outside the near and far planes.
void DrawBillboard3D(Vec3f position, float cx, float cy, float size, float angle, int handle, bool transparent);

}  // namespace plat
