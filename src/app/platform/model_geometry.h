#pragma once
// Models become screen triangles on the CPU, the same for both backends:
// model transform, look-at camera, perspective, per-vertex point light and
// fog, clipping at the near and far planes, back-to-front order.
#include <vector>

#include "render3d.h"

namespace plat {

// Where the 3-D view projects to: the centre of the 800 × 600 screen, 60°
// from the top to the bottom edge.
constexpr float kViewCentreX = 400, kViewCentreY = 300;
constexpr float kFocalLength = 519.6152f;  // 300 / tan 30°

struct View3D {
    Vec3f eye, target{0, 0, 1}, up{0, 1, 0};
    float nearZ = 10, farZ = 10000;
    bool fogOn = false;
    float fogColor[3] = {};  // 0..1
    float fogStart = 0, fogEnd = 10000;
    bool depthTest = true, depthWrite = true;
    Vec3f lightPos;
    float lightRange = 0;
    float atten[3] = {1, 0, 0};
};

const View3D& CurrentView3D();
// Back to the state before any setting (the backends' Init and the headless Reset).
void ResetView3D();

struct ScreenVertex {
    float x = 0, y = 0;
    float r = 0, g = 0, b = 0, a = 0;  // lit and fogged colour, 0..1, straight alpha
    float u = 0, v = 0;
};

struct ScreenTriangle {
    ScreenVertex corner[3];
    int material = -1;  // into the model's materials
};

// Where a world point lands on screen and how far ahead of the eye it is;
// false behind the near plane, beyond the far plane or without a view.
bool ProjectPoint(Vec3f world, float* x, float* y, float* depth);

// The triangles of a model handle in drawing order, replacing `out`'s
// content. Empty for an unknown handle, a transparent model or a camera whose
// eye, target and up do not make a view.
void BuildModelGeometry(int handle, std::vector<ScreenTriangle>& out);

}  // namespace plat
