#pragma once
// The state of the game in progress and the operations that begin, advance
// and end a stretch of play.
#include "stage_record.h"

class C_EventBase;

constexpr int kUnlimitedLives = 99;  // never decremented
constexpr int kMaxReleaseGauge = 360;

extern bool gameInProgress;
extern int playMode;  // 0 main game, 1 practice, 2 special chapter, 3 release battle, 4 purple wing
extern int stageIndex;
extern int startStage;  // where the current start or continue began
extern int difficulty;  // 0..7, see DifficultyName
extern bool stageCleared;
extern int continuesUsed;
extern int livesAtStart;
extern int lives;
extern int releaseGauge;  // 0..kMaxReleaseGauge
extern bool noAttack;     // nothing fired or released in this stage yet
extern bool replayPlayback;
extern int clearBonusSeconds;
extern int bloomBonusSeconds;
extern int randomSeed;    // 0..99999
extern int frameCounter;  // frames since the stage began
extern C_EventBase* currentEvent;
extern int bossTimer;  // frames
extern bool bossTimerRunning;

// mode 0..4; stage: the chapter a main-game replay starts from; replaySlot
// -1 for a live game; retry repeats the previous start's arguments.
void StartGame(int mode, int stage, int replaySlot, bool retry);
// After a game over: the same stage again, one continue more.
void ContinueGame();
// Files the stage's record and begins the next stage.
void NextStage();
// Registers the score and files the current record.
void EndGame();
// The stage's results have been shown: an ending or the result dialog.
void FinishStage();
// One frame of the game world; nothing unless a game is in progress.
void GameUpdate();
// Empties the world between two stretches of play.
void ResetGameWorld();
void DestroyCurrentEvent();
