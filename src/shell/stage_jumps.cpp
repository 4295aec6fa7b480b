#include "stage_jumps.h"

#include "app/input.h"
#include "app/sound.h"
#include "app/transition.h"
#include "frame_work.h"
#include "scenes/menu_system.h"
#include "world/play_state.h"
#include "world/replay_file.h"

namespace {

constexpr int kMostFrames = 1000000;  // a stage runs well under 20 minutes

StageMoments played;
MomentWatch playedWatch;
int stretches = 0;
int followedFrame = -1, followedStage = -1;

// Runs unseen frames while the stage goes on and `more` says so; the
// stretch's moments follow them.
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
        playedWatch.AfterFrame();
    }
    HoldMusicSync(false);
    input.fastForwardHeld = fast;
    followedFrame = frameCounter;
    followedStage = stageIndex;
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
    // A live game plays back its own start and input; a main game's
    // playback takes the stage's lives from the stage's record, which is
    // filed only at the stage's end.
    if (!replayPlayback) {
        BuildReplayHeader(replayBuffer);
        if (stageIndex >= 0 && stageIndex < kStageRecords) replayBuffer.stageRecords[stageIndex] = currentRecord;
    }
    const int stage = stageIndex;
    // What a game start does before the world begins anew.
    StopAllMusic();
    pendingTransition.code = kTransitionNone;
    pendingTransition.delay = 0;
    ResetGameWorld();
    menuSystem.RequestPlaceholder();
    RestartPlayback(stage);
    playedWatch.Begin(played);
    RunUnseenWhile([frame] { return frameCounter < frame; });
    if (thenLive && gameInProgress) PlayOnLive();
    PlaceMusicAfterJump();
}

const StageMoments& PlayedMoments() { return played; }
int StretchesBegun() { return stretches; }

void FollowTheStretch() {
    if (!gameInProgress) return;
    // A start, a continue or a new stage begins at frame 0 again.
    if (stageIndex != followedStage || frameCounter < followedFrame) {
        ++stretches;
        playedWatch.Begin(played);
    }
    playedWatch.AfterFrame();
    followedFrame = frameCounter;
    followedStage = stageIndex;
}
