// The player's picture: body, option ghosts and the ten-image barrier, and
// their cross-fade while the attribute switches.
#include "app/image_table.h"
#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "object_helpers.h"
#include "player.h"

namespace {

constexpr int kSwitchPattern = 3;  // the six switching cells
constexpr int kGhostOffset = 50;

// Cell of the switching pattern by switch timer, [to black][facing backward][timer].
constexpr int kSwitchCells[2][2][kSwitchFrames + 1] = {
    {{1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5}, {4, 4, 4, 4, 5, 5, 5, 0, 0, 0, 1, 1, 1, 2, 2, 2}},
    {{5, 5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1}, {2, 2, 2, 2, 1, 1, 1, 0, 0, 0, 5, 5, 5, 4, 4, 4}},
};

// Sets the blend mode on each call, so no picture inherits the one drawn before it. The angle
// comes in degrees.
void DrawAt(int handle, double x, double y, double scale, double angleDegrees, int blendMode, int alpha) {
    plat::SetBlendMode(blendMode, alpha);
    plat::DrawRotated(x, y, scale, angleDegrees * kDegToRad, handle, true);
}

}  // namespace

// The index is the distance from the start of animSets, so `sheets` has to point into that table.
int C_Player::SheetIndex(const AnimSet* sheets) const { return static_cast<int>(sheets - animSets); }

// One frame in three while invulnerable.
void C_Player::Draw() {
    plat::SetBrightness(brightness, brightness, brightness);
    // A timer of 0 leaves no remainder either, so the player shows on every frame once
    // invulnerability is over.
    if (!visible || !alive || invulnerableTimer % 3 != 0) return;
    if (Switching()) {
        DrawSwitching();
        return;
    }
    // Patterns 0 to 2 face forward and 4 to 6 backward: moving left while facing backward gives 2
    // + 4 = 6. Pattern 3 is left out because it holds the switching cells.
    int pattern = vx < 0 ? 2 : vx > 0 ? 1 : 0;
    if (shotDirection != kForward) pattern += 4;  // the backward-facing cells
    DrawSteady(pattern);
}

void C_Player::DrawSteady(int pattern) const {
    const int attribute = baseColor;
    DrawAt(GetAnimHandle(SheetIndex(bodySheets), pattern, animCell, attribute), x, y, 1.0, 0, plat::kBlendAlpha,
           blendParam);
    const int ghost = GetAnimHandle(SheetIndex(ghostSheets), 0, ghostCell, attribute);
    DrawAt(ghost, x - kGhostOffset, y, 1.0, 0, plat::kBlendAdd, 255);
    DrawAt(ghost, x + kGhostOffset, y, 1.0, 0, plat::kBlendAdd, 255);
    const int barrier = GetImageHandle(kBarrierRow, 0, attribute);
    // The ten barrier images stand 10 degrees apart, on the side set by the attribute, and fade
    // from 150 to 15 at k = 9.
    const int step = attribute == 1 ? 5 : -5;
    for (int k = 0; k < 10; ++k)
        DrawAt(barrier, x, y, 1.0, barrierAngle + 2 * k * step, plat::kBlendAdd, 150 - 15 * k);
}

// The target attribute fades in over the old one.
void C_Player::DrawSwitching() const {
    // Any value but 1 counts as 0, which keeps both attributes usable as table indices.
    const int target = targetAttribute == 1 ? 1 : 0;
    const int old = 1 - target;
    const int fadeIn = 255 - blendParam;
    // The timer counts down, so a row is read from its right end: facing forward, a switch to
    // black runs from cell 1 at 15 to cell 5 at 3.
    const int cell = kSwitchCells[target][shotDirection != kForward][switchTimer];
    const int body = SheetIndex(bodySheets);
    DrawAt(GetAnimHandle(body, kSwitchPattern, cell, target), x, y, 1.0, 0, plat::kBlendAlpha, fadeIn);
    DrawAt(GetAnimHandle(body, kSwitchPattern, cell, old), x, y, 1.0, 0, plat::kBlendAlpha, blendParam);
    const int ghost = SheetIndex(ghostSheets);
    const int newGhost = GetAnimHandle(ghost, 0, ghostCell, target);
    const int oldGhost = GetAnimHandle(ghost, 0, ghostCell, old);
    DrawAt(newGhost, x - kGhostOffset, y, 1.0, 0, plat::kBlendAdd, fadeIn);
    DrawAt(newGhost, x + kGhostOffset, y, 1.0, 0, plat::kBlendAdd, fadeIn);
    DrawAt(oldGhost, x - kGhostOffset, y, 1.0, 0, plat::kBlendAlpha, blendParam);
    DrawAt(oldGhost, x + kGhostOffset, y, 1.0, 0, plat::kBlendAlpha, blendParam);
    // The barrier is not cross-faded: it keeps the old image from 15 down to 8 and takes the new
    // one from 7.
    const int barrier = GetImageHandle(kBarrierRow, 0, switchTimer >= 8 ? old : target);
    const int step = target == 1 ? 5 : -5;
    for (int k = 0; k < 10; ++k)
        DrawAt(barrier, x, y, barrierScale, barrierAngle - k * step, plat::kBlendAdd, 150 - 15 * k);
}
