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
// Where the player took a watched replay over (stage 0: a game played live
// from its start, or a replay being watched). A taken-over game is practice.
extern int takenOverStage;
extern int takenOverFrame;

// The game fills the score tables, achievements, unlocks and statistics:
// played live from its start.
bool GameCountsForRecords();
// The stretch in play went back (a practice jump played it again from the
// stage's start): what it already counted must not count again.
extern bool stretchReplayed;

// mode 0..4; stage: the chapter a main-game replay starts from; replaySlot
// -1 for a live game; retry repeats the previous start's arguments.
void StartGame(int mode, int stage, int replaySlot, bool retry);
// The game as `replayBuffer` and the input streams now hold it, played back
// again from the start of `stage`: the streams' positions go back to the
// start, the world to a fresh program's. The retry's arguments stay.
void RestartPlayback(int stage);
// The playback ends at this frame and the game goes on live, recording: the
// input before the frame stays as the game's, the rest is dropped.
void PlayOnLive();
// The replay being watched goes on live from this frame, as practice.
void TakeOverReplay();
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
