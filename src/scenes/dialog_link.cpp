/*
 * Fills two tables of callbacks: gameLink, through which the dialogs ask the game for data and
 * actions, and worldHooks, through which the game opens dialogs. The small lambdas read their
 * globals when called, so the dialogs see current values and not those at installation.
 */
#include "dialog_link.h"

#include "game_link.h"
#include "menu_system.h"
#include "world/card_practice.h"
#include "world/hud.h"
#include "world/play_state.h"
#include "world/replay_file.h"
#include "world/world_hooks.h"

void InstallDialogLink() {
    gameLink.replayPlaying = [] { return replayPlayback; };
    gameLink.countsForRecords = GameCountsForRecords;
    gameLink.difficulty = [] { return difficulty; };
    gameLink.endGame = EndGame;
    gameLink.drawResultsTable = DrawResultsTable;
    gameLink.drawReplayStages = DrawReplayStageRows;
    gameLink.loadReplayHeader = LoadReplayHeader;
    gameLink.replayReach = ReadReplayReach;
    // The header has to be built first, since SaveReplay is given the finished one.
    gameLink.saveReplay = [](ReplayHeader& header, int slot) {
        BuildReplayHeader(header);
        SaveReplay(header, slot);
    };
    gameLink.practiceCard = [] { return practiceCard; };
    gameLink.choosePracticeCard = [](int card) { chosenPracticeCard = card; };
    gameLink.lastCard = [] {
        const CardOutcome o = LastCardOutcome();
        // Filled by position, so the order must match PlayedCard's members.
        return PlayedCard{o.card, o.frames, o.captured, o.counted};
    };
    worldHooks.openGameOver = [] { menuSystem.RequestGameOver(); };
    worldHooks.openCardResult = [] { menuSystem.RequestCardResult(); };
    worldHooks.openResult = [](int next) { menuSystem.RequestResult(next); };
    worldHooks.pauseCheck = [] { return menuSystem.PauseCheck(); };
}
