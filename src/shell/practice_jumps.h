#pragma once
// Going back within a practice game (practice, or a replay taken over): five
// seconds, to a mark the player set, or to five seconds before the latest
// hit. The pause menu asks; the jump runs between two frames, and the game
// waits in the pause menu afterwards.

// Fills the in-game dialogs' practice entries of the game link.
void InstallPracticeLink();
// The jump a dialog asked for, if any; the main loop's last step before pacing.
void RunPendingJump();
