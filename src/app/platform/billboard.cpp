// Billboards are pictures drawn at the projected point, through whichever
// backend draws pictures.
#include "image.h"
#include "model_geometry.h"

namespace plat {

void DrawBillboard3D(Vec3f position, float cx, float cy, float size, float angle, int handle, bool transparent) {
    float x, y, depth;
    int width, height;
    if (!ProjectPoint(position, &x, &y, &depth) || !GetImageSize(handle, &width, &height) || width <= 0) return;
    const double scale = static_cast<double>(size) * kFocalLength / depth / width;
    DrawRotatedAbout(x, y, cx * width, cy * height, scale, angle, handle, transparent);
}

}  // namespace plat
