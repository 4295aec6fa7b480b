#include "pause_dialogs.h"

#include "app/game_texts.h"
#include "app/sound.h"
#include "app/transition.h"
#include "dialog_slide.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "menu_system.h"

C_PauseMenu::C_PauseMenu(ISceneChanger* changer, bool closing, int row)
    : C_BaseScene(changer), closing_(closing) {
    cursor = row;
}

void C_PauseMenu::Update() {
    if (closing_) {
        if (counter == kDialogInputFrame) {
            ResumeMusic();
            changer->OpenOverlay(new C_Dummy(changer), 0, kOverlayNone);
        }
    } else if (counter >= kDialogInputFrame) {
        MoveWithUpDown(0, 2, cursor);
        if (Pressed(Action::pause)) {
            Resume();
        } else if (Pressed(Action::decide)) {
            if (cursor == 0)
                Resume();
            else
                changer->OpenOverlay(new C_PauseAsk(changer, cursor == 2), -1, -1);
        }
    }
    ++counter;
}

void C_PauseMenu::Resume() { changer->OpenOverlay(new C_PauseMenu(changer, true, cursor), 0, -1); }

void C_PauseMenu::Draw() {
    const DialogSlide slide = closing_ ? ClosingSlide(counter) : OpeningSlide(counter);
    const int x = slide.x;
    DrawMenuText(x, 50, Tx(kTxHeadPause), kFont26);
    const char* const rows[3] = {Tx(kTxPauseResume), Tx(kTxPauseRetry), Tx(kTxPauseQuit)};
    const char* const explanations[3] = {Tx(kTxAboutResume), Tx(kTxAboutRetry), Tx(kTxAboutQuit)};
    for (int r = 0; r < 3; ++r) {
        DrawMenuText(x + 50, 230 + 50 * r, rows[r], kFont26);
        DrawMenuText(x + 150, 238 + 50 * r, explanations[r], kFont18);
    }
    DrawDialogCursor(slide, cursor, 190, 610, 229, 259);
}

C_PauseAsk::C_PauseAsk(ISceneChanger* changer, bool quit) : C_BaseScene(changer), quit_(quit) {}

void C_PauseAsk::Update() {
    if (counter >= kDialogInputFrame) {
        MoveWithUpDown(0, 1, cursor);
        if (Pressed(Action::decide)) {
            if (cursor == 0) {
                // Black over 30 frames, the game kept frozen until the transition.
                changer->OpenOverlay(new C_Dummy(changer), 255, kOverlayFrozen);
                if (quit_)
                    ScheduleTransition(kTransitionTitle, 90, 1, -1);
                else
                    ScheduleRetry();
            } else {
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
    DrawDialogCursor(slide, cursor, 190, 610, 279, 309);
}
