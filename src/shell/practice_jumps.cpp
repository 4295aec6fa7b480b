/*
 * Sends a practice game back to an earlier frame. The hooks given to the game link only work out
 * and store a target; RunPendingJump takes it between frames, plays the stage up to there and
 * reopens the pause menu.
 */
#include "practice_jumps.h"

#include "scenes/game_link.h"
#include "scenes/menu_system.h"
#include "stage_jumps.h"
#include "world/play_state.h"

namespace {

constexpr int kPractice = 1;
constexpr int kFiveSeconds = 300;
constexpr int kNone = -1;

struct Mark {
    int frame = kNone;
    int stretch = -1;  // marks belong to the stretch they were set in
};
Mark mark;
int pendingFrame = kNone;

bool PracticePlayedLive() {
    return gameInProgress && !replayPlayback && (playMode == kPractice || takenOverStage != 0);
}

// A mark set at frame 900 of stretch 2 counts as none in stretch 3, where frame 900 may never have
// been played.
int MarkedFrame() { return mark.stretch == StretchesBegun() ? mark.frame : kNone; }

int LatestHit() {
    const StageMoments& m = PlayedMoments();
    return m.hits.empty() ? kNone : m.hits.back();
}

int FrameToGoBackTo(PracticeJump jump) {
    switch (jump) {
        case PracticeJump::back:
            // Counts back over frames actually played and stops at the first of them, so an early
            // request goes to the start of the stretch.
            return FrameAfterPlaying(PlayedMoments(), frameCounter, -kFiveSeconds);
        case PracticeJump::toMark:
            return MarkedFrame();
        case PracticeJump::beforeHit:
            return LatestHit() == kNone ? kNone : FrameAfterPlaying(PlayedMoments(), LatestHit(), -kFiveSeconds);
    }
    return kNone;
}

}  // namespace

void InstallPracticeLink() {
    gameLink.practiceJumps = PracticePlayedLive;
    gameLink.practiceJumpOpen = [](PracticeJump jump) { return PracticePlayedLive() && FrameToGoBackTo(jump) != kNone; };
    gameLink.setPracticeMark = [] { mark = {frameCounter, StretchesBegun()}; };
    gameLink.practiceJumpBack = [](PracticeJump jump) {
        if (PracticePlayedLive()) pendingFrame = FrameToGoBackTo(jump);
    };
}

void RunPendingJump() {
    if (pendingFrame == kNone) return;
    const int frame = pendingFrame;
    // Cleared before the check below, so a request that can no longer run is dropped rather than
    // kept for a later game.
    pendingFrame = kNone;
    if (!PracticePlayedLive()) return;
    JumpTo(frame, true);
    // Playing up to the frame can itself end the game, and then there is nothing to pause.
    if (gameInProgress) menuSystem.OpenPauseMenu();
}
