// Models run through the whole geometry path; the draw log keeps what reached the screen.
#include "app/platform/model_geometry.h"
#include "headless_state.h"

namespace plat {

namespace headless {

namespace {

std::vector<ScreenTriangle>& Geometry() {
    static std::vector<ScreenTriangle> triangles;
    return triangles;
}

}  // namespace

const std::vector<ScreenTriangle>& LastModelGeometry() { return Geometry(); }

}  // namespace headless

void DrawModel(int handle) {
    if (headless::Headless().quiet) return;
    std::vector<ScreenTriangle>& triangles = headless::Geometry();
    BuildModelGeometry(handle, triangles);
    if (triangles.empty()) return;
    headless::DrawCall call;
    call.op = "model";
    call.handle = handle;
    call.triangles = static_cast<int>(triangles.size());
    headless::Record(std::move(call));
}

}  // namespace plat
