#pragma once
// The parts of a loop frame, for the main loop and for what runs frames of
// its own in between: jumps within a stage and the replay viewer.
#include <functional>

// A whole loop frame with its picture thrown away and its sound effects
// dropped. `pollInput` false: the live input stays as the last poll left it.
void RunUnseenFrame(bool pollInput);
// The loop frame of a game held still by the viewer: the input is read and
// the picture drawn, nothing else moves.
void RunHeldFrame();
