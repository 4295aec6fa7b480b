/*
 * Runs the pause menu and the question behind its retry and quit rows, both drawn over the stopped
 * game. Each screen leaves by handing the changer a new overlay, and the frame counter of the
 * current one drives its slide and holds back input until kDialogInputFrame. Resuming takes two
 * steps: the open menu replaces itself with a closing copy, and that copy restarts the music and
 * puts C_Dummy in its place. What the practice rows offer is asked from gameLink anew each frame.
 */
#include "pause_dialogs.h"

#include <algorithm>
#include <cstring>

#include "app/fonts.h"
#include "app/game_texts.h"
#include "app/platform/font.h"
#include "app/sound.h"
#include "app/transition.h"
#include "dialog_slide.h"
#include "game_link.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "menu_system.h"

namespace {

// Practice games have three rows more: going back within the stage.
constexpr int kRows = 3, kPracticeRows = 6;
constexpr int kRowBack = 3, kRowSetMark = 4, kRowToMark = 5;

// An unset hook counts as "no", so outside practice the menu keeps its three rows.
bool PracticeJumps() { return gameLink.practiceJumps && gameLink.practiceJumps(); }
bool JumpOpen(PracticeJump jump) { return gameLink.practiceJumpOpen && gameLink.practiceJumpOpen(jump); }

}  // namespace

C_PauseMenu::C_PauseMenu(ISceneChanger* changer, bool closing, int row)
    : C_BaseScene(changer), closing_(closing) {
    cursor = row;
}

void C_PauseMenu::Update() {
    if (closing_) {
        // Tested with == because the counter runs on: the music and the overlay change are
        // triggered on one frame only.
        if (counter == kDialogInputFrame) {
            ResumeMusic();
            changer->OpenOverlay(new C_Dummy(changer), 0, kOverlayNone);
        }
    } else if (counter >= kDialogInputFrame) {
        // The upper bound is the last row's index: 5 with the practice rows, else 2.
        MoveWithUpDown(0, (PracticeJumps() ? kPracticeRows : kRows) - 1, cursor);
        // Pause is tested first, so it wins when both keys go down in the same frame.
        if (Pressed(Action::pause)) {
            Resume();
        } else if (Pressed(Action::decide)) {
            Act();
        }
    }
    ++counter;
}

void C_PauseMenu::Act() {
    switch (cursor) {
        case 0:
            Resume();
            break;
        case 1:
        case 2:
            // Row 2 asks about quitting, row 1 about the retry; nothing is lost before the
            // question is answered.
            changer->OpenOverlay(new C_PauseAsk(changer, cursor == 2), -1, -1);
            break;
        case kRowSetMark:
            gameLink.setPracticeMark();
            Resume();
            break;
        // Takes rows 3 and 5. A new row without a case of its own would end up here as a jump to
        // the mark.
        default: {
            const PracticeJump jump = cursor == kRowBack ? PracticeJump::back : PracticeJump::toMark;
            // A jump that is not open does nothing and leaves the menu up.
            if (JumpOpen(jump)) gameLink.practiceJumpBack(jump);
            break;
        }
    }
}

// Passes the row on so that the cursor stays where it was while the menu slides out.
void C_PauseMenu::Resume() { changer->OpenOverlay(new C_PauseMenu(changer, true, cursor), 0, -1); }

void C_PauseMenu::Draw() {
    const DialogSlide slide = closing_ ? ClosingSlide(counter) : OpeningSlide(counter);
    const int x = slide.x;
    DrawMenuText(x, 50, Tx(kTxHeadPause), kFont26);
    const char* const rows[kPracticeRows] = {Tx(kTxPauseResume), Tx(kTxPauseRetry), Tx(kTxPauseQuit),
                                             Tx(kTxPauseBack),   Tx(kTxPauseSetMark), Tx(kTxPauseToMark)};
    const char* const explanations[kPracticeRows] = {
        Tx(kTxAboutResume),  Tx(kTxAboutRetry), Tx(kTxAboutQuit),
        Tx(kTxAboutBack),    Tx(kTxAboutSetMark),
        Tx(JumpOpen(PracticeJump::toMark) ? kTxAboutToMark : kTxAboutNoMark)};
    // Both arrays hold all six texts; this count decides how many are drawn.
    const int shown = PracticeJumps() ? kPracticeRows : kRows;
    // The practice rows' names may be longer: their explanations follow the longest.
    int practiceColumn = 150;
    // Names start at x + 50, so the 80 leaves a gap of 30: a name 100 wide moves the column to
    // 180, while names up to 70 wide keep 150.
    for (int r = kRows; r < shown; ++r)
        practiceColumn = std::max(practiceColumn, 80 + plat::GetTextWidth(rows[r], static_cast<int>(std::strlen(rows[r])),
                                                                        fonts[kFont26].handle));
    for (int r = 0; r < shown; ++r) {
        DrawMenuText(x + 50, 230 + 50 * r, rows[r], kFont26);
        DrawMenuText(x + (r < kRows ? 150 : practiceColumn), 238 + 50 * r, explanations[r], kFont18);
    }
    DrawDialogCursor(slide, cursor, 190, 610, 229, 259);
}

C_PauseAsk::C_PauseAsk(ISceneChanger* changer, bool quit) : C_BaseScene(changer), quit_(quit) {}

// After a hit in a practice game, the retry also offers five seconds before it.
bool C_PauseAsk::OffersBeforeTheHit() const { return !quit_ && JumpOpen(PracticeJump::beforeHit); }

void C_PauseAsk::Update() {
    if (counter >= kDialogInputFrame) {
        // Row 2 can be reached only while the jump before the hit is offered, which Draw checks
        // the same way.
        MoveWithUpDown(0, OffersBeforeTheHit() ? 2 : 1, cursor);
        if (Pressed(Action::decide)) {
            if (cursor == 2) {
                gameLink.practiceJumpBack(PracticeJump::beforeHit);
            } else if (cursor == 0) {
                // Black over 30 frames, the game kept frozen until the transition.
                changer->OpenOverlay(new C_Dummy(changer), 255, kOverlayFrozen);
                if (quit_)
                    ScheduleTransition(kTransitionTitle, 90, 1, -1);
                else
                    ScheduleRetry();
            } else {
                // "No" opens a fresh menu without a row, so its cursor is back on resume.
                changer->OpenOverlay(new C_PauseMenu(changer, false), -1, -1);
            }
        }
    }
    ++counter;
}

void C_PauseAsk::Draw() {
    const DialogSlide slide = OpeningSlide(counter);
    const int x = slide.x;
    DrawMenuText(x, 50, Tx(quit_ ? kTxHeadQuitAsk : kTxHeadRetryAsk), kFont26);
    DrawMenuText(x + 50, 150, Tx(quit_ ? kTxAboutQuit : kTxRetryAsk), kFont18);
    DrawMenuText(x + 50, 180, Tx(kTxAskLost), kFont18);
    DrawMenuText(x + 50, 210, Tx(kTxAskSure), kFont18);
    DrawMenuText(x + 50, 280, Tx(kTxYes), kFont26);
    DrawMenuText(x + 50, 330, Tx(kTxNo), kFont26);
    if (OffersBeforeTheHit()) DrawMenuText(x + 50, 380, Tx(kTxRetryBeforeHit), kFont26);
    DrawDialogCursor(slide, cursor, 190, 610, 279, 309);
}
