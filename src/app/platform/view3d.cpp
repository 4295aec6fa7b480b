// The 3-D view settings, kept here for both backends.
#include <algorithm>

#include "model_geometry.h"

namespace plat {

namespace {

// Built on the first call, so the setters work however early they are called. The functions below
// share this one record.
View3D& View() {
    static View3D view;
    return view;
}

}  // namespace

const View3D& CurrentView3D() { return View(); }
// Overwrites the record in place with its initial values, so a reference taken earlier from
// CurrentView3D stays valid and sees the reset.
void ResetView3D() { View() = View3D{}; }

void SetCameraPositionAndTargetAndUp(Vec3f eye, Vec3f target, Vec3f up) {
    View().eye = eye;
    View().target = target;
    View().up = up;
}

void SetCameraNearFar(float nearZ, float farZ) {
    View().nearZ = nearZ;
    View().farZ = farZ;
}

void SetFogEnabled(bool on) { View().fogOn = on; }

void SetFogColor(int r, int g, int b) {
    const int channels[3] = {r, g, b};
    // Channels are bounded before scaling to 0..1: 300 is stored as 1.0, 51 as 0.2, -5 as 0.
    for (int i = 0; i < 3; ++i) View().fogColor[i] = static_cast<float>(std::clamp(channels[i], 0, 255)) / 255.0f;
}

void SetFogStartEnd(float start, float end) {
    View().fogStart = start;
    View().fogEnd = end;
}

void SetUseDepthBuffer(bool on) { View().depthTest = on; }
void SetWriteDepthBuffer(bool on) { View().depthWrite = on; }

void SetPointLight(Vec3f position, float range, float atten0, float atten1, float atten2) {
    View3D& v = View();
    v.lightPos = position;
    v.lightRange = range;
    v.atten[0] = atten0;
    v.atten[1] = atten1;
    v.atten[2] = atten2;
}

}  // namespace plat
