/*
 * Fills the function tables that join the menus to the running game: gameLink for what the menus
 * ask of it, worldHooks for what it asks of them.
 */
#include "dialog_link.h"

#include "hud.h"
#include "play_state.h"
#include "replay_file.h"
#include "scenes/game_link.h"
#include "scenes/menu_system.h"
#include "world_hooks.h"

void InstallDialogLink() {
    // Read at each call, so the menus see the current value.
    gameLink.replayPlaying = [] { return replayPlayback; };
    gameLink.difficulty = [] { return difficulty; };
    gameLink.endGame = EndGame;
    gameLink.drawResultsTable = DrawResultsTable;
    gameLink.drawReplayStages = DrawReplayStageRows;
    gameLink.loadReplayHeader = LoadReplayHeader;
    gameLink.saveReplay = [](ReplayHeader& header, int slot) {
        BuildReplayHeader(header);
        SaveReplay(header, slot);
    };
    worldHooks.openGameOver = [] { menuSystem.RequestGameOver(); };
    worldHooks.openResult = [](int next) { menuSystem.RequestResult(next); };
    worldHooks.pauseCheck = [] { return menuSystem.PauseCheck(); };
}
