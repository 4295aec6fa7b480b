// The release gauge and the life bar of the enemy hit last.
#include <algorithm>

#include "app/fonts.h"
#include "app/platform/draw.h"
#include "app/platform/font.h"
#include "app/platform/image.h"
#include "app/system_images.h"
#include "hud.h"
#include "hud_parts.h"
#include "object_helpers.h"
#include "play_state.h"
#include "world_hooks.h"

namespace {

constexpr int kGaugeSegmentRow = 11;
constexpr int kHexagonRow = 15;
constexpr int kGaugePerSegment = 30;
constexpr int kLifePerLayer = 360;
constexpr int kLifeBarLayers = 21;
// The bar is 360 pixels wide, the same as kLifePerLayer, so one point of life is one pixel.
// Changing either number alone breaks the drawing of the front layer.
constexpr int kBarLeft = 220, kBarTop = 40, kBarRight = 580, kBarBottom = 45;

plat::Color ColorOf(Rgb c) { return plat::GetColor(c.r, c.g, c.b); }

}  // namespace

// A full gauge pulses darker on cycles 0 and 1 and brighter on 4 and 5.
Rgb GaugeSegmentColour(int segmentStart, int gauge, int attribute, int cycle) {
    // A segment lights up once it is wholly filled: the one starting at 60 is grey at gauge 89 and
    // coloured at 90.
    if (gauge < segmentStart + kGaugePerSegment) return {100, 100, 100};
    int level = 150;
    if (gauge >= kMaxReleaseGauge) {
        if (cycle == 0 || cycle == 1) level = 100;
        if (cycle == 4 || cycle == 5) level = 200;
    }
    return attribute == 1 ? Rgb{level, 0, level} : Rgb{0, level, level};
}

Rgb LifeBarColour(int layer) {
    static constexpr Rgb kColours[kLifeBarLayers] = {
        {32, 32, 32},   {255, 0, 0},     {255, 160, 0},   {255, 255, 0},  {115, 252, 54}, {1, 122, 13},
        {5, 199, 92},   {96, 242, 255},  {66, 106, 253},  {4, 28, 173},   {174, 36, 253}, {255, 6, 240},
        {109, 0, 153},  {255, 215, 0},   {184, 134, 11},  {47, 79, 79},   {255, 218, 185}, {80, 80, 80},
        {160, 160, 160}, {255, 255, 255}, {0, 0, 0}};
    // Entry 0 is the backdrop behind the last layer of life; the clamp keeps other layer numbers
    // inside the table.
    return kColours[std::clamp(layer, 0, kLifeBarLayers - 1)];
}

void DrawReleaseGauge() {
    const int segment = GetSystemImageHandle(kGaugeSegmentRow, 0);
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    // Gauge points double as degrees here, so the segment starting at 90 sits a quarter turn from
    // the first one.
    for (int i = 0; i < kMaxReleaseGauge; i += kGaugePerSegment) {
        const Rgb c = GaugeSegmentColour(i, releaseGauge, shownAttribute, hudCycle);
        plat::SetBrightness(c.r, c.g, c.b);
        plat::DrawRotatedXY(94, 110, 16, 32, 0.75, 0.75, (i + gaugeAngle) * kDegToRad, segment, true);
    }
    plat::SetBrightness(255, 255, 255);
    plat::DrawRotated(95, 110, 1.0, 0, GetSystemImageHandle(kHexagonRow, 0), true);
    const int powers = releaseGauge / kGaugePerSegment;
    // A two-digit number starts 6 pixels further left to stay centred; gauge 300 is the first to
    // show 10.
    plat::DrawFormatText(powers >= 10 ? 83 : 89, 100, plat::GetColor(255, 255, 255), fonts[kFont18].handle, "%d",
                         powers);
    gaugeAngle += 0.5;
    // The angle moves half a degree per draw; 360 is still used, and the step after it returns to
    // 0.
    if (gaugeAngle > 360) gaugeAngle = 0;
}

// Each 360 life is one layer: the layer below fills the bar, the top layer
// grows from its left end.
void DrawLifeBar() {
    if (!lastHitEnemy) return;
    const int life = CallHook(worldHooks.targetLife, *lastHitEnemy);
    // A living enemy sets the bar back to full opacity at each draw. Its last living draw leaves
    // 252, so after its death the bar is drawn 84 more times, 3 fainter each time.
    if (lastHitEnemy->alive && life > 0)
        lifeBarAlpha = 255;
    else if (lifeBarAlpha <= 0)
        return;
    plat::SetBlendMode(plat::kBlendAlpha, lifeBarAlpha);
    if (life <= 0) {
        plat::DrawBox(kBarLeft, kBarTop, kBarRight, kBarBottom, ColorOf(LifeBarColour(0)), true);
    } else {
        // Life 800 gives layer 2 and a front of 80 pixels in colour 3 over a full bar in colour 2.
        // The cap at 19 leaves a valid colour for layer + 1.
        const int layer = std::min(life / kLifePerLayer, kLifeBarLayers - 2);
        // From 7200 life on, the layer is capped and the front stays full instead of showing a
        // remainder.
        const int front = life / kLifePerLayer > layer ? kLifePerLayer : life % kLifePerLayer;
        plat::DrawBox(kBarLeft, kBarTop, kBarRight, kBarBottom, ColorOf(LifeBarColour(layer)), true);
        plat::DrawBox(kBarLeft, kBarTop, kBarLeft + front, kBarBottom, ColorOf(LifeBarColour(layer + 1)), true);
    }
    lifeBarAlpha -= 3;
}
