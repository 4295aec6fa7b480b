// The rotating cherry-blossom background of the menus: twelve spokes of
// petals drawn inverted over white, then the logos in the corners.
#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/system_images.h"
#include "menu_system.h"

double backgroundRotation = 0.0;

namespace {

struct Petal {
    int row;        // system picture row
    double cx, cy;  // point of the picture placed on the centre
    double angleSign, angleOffset;  // angle = d + sign * R + offset
};

// Rows 5..9 hold BackObj1..BackObj5.
constexpr Petal kPetals[12] = {
    {5, -50, 16, -1, 0},  {9, -100, 8, 1, 15},  {6, -100, 8, 1, 0},   {7, -170, 32, -1, -15},
    {7, -230, 32, -1, -8}, {7, -230, 32, -1, 8}, {9, -300, 8, 1, 15},  {6, -300, 8, 1, 20},
    {6, -300, 8, 1, 25},  {6, -300, 8, 1, 30},  {6, -300, 8, 1, 35},  {6, -300, 8, 1, 40},
};

constexpr double kDegreesToRadians = 3.1415 / 180;

}  // namespace

void C_MenuSystem::ComposeBackground() {
    EasePositionAndScale();
    EaseAlpha();

    // One surface for the whole run instead of one per frame: same picture.
    if (backgroundSurface_ < 0) backgroundSurface_ = plat::MakeSurface(800, 600, true);
    plat::SetDrawTarget(backgroundSurface_);
    plat::SetBlendMode(plat::kBlendNone, 255);
    plat::DrawBox(0, 0, 800, 600, plat::GetColor(255, 255, 255), true);

    plat::SetBrightness(255, 255, 255);
    plat::SetBlendMode(plat::kBlendInvertDest, 255);
    int handles[12];
    for (int i = 0; i < 12; ++i) handles[i] = GetSystemImageHandle(kPetals[i].row, 0);
    for (int d = 0; d < 360; d += 30) {
        for (int i = 0; i < 12; ++i) {
            const Petal& petal = kPetals[i];
            const double degrees = d + petal.angleSign * backgroundRotation + petal.angleOffset;
            plat::DrawRotatedAbout(posX, posY, petal.cx, petal.cy, scale, degrees * kDegreesToRadians,
                                   handles[i], true);
        }
    }
    if (backgroundRotation < 360)
        backgroundRotation += 0.1;
    else
        backgroundRotation = 0;

    plat::SetBrightness(255, 255, 255);
    plat::SetBlendMode(plat::kBlendAlpha, alpha);
    const int n = static_cast<int>(scale * scale);
    plat::DrawRotated(posX - 334 * n, posY - 282 * n, 1.0, 0, GetSystemImageHandle(1, 0), true);
    plat::DrawRotated(posX + 334 * n, posY + 282 * n, 1.0, 0, GetSystemImageHandle(2, 0), true);
    plat::DrawRotated(posX + 354 * n, posY - 292 * n, 1.0, 0, GetSystemImageHandle(3, 0), true);

    plat::SetDrawTarget(plat::kBackBuffer);
    plat::SetBlendMode(plat::kBlendAlpha, alpha);
    plat::DrawRotated(posX, posY, scale, 0, backgroundSurface_, true);
}
