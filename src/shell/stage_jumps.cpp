#include "stage_jumps.h"

#include "app/input.h"
#include "app/sound.h"
#include "app/transition.h"
#include "frame_work.h"
#include "scenes/menu_system.h"
#include "world/play_state.h"
#include "world/replay_file.h"
#include "world/stage_jump.h"

namespace {

constexpr int kMostFrames = 1000000;  // a stage runs well under 20 minutes

// Runs unseen frames while the stage goes on and `more` says so.
template <typename More>
void RunUnseenWhile(More more) {
    const int stage = stageIndex;
    // Nothing the player holds now reaches these frames; the fast-forward
    // key is still held after them.
    const bool fast = input.fastForwardHeld;
    input.heldMask = 0;
    input.counts = {};
    input.fastForwardHeld = false;
    HoldMusicSync(true);
    for (int n = 0; n < kMostFrames && gameInProgress && stageIndex == stage && more(); ++n) {
        // A dialog over a frozen game (the result) ends the stage's play.
        if (menuSystem.overlayState == kOverlayPause || menuSystem.overlayState == kOverlayFrozen) break;
        RunUnseenFrame(false);
    }
    HoldMusicSync(false);
    input.fastForwardHeld = fast;
}

}  // namespace

void RunStageToItsEnd(MomentWatch& watch) {
    RunUnseenWhile([&] {
        watch.AfterFrame();
        return true;
    });
    watch.AfterFrame();
}

void JumpTo(int frame, bool thenLive) {
    // A live game plays back its own start and input.
    if (!replayPlayback) BuildReplayHeader(replayBuffer);
    const int stage = stageIndex;
    // What a game start does before the world begins anew.
    StopAllMusic();
    pendingTransition.code = kTransitionNone;
    pendingTransition.delay = 0;
    ResetGameWorld();
    menuSystem.RequestPlaceholder();
    RestartPlayback(stage);
    RunUnseenWhile([frame] { return frameCounter < frame; });
    if (thenLive && gameInProgress) PlayOnLive();
    PlaceMusicAfterJump();
}

void RunPendingJump() {
    if (pendingJump.frame < 0) return;
    const StageJump jump = pendingJump;
    pendingJump = StageJump{};
    if (!gameInProgress) return;
    JumpTo(jump.frame, jump.thenLive);
    if (jump.thenPause && gameInProgress) menuSystem.OpenPauseMenu();
}
