/*
 * Works out where a sliding dialog stands at a given frame and draws its cursor lines and help
 * line.
 */
#include "dialog_slide.h"

#include <algorithm>

#include "app/game_texts.h"
#include "app/platform/draw.h"
#include "easing.h"
#include "help_line.h"
#include "menu_draw.h"

namespace {

// Frame 15 gives 610 of the 800 pixels, so an opening dialog is then at x 390. From frame 60 on
// the distance stays at 800.
int SlideDistance(int counter) { return static_cast<int>(800 * EaseOut5(std::min(counter, 60) / 60.0)); }

}  // namespace

DialogSlide OpeningSlide(int counter) {
    return {1000 - SlideDistance(counter), std::min(10 * counter, 255)};
}

DialogSlide ClosingSlide(int counter) {
    return {200 - SlideDistance(counter), 255 - std::min(20 * counter, 255)};
}

void DrawDialogCursor(const DialogSlide& slide, int row, int x1, int x2, int top, int bottom) {
    plat::SetBlendMode(plat::kBlendAlpha, slide.alpha);
    DrawHelpLine(Tx(kTxHelpSelect), Tx(kTxDecide), nullptr);
    DrawWhiteLine(x1, top + 50 * row, x2, top + 50 * row);
    DrawWhiteLine(x1, bottom + 50 * row, x2, bottom + 50 * row);
    // Back to full alpha, so later drawing does not inherit the fade.
    plat::SetBlendMode(plat::kBlendAlpha, 255);
}
