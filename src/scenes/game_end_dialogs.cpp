/*
 * Leads from the moment a game is over to the next game or the title. The game-over band opens the
 * result screen, or the card result in card practice; the result screen fades out and picks the
 * following dialog from the code it was built with. The two dialogs share one base, which handles
 * input and timing and hands the chosen row to Act. From there control goes to the replay browser
 * or to a scheduled transition.
 */
#include "game_end_dialogs.h"

#include <algorithm>

#include "app/fonts.h"
#include "app/platform/draw.h"
#include "app/platform/font.h"
#include "app/game_texts.h"
#include "app/sound.h"
#include "app/transition.h"
#include "card_practice_scenes.h"
#include "game_link.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "menu_system.h"
#include "replay_scenes.h"

void C_GameOver::Update() {
    const int c = counter;
    if (c == 0) StopAllMusic();
    // The band grows by 2 a frame from 31 and is full at 30 after 15 frames; from 131 it closes in
    // the same time. The limits on halfHeight_ end the movement, not the frame ranges, which are
    // wider than needed.
    if (c > 30 && c < 80 && halfHeight_ < 30) halfHeight_ += 2;
    if (c > 130 && c < 150 && halfHeight_ > 0) halfHeight_ -= 2;
    if (c > 150) {
        // A replay has nothing to continue; a card practised has its own result.
        if (CardPracticePlaying())
            changer->OpenOverlay(new C_CardResult(changer), kCardResultDimming, kOverlayFrozen);
        else
            changer->OpenOverlay(new C_Result(changer, ReplayPlaying() ? kResultToTitle : kResultToContinue), 255,
                                 kOverlayFrozen);
        if (gameLink.endGame) gameLink.endGame();
        // Leaves without advancing the counter, which therefore stays at 151.
        return;
    }
    ++counter;
}

void C_GameOver::Draw() {
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    DrawWhiteBox(0, 300 - halfHeight_, 800, 300 + halfHeight_, true);
    if (counter <= 34) return;
    // The Japanese caption sits where it always has; English is centred.
    const char* caption = Tx(kTxGameOver);
    // 335 is a fixed left edge, while the English caption is measured and set evenly around x =
    // 400.
    const int x = InEnglish() ? 400 - MenuTextWidth(caption, kFont34) / 2 : 335;
    plat::DrawText(x, 281, caption, plat::GetColor(0, 0, 0), fonts[kFont34].handle);
}

C_Result::C_Result(ISceneChanger* changer, int next) : C_BaseScene(changer), next_(next) {}

// Fades in by 5 a frame, so the table is full after 51 frames, and decide is ignored until then.
// Fading out takes as long, and what follows is opened in the very frame the opacity reaches 0.
void C_Result::Update() {
    if (!closing_) {
        opacity_ = std::min(opacity_ + 5, 255);
        if (opacity_ == 255 && Pressed(Action::decide)) closing_ = true;
        return;
    }
    opacity_ = std::max(opacity_ - 5, 0);
    if (opacity_ > 0) return;
    switch (next_) {
        case kResultToSaveAsk:
            changer->OpenOverlay(new C_SaveAsk(changer), -1, -1);
            break;
        case kResultToContinue:
            changer->OpenOverlay(new C_Continue(changer), -1, -1);
            break;
        // Takes kResultToTitle and also any code not listed in ResultNext, since next_ is a plain
        // int.
        default:
            changer->OpenOverlay(new C_Dummy(changer), -1, -1);
            ScheduleTransition(kTransitionTitle, 90, 1, -1);
            break;
    }
}

void C_Result::Draw() {
    // The table drawer takes no opacity, so the fade reaches it through the blend mode, which is
    // restored afterwards.
    plat::SetBlendMode(plat::kBlendAlpha, opacity_);
    if (gameLink.drawResultsTable) gameLink.drawResultsTable();
    plat::SetBlendMode(plat::kBlendAlpha, 255);
}

// One counter serves twice: as time since opening, which holds back input until kDialogInputFrame,
// and after decide as time since the choice. It passes kDialogInputFrame once on the way to its
// cap of 99, so Act runs a single time. The cursor can't move any more once a row is chosen.
void C_ClosingChoice::Update() {
    if (!chosen_) {
        if (counter >= kDialogInputFrame) {
            MoveWithUpDown(0, rows_ - 1, cursor);
            if (Pressed(Action::decide)) {
                chosen_ = true;
                counter = 0;
            }
        }
    } else if (counter == kDialogInputFrame) {
        Act(cursor);
    }
    counter = std::min(counter + 1, 99);
}

// Reads the same counter, so restarting it at decide also starts the closing slide from its
// beginning.
DialogSlide C_ClosingChoice::Slide() const { return chosen_ ? ClosingSlide(counter) : OpeningSlide(counter); }

void C_Continue::Act(int row) {
    switch (row) {
        case 0:
            ScheduleTransition(kTransitionContinue, 60, 1, -1);
            break;
        case 1:
            changer->OpenOverlay(new C_Replay(changer, kReplaySaveThenContinue), -1, -1);
            break;
        case 2:
            changer->OpenOverlay(new C_Replay(changer, kReplaySaveThenEnd), -1, -1);
            break;
        // Row 3, ending without saving.
        default:
            ScheduleTransition(kTransitionTitle, 90, 1, -1);
            break;
    }
}

void C_Continue::Draw() {
    const DialogSlide slide = Slide();
    const int x = slide.x;
    DrawMenuText(x, 50, Tx(kTxHeadContinue), kFont26);
    const char* const rows[4] = {Tx(kTxContinuePlay), Tx(kTxContinueSave), Tx(kTxContinueSaveEnd),
                                 Tx(kTxContinueEnd)};
    const char* const explanations[4] = {Tx(kTxAboutContinuePlay), Tx(kTxAboutContinueSave),
                                         Tx(kTxAboutContinueSaveEnd), Tx(kTxAboutContinueEnd)};
    // The explanations start 130 past the labels, or further past a wider one.
    int widest = 0;
    for (const char* row : rows) widest = std::max(widest, MenuTextWidth(row, kFont26));
    // The labels begin at x + 50. A widest label of 100 gives 126, so 130 holds; one of 120 pushes
    // the explanations to 146 past the labels.
    const int explanationX = x + 50 + std::max(130, widest + 26);
    for (int r = 0; r < 4; ++r) {
        DrawMenuText(x + 50, 230 + 50 * r, rows[r], kFont26);
        // Eight lower than the label, the difference between the font sizes 26 and 18, so that
        // both end at the same height.
        DrawMenuText(explanationX, 238 + 50 * r, explanations[r], kFont18);
    }
    DrawDialogCursor(slide, cursor, 0, 800, 229, 259);
}

void C_SaveAsk::Act(int row) {
    if (row == 0)
        changer->OpenOverlay(new C_Replay(changer, kReplaySaveThenEnd), -1, -1);
    else
        ScheduleTransition(kTransitionTitle, 90, 1, -1);
}

void C_SaveAsk::Draw() {
    const DialogSlide slide = Slide();
    const int x = slide.x;
    DrawMenuText(x, 50, Tx(kTxHeadCleared), kFont26);
    DrawMenuText(x + 50, 150, Tx(kTxSaveAsk), kFont18);
    DrawMenuText(x + 50, 280, Tx(kTxYes), kFont26);
    DrawMenuText(x + 50, 330, Tx(kTxNo), kFont26);
    // The two heights frame row 0. The row spacing isn't passed along, and both dialogs keep their
    // rows 50 apart.
    DrawDialogCursor(slide, cursor, 0, 800, 279, 309);
}
