#pragma once
// Where the game runs. From the build tree it runs where it was started, with
// `data` there. Installed, it reads its data from the installed folder and
// runs in the player's folder, the only place it writes (see
// app/platform/game_folders.h for where those are on each system).

// Changes into the player's folder when installed; false (with a log line) when that cannot be.
bool EnterGameFolder();
