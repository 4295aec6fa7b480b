#include <cmath>

#include "app/flicker.h"
#include "app/image_table.h"
#include "app/platform/draw.h"
#include "app/platform/game_math.h"
#include "app/platform/image.h"
#include "laser_routines.h"
#include "world/object_helpers.h"

namespace {

constexpr double kWarningLength = 1000;
constexpr double kCellCentre = 32;

}  // namespace

void DrawLaserSprite(C_LaserObj& l) { DrawSprite(l, flickerFactor, l.angle); }

// Stretched along the beam; its width follows the scale.
void DrawSegment(C_LaserObj& s) {
    plat::SetBrightness(s.brightness, s.brightness, s.brightness);
    plat::SetBlendMode(plat::kBlendAdd, s.blendParam);
    plat::DrawRotatedXY(s.x, s.y, kCellCentre, kCellCentre, 1.5 * flickerFactor, s.scale * flickerFactor,
                        s.angle * kDegToRad, GetImageHandle(kLaserRow, s.animCell, s.color), true);
}

// The warning line fades out over the warning; the emitter sprite stays.
void DrawHead(C_LaserObj& h) {
    // Set first, or the line would take whatever brightness was drawn before it.
    plat::SetBrightness(h.brightness, h.brightness, h.brightness);
    if (h.age <= h.warnFrames && h.warnFrames > 0) {
        const int alpha = (h.warnFrames - h.age) * (255 / h.warnFrames);
        const gm::SineCosine along = SinCosDegrees(h.angle);
        plat::SetBlendMode(plat::kBlendAlpha, alpha);
        const plat::Color colour = h.baseColor == 0 ? plat::GetColor(255, 255, 255) : plat::GetColor(0, 0, 0);
        plat::DrawLine(static_cast<int>(h.x), static_cast<int>(h.y),
                       static_cast<int>(h.x + along.cos * kWarningLength),
                       static_cast<int>(h.y + along.sin * kWarningLength), colour,
                       static_cast<int>(20 * h.scale));
    }
    plat::SetBlendMode(h.blendMode, h.blendParam);
    plat::DrawRotated(std::trunc(h.x), std::trunc(h.y), h.scale * flickerFactor + 0.5, h.angle * kDegToRad,
                      GetImageHandle(h.imageRow, h.animCell, h.color), true);
}
