/*
 * Runs the pause dialogs as a chain of overlays, each one replacing the last through OpenOverlay.
 * A new dialog starts with counter 0, and that counter drives both its slide and the frame from
 * which it takes input. The menu leads to a closing copy of itself or to the question, and the
 * question leads back to a new menu or schedules the transition that ends the game.
 */
#include "pause_dialogs.h"

#include "app/platform/text.h"
#include "app/sound.h"
#include "app/transition.h"
#include "dialog_slide.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "menu_system.h"

C_PauseMenu::C_PauseMenu(ISceneChanger* changer, bool closing, int row)
    : C_BaseScene(changer), closing_(closing) {
    // Lets the closing copy keep the highlight on the row where the menu was left.
    cursor = row;
}

void C_PauseMenu::Update() {
    if (closing_) {
        // The test is for equality because the counter goes on rising: music and game are released
        // exactly once.
        if (counter == kDialogInputFrame) {
            ResumeMusic();
            changer->OpenOverlay(new C_Dummy(changer), 0, kOverlayNone);
        }
    } else if (counter >= kDialogInputFrame) {
        MoveWithUpDown(0, 2, cursor);
        // The pause key resumes from any row, and it is tested before decide.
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

// State -1 leaves the game as it is during the slide out; the closing copy releases it at the end.
void C_PauseMenu::Resume() { changer->OpenOverlay(new C_PauseMenu(changer, true, cursor), 0, -1); }

void C_PauseMenu::Draw() {
    const DialogSlide slide = closing_ ? ClosingSlide(counter) : OpeningSlide(counter);
    const int x = slide.x;
    DrawMenuText(x, 50, SJ("■休憩"), kFont26);
    const char* const rows[3] = {SJ("復帰"), SJ("再試行"), SJ("中断")};
    const char* const explanations[3] = {SJ("休憩から復帰します。"), SJ("初めからやり直します。"),
                                         SJ("タイトル画面に戻ります。")};
    for (int r = 0; r < 3; ++r) {
        DrawMenuText(x + 50, 230 + 50 * r, rows[r], kFont26);
        DrawMenuText(x + 150, 238 + 50 * r, explanations[r], kFont18);
    }
    DrawDialogCursor(slide, cursor, 190, 610, 229, 259);
}

C_PauseAsk::C_PauseAsk(ISceneChanger* changer, bool quit) : C_BaseScene(changer), quit_(quit) {}

void C_PauseAsk::Update() {
    // Input is ignored while the question slides in, so the decide that opened it cannot answer it
    // at once.
    if (counter >= kDialogInputFrame) {
        MoveWithUpDown(0, 1, cursor);
        if (Pressed(Action::decide)) {
            if (cursor == 0) {
                // Black over 30 frames, the game kept frozen until the transition.
                changer->OpenOverlay(new C_Dummy(changer), 255, kOverlayFrozen);
                // The overlay above only covers the game; what follows it is settled here by
                // quit_.
                if (quit_)
                    ScheduleTransition(kTransitionTitle, 90, 1, -1);
                else
                    ScheduleRetry();
            } else {
                // A new menu slides in, with the cursor on its first row again.
                changer->OpenOverlay(new C_PauseMenu(changer, false), -1, -1);
            }
        }
    }
    ++counter;
}

void C_PauseAsk::Draw() {
    const DialogSlide slide = OpeningSlide(counter);
    const int x = slide.x;
    DrawMenuText(x, 50, quit_ ? SJ("■中断") : SJ("■再試行"), kFont26);
    DrawMenuText(x + 50, 150, quit_ ? SJ("タイトル画面に戻ります。") : SJ("最初からやり直します。"), kFont18);
    DrawMenuText(x + 50, 180, SJ("プレイ状況は全て破棄されますが"), kFont18);
    DrawMenuText(x + 50, 210, SJ("よろしいですか？"), kFont18);
    DrawMenuText(x + 50, 280, SJ("はい"), kFont26);
    DrawMenuText(x + 50, 330, SJ("いいえ"), kFont26);
    DrawDialogCursor(slide, cursor, 190, 610, 279, 309);
}
