// The replay viewer on screen: "▶▶" at four times the speed, the timeline
// along the field's bottom, and the controls beside the field.
#include <algorithm>
#include <cstring>
#include <vector>

#include "app/fonts.h"
#include "app/game_texts.h"
#include "app/platform/draw.h"
#include "app/platform/font.h"
#include "replay_viewer.h"
#include "viewer_state.h"
#include "world/play_state.h"

namespace {

// The field spans 190 to 610, but the bar starts at 232 to leave room on its left for the speed
// label or pause bars. It is 368 pixels wide.
constexpr int kFieldLeft = 190, kFieldRight = 610;
constexpr int kBarLeft = 232, kBarRight = 600, kBarTop = 568, kBarBottom = 574;

plat::Color Rgb(int r, int g, int b) { return plat::GetColor(r, g, b); }

// One arrowhead pointing right, its back edge at x, outlined so that it
// shows over light and dark scenery alike.
void DrawArrowhead(int x, int y) {
    // The dark triangle must come first: it is one or two pixels larger on each side, and what the
    // white one leaves uncovered is the outline.
    constexpr int kWidth = 9, kHalfHeight = 7;
    plat::DrawTriangle(x - 1, y - kHalfHeight - 2, x + kWidth + 2, y, x - 1, y + kHalfHeight + 2, Rgb(40, 20, 50),
                       true);
    plat::DrawTriangle(x, y - kHalfHeight, x + kWidth, y, x, y + kHalfHeight, Rgb(255, 255, 255), true);
}

void DrawFastForwardMark() {
    constexpr int kLeft = 198, kMiddle = 566;  // inside the field's corner
    // This opacity stays set on return; DrawViewer puts it back to 255.
    plat::SetBlendMode(plat::kBlendAlpha, 230);
    DrawArrowhead(kLeft, kMiddle);
    DrawArrowhead(kLeft + 10, kMiddle);
}

// Along the time of play, which the stage's clock may skip through.
int BarX(int frame) {
    // The last position in the play, kept at 1 or more so that an empty or one-frame list does not
    // divide by zero. With 3601 frames reached it is 3600, and position 1800 lands at 232 + 368 *
    // 1800 / 3600 = 416.
    const int length = std::max(1, static_cast<int>(viewer.moments.reached.size()) - 1);
    // Capped, so that a frame beyond the last one reached stays on the bar's right end.
    const int at = std::min(PlayPosition(viewer.moments, frame), length);
    return kBarLeft + static_cast<int>(static_cast<long long>(kBarRight - kBarLeft) * at / length);
}

void DrawMarks(const std::vector<int>& frames, int top, int bottom, plat::Color color) {
    for (const int f : frames) plat::DrawLine(BarX(f), top, BarX(f), bottom, color);
}

void DrawSpeed() {
    constexpr int kTextX = 196, kTextY = 565;
    if (viewer.paused) {
        // Two bars: paused.
        plat::DrawBox(kTextX + 2, kBarTop - 4, kTextX + 6, kBarBottom + 4, Rgb(255, 255, 255), true);
        plat::DrawBox(kTextX + 10, kBarTop - 4, kTextX + 14, kBarBottom + 4, Rgb(255, 255, 255), true);
        return;
    }
    // Indexed by viewer.speed, so the names must keep the order of kSpeedQuarters; index 2 is
    // normal speed.
    static constexpr TextId kSpeedNames[kViewerSpeeds] = {kTxViewerSpeedQuarter, kTxViewerSpeedHalf,
                                                          kTxViewerSpeedNormal, kTxViewerSpeedDouble,
                                                          kTxViewerSpeedFour};
    plat::DrawText(kTextX, kTextY, Tx(kSpeedNames[viewer.speed]), Rgb(255, 255, 255), fonts[kFont12].handle);
}

void DrawTimeline() {
    plat::SetBlendMode(plat::kBlendAlpha, 170);
    plat::DrawBox(kFieldLeft, kBarTop - 12, kFieldRight, 580, Rgb(20, 10, 30), true);
    // Only the backing panel is translucent; the bar and its marks are drawn opaque over it.
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    plat::DrawBox(kBarLeft, kBarTop, kBarRight, kBarBottom, Rgb(90, 80, 110), true);
    plat::DrawBox(kBarLeft, kBarTop, BarX(frameCounter), kBarBottom, Rgb(250, 190, 220), true);
    const StageMoments& m = viewer.moments;
    // Each kind has its own rows, so marks on the same frame stay readable: phases at 563 to 567
    // above the bar, releases at 575 to 579 below it, hits right across from 565 to 577.
    DrawMarks(m.phases, kBarTop - 5, kBarTop - 1, Rgb(255, 255, 255));
    DrawMarks(m.releases, kBarBottom + 1, kBarBottom + 5, Rgb(120, 220, 255));
    DrawMarks(m.hits, kBarTop - 3, kBarBottom + 3, Rgb(255, 60, 60));
    const int x = BarX(frameCounter);
    // Drawn after the marks, so that none of them hides the current position.
    plat::DrawBox(x - 1, kBarTop - 4, x + 2, kBarBottom + 4, Rgb(255, 255, 255), true);
    DrawSpeed();
}

// Beside the field, over the lower part of the portrait.
void DrawControls() {
    // The panel just holds the seven rows: they start at 399 and take 27 pixels each, ending at
    // 588 of 592. An eighth would need a higher kTop or a smaller kLine.
    constexpr int kLeft = 616, kTop = 382, kRight = 798, kBottom = 592, kLine = 13;
    static constexpr TextId kRows[][2] = {
        {kTxViewerPause, kTxViewerPauseKeys},       {kTxViewerStep, kTxViewerStepKeys},
        {kTxViewerSpeed, kTxViewerSpeedKeys},       {kTxViewerSeek, kTxViewerSeekKeys},
        {kTxViewerMoment, kTxViewerMomentKeys},     {kTxViewerTakeOver, kTxViewerTakeOverKeys},
        {kTxViewerFast, kTxViewerFastKeys},
    };
    plat::SetBlendMode(plat::kBlendAlpha, 225);
    plat::DrawBox(kLeft - 4, kTop - 4, kRight, kBottom, Rgb(20, 10, 30), true);
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    const int font = fonts[kFont12].handle;
    plat::DrawText(kLeft, kTop, Tx(kTxViewerHead), Rgb(250, 190, 220), font);
    int y = kTop + kLine + 4;
    for (const auto& row : kRows) {
        plat::DrawText(kLeft, y, Tx(row[0]), Rgb(255, 255, 255), font);
        plat::DrawText(kLeft + 8, y + kLine, Tx(row[1]), Rgb(180, 170, 200), font);
        y += 2 * kLine + 1;
    }
}

}  // namespace

void DrawViewer(bool fast) {
    if (!fast && !ViewerInUse()) return;
    // Brightness is lasting drawing state, so a tint left by earlier drawing would colour the
    // viewer too.
    plat::SetBrightness(255, 255, 255);
    if (ViewerInUse()) {
        DrawTimeline();
        DrawControls();
    }
    if (fast) DrawFastForwardMark();
    plat::SetBlendMode(plat::kBlendAlpha, 255);
}
