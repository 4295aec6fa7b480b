#pragma once
// Connects the in-game dialogs, the replay browser and the endings to the
// game: what they ask of it, and how the game opens them.
void InstallDialogLink();
