#pragma once
// Moving the game to another frame of its stage: the world begins the stage
// again as a playback of the input so far and runs it, unseen, up to that
// frame; a practice game then goes on live, keeping the input before it.
#include "stage_moments.h"

// To `frame` of the stage in play, or of the stage last played when it has
// just ended (the stage's end at most); `thenLive` goes on live from there.
void JumpTo(int frame, bool thenLive);
// Unseen loop frames from now until the stage's end, a dialog that holds the
// game, or the game's end; `watch` sees each of them.
void RunStageToItsEnd(MomentWatch& watch);

// What the stretch in play has played up to now. A jump back forgets what
// lies after it, as the stage plays again up to there.
const StageMoments& PlayedMoments();
// Counts the stretches begun (a start, a continue, a new stage), not jumps.
int StretchesBegun();
// After every loop frame: follows the stretch in play.
void FollowTheStretch();
