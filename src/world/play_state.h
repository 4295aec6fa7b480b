#pragma once
// The state of the game in progress and the operations that begin, advance
// and end a stretch of play.

extern bool gameInProgress;
extern int playMode;  // 0 main game, 1 practice, 2 special chapter, 3 release battle, 4 purple wing
extern int stageIndex;
extern int randomSeed;    // 0..99999
extern int frameCounter;  // frames since the stage began

void StartGame(int mode, int stage, int replaySlot, bool retry);
void ContinueGame();
void NextStage();
// One frame of the game world; nothing unless a game is in progress.
void GameUpdate();
// Empties the world between two stretches of play.
void ResetGameWorld();
