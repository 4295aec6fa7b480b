#include "app/fonts.h"
#include "app/frame_pacing.h"
#include "app/input.h"
#include "app/platform/draw.h"
#include "app/platform/font.h"
#include "app/platform/random.h"
#include "app/platform/window.h"
#include "app/sound.h"
#include "app/system_data.h"
#include "app/transition.h"
#include "app/window_mode.h"
#include "frame_work.h"
#include "practice_jumps.h"
#include "replay_viewer.h"
#include "stage_jumps.h"
#include "game_main.h"
#include "scenes/menu_system.h"
#include "world/hud.h"
#include "world/play_state.h"
#include "world/process_list.h"
#include "world/stage_event.h"

namespace {

bool frameShown = true;  // false for the frames a fast-forward runs unseen

}  // namespace

void DrawPlayField() {
    // The objects and the HUD keep nothing but their looks when they draw:
    // unseen frames (a replay being checked or fast-forwarded) leave them
    // out. The running event still draws, for its drawing keeps its own time.
    if (!plat::FramesShown() || !frameShown) {
        if (currentEvent) currentEvent->Draw();
        return;
    }
    DrawHudBack();
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    plat::DrawBox(188, 18, 612, 582, plat::GetColor(255, 255, 255), true);
    DrawAllProcesses();  // clipped to the field inside
    if (currentEvent) currentEvent->Draw();
    DrawHud();
}

namespace {

void DrawFrameRate() {
    // Nothing until the first 60 frames are measured.
    if (!systemData->showFrameRate || frameRateMeter.averageMs <= 0.0) return;
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    plat::SetBrightness(255, 255, 255);
    plat::DrawFormatText(0, 588, plat::GetColor(255, 255, 255), fonts[kFont12].handle, "%.0f",
                         1000.0 / frameRateMeter.averageMs);
}

void DrawFrame(bool fast) {
    if (gameInProgress) DrawPlayField();
    if (frameShown) DrawViewer(fast);
    menuSystem.Draw();
}

void RunFrameWork(bool pollInput, bool fast) {
    if (pollInput) {
        input.Poll();
        SwitchWindowModeOnRequest();
    }
    GameUpdate();
    menuSystem.SwitchPendingScene();
    menuSystem.CountDownTweens();
    menuSystem.UpdateCurrentScene();
    DrawFrame(fast);
    // Outside the game update, whose generator is reseeded every game frame.
    flickerFactor = (plat::Random(20) + 90) / 100.0;
    RunScreenFade();
    SoundStep();
    RunPendingTransition();
}

}  // namespace

// The whole frame but its picture, which is thrown away, and its effects.
void RunUnseenFrame(bool pollInput) {
    frameShown = false;
    DropEffects(true);
    RunFrameWork(pollInput, false);
    DropEffects(false);
    frameShown = true;
    plat::ClearScreen();
}

void RunHeldFrame() {
    input.Poll();
    SwitchWindowModeOnRequest();
    DrawFrame(false);
    RunScreenFade();
    SoundStep();
}

void RunFrameUpToPacing() {
    // Decided on the last poll; a dialog that opens midway ends it at once.
    const int frames = ViewerFramesThisLoop();
    if (frames == 0) {
        RunHeldFrame();
    } else {
        // One poll a loop frame, so that no press is counted twice.
        for (int i = 1; i < frames && ViewerRunsOn(); ++i) RunUnseenFrame(false);
        RunFrameWork(true, frames > 1 && ViewerRunsOn());
    }
    RunPendingJump();
    FollowTheStretch();
    ViewerAfterFrame();
}

void FinishFrame() {
    DrawFrameRate();
    plat::Flip();
    plat::ClearScreen();
}

void RunFrame() {
    RunFrameUpToPacing();
    PaceFrame(frameRateMeter);
    FinishFrame();
}
