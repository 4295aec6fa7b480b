#include "replay_viewer.h"

#include <algorithm>

#include "app/input.h"
#include "app/sound.h"
#include "app/transition.h"
#include "scenes/menu_system.h"
#include "stage_jumps.h"
#include "viewer_state.h"
#include "world/play_state.h"

ViewerState viewer;

namespace {

constexpr int kSeekFrames = 300;    // 5 seconds
constexpr int kShownFrames = 180;   // the timeline stays this long after a control
constexpr int kFastFrames = 4;      // the fast-forward key's speed
constexpr int kRepeatDelay = 30, kRepeatEvery = 6;

// A replay plays and no dialog holds it (the game-over caption lets it run).
bool Watching() {
    if (!gameInProgress || !replayPlayback) return false;
    return menuSystem.overlayState == kOverlayNone || menuSystem.overlayState == kOverlayGameOver;
}

// On its first frame, then repeating while held.
bool Fires(ViewerControl c) {
    const int n = input.viewerCounts[static_cast<int>(c)];
    return n == 1 || (n > kRepeatDelay && (n - kRepeatDelay) % kRepeatEvery == 0);
}
bool Pressed(ViewerControl c) { return input.viewerCounts[static_cast<int>(c)] == 1; }

// The track stops while the game is held still and plays on, where it
// belongs by then, once it runs again.
void HoldMusic(bool hold) {
    if (hold) {
        viewer.musicHeld = true;
        PauseMusicTrack();  // a track a single frame started, too
    } else if (viewer.musicHeld) {
        viewer.musicHeld = false;
        ResumeMusicTrack();
        PlaceMusicAfterJump();
    }
}

void Reset() {
    HoldMusic(false);
    const bool enabled = viewer.enabled;
    viewer = ViewerState{};
    viewer.enabled = enabled;
}

// Once, when a playback begins a stage: the whole stage unseen, noting its
// moments, then back to its start as if nothing had run.
void FindMoments() {
    const ScreenFade fade = screenFade;
    MomentWatch watch;
    watch.Begin(viewer.moments);
    RunStageToItsEnd(watch);
    viewer.moments.found = true;
    JumpTo(0, false);
    screenFade = fade;
    viewer.shownFrames = kShownFrames;  // shows the controls once at the start
}

void Seek(int frame) {
    if (frame < 0) return;
    if (viewer.moments.found) frame = std::min(frame, viewer.moments.length);
    JumpTo(frame, false);
    if (viewer.musicHeld) PauseMusicTrack();
}

void TakeOver() {
    HoldMusic(false);
    TakeOverReplay();
    Reset();
    // The player's hands find the keys while the game waits.
    menuSystem.OpenPauseMenu();
}

void TakeControls() {
    using C = ViewerControl;
    const int before = viewer.shownFrames;
    viewer.shownFrames = 0;
    if (Pressed(C::pause)) viewer.paused = !viewer.paused;
    if (input.viewerSpeedKey >= 0) viewer.speed = input.viewerSpeedKey;
    if (Fires(C::slower) && viewer.speed > 0) --viewer.speed;
    if (Fires(C::faster) && viewer.speed < kViewerSpeeds - 1) ++viewer.speed;
    if (Fires(C::back)) Seek(FrameAfterPlaying(viewer.moments, frameCounter, -kSeekFrames));
    if (Fires(C::forward)) Seek(FrameAfterPlaying(viewer.moments, frameCounter, kSeekFrames));
    if (Fires(C::previousMoment)) Seek(PreviousMoment(viewer.moments, frameCounter));
    if (Fires(C::nextMoment)) Seek(NextMoment(viewer.moments, frameCounter));
    bool used = input.viewerSpeedKey >= 0;
    for (const int n : input.viewerCounts) used = used || n > 0;
    viewer.shownFrames = used ? kShownFrames : std::max(0, before - 1);
    if (Pressed(C::takeOver) && lives >= 0 && menuSystem.overlayState == kOverlayNone) TakeOver();
}

}  // namespace

void EnableReplayViewer(bool on) { viewer.enabled = on; }

bool ViewerInUse() {
    return viewer.enabled && Watching() && (viewer.paused || viewer.speed != kNormalSpeed || viewer.shownFrames > 0);
}

namespace {

int FramesThisLoop() {
    const bool fast = input.fastForwardHeld && Watching();
    if (!viewer.enabled) return fast ? kFastFrames : 1;
    if (!gameInProgress || !replayPlayback) {
        if (viewer.paused || viewer.speed != kNormalSpeed || viewer.moments.stage != -1) Reset();
        return 1;
    }
    if (!Watching()) return 1;
    TakeControls();
    if (!Watching()) return 1;  // taken over, or a dialog opened
    const bool step = viewer.paused && Fires(ViewerControl::step);
    HoldMusic(viewer.paused || (viewer.speed < kNormalSpeed && !fast));
    if (viewer.paused) return step ? 1 : 0;
    if (fast) return kFastFrames;
    viewer.quarters += kSpeedQuarters[viewer.speed];
    const int frames = viewer.quarters / 4;
    viewer.quarters %= 4;
    return frames;
}

}  // namespace

int ViewerFramesThisLoop() {
    const int frames = FramesThisLoop();
    // Frames faster than the music, or a held track, put it out of step.
    HoldMusicSync(frames > 1 || viewer.musicHeld);
    return frames;
}

bool ViewerRunsOn() { return Watching(); }

void ViewerAfterFrame() {
    if (!viewer.enabled || !gameInProgress || !replayPlayback || frameCounter != 0) return;
    if (!viewer.moments.found || viewer.moments.stage != stageIndex) FindMoments();
}
