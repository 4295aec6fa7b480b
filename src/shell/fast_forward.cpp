#include "fast_forward.h"

#include "app/input.h"
#include "app/platform/draw.h"
#include "scenes/menu_system.h"
#include "world/play_state.h"

bool FastForwarding() {
    if (!input.fastForwardHeld || !gameInProgress || !replayPlayback) return false;
    // The game-over scene runs over a game that goes on; the others hold it.
    return menuSystem.overlayState == kOverlayNone || menuSystem.overlayState == kOverlayGameOver;
}

namespace {

// One arrowhead pointing right, its back edge at x, outlined so that it
// shows over light and dark scenery alike.
void DrawArrowhead(int x, int y) {
    constexpr int kWidth = 9, kHalfHeight = 7;
    plat::DrawTriangle(x - 1, y - kHalfHeight - 2, x + kWidth + 2, y, x - 1, y + kHalfHeight + 2,
                       plat::GetColor(40, 20, 50), true);
    plat::DrawTriangle(x, y - kHalfHeight, x + kWidth, y, x, y + kHalfHeight, plat::GetColor(255, 255, 255), true);
}

}  // namespace

void DrawFastForwardMark() {
    constexpr int kLeft = 198, kMiddle = 566;  // inside the field's corner
    plat::SetBlendMode(plat::kBlendAlpha, 230);
    plat::SetBrightness(255, 255, 255);
    DrawArrowhead(kLeft, kMiddle);
    DrawArrowhead(kLeft + 10, kMiddle);
    plat::SetBlendMode(plat::kBlendAlpha, 255);
}
