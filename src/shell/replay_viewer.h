#pragma once
// Watching a replay: pause, one frame at a time, speeds from a quarter to
// four times, jumps of five seconds and to the waves and boss phases, a
// timeline of the stage, and taking the game over to play on from any frame.
// The game shows the replay exactly as ever: every jump plays the stage's
// input again from its start.

// The game's own start turns the viewer on; the replay tool plays without it.
void EnableReplayViewer(bool on);

// Once per loop frame, before its work: takes the watching controls of the
// last poll (jumps run here, between frames) and answers how many game frames
// this loop frame runs; 0 holds the game still.
int ViewerFramesThisLoop();
// After a loop frame's work: a playback that began a stage in it is watched
// through once, unseen, for its timeline, and begins again.
void ViewerAfterFrame();
// While a fast loop frame runs its unseen frames: false once a dialog holds
// the game.
bool ViewerRunsOn();
// Over the field, after it is drawn: the timeline and the controls while the
// viewer is in use, and "▶▶" at four times the speed.
void DrawViewer(bool fast);
