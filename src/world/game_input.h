#pragma once
// The game's view of the buttons for one frame, filled from the live input
// or from a replay.

// Live play copies the live counters into `input.gameCounts`; a replay being
// played back holds every button released, as no recorded input is kept.
void RecordOrPlayInput(int stage, bool playback, int frame);
