#include "play_state.h"

#include "app/input.h"
#include "app/platform/random.h"
#include "app/sound.h"
#include "card_practice.h"
#include "effects.h"
#include "input_streams.h"
#include "pools.h"
#include "process_list.h"
#include "stage_event.h"
#include "world_hooks.h"

bool gameInProgress = false;
int playMode = 0;
int stageIndex = 1;
int startStage = 1;
int difficulty = 1;
bool stageCleared = false;
int continuesUsed = 0;
int livesAtStart = 2;
int lives = 2;
int releaseGauge = 0;
bool noAttack = true;
bool replayPlayback = false;
int clearBonusSeconds = 0;
int bloomBonusSeconds = 0;
int randomSeed = 0;
int frameCounter = 0;
C_EventBase* currentEvent = nullptr;
int bossTimer = 0;
bool bossTimerRunning = false;
int takenOverStage = 0;
int takenOverFrame = 0;
bool stretchReplayed = false;

bool GameCountsForRecords() { return !replayPlayback && takenOverStage == 0; }

void DestroyCurrentEvent() {
    delete currentEvent;
    currentEvent = nullptr;
}

void ResetGameWorld() {
    input.Reset(false);
    AbandonCard();
    ClearAllProcesses();
    // Whatever ran before, a game starts as in a fresh program, so that its
    // replay plays back alike in a fresh replay tool.
    playerShotPool.Empty();
    itemPool.Empty();
    effectPool.Empty();
    CallHook(worldHooks.resetEnemies);
    CallHook(worldHooks.resetBosses);
    // A game left during a boss fight must not carry its timer into the next.
    bossTimer = 0;
    bossTimerRunning = false;
    CallHook(worldHooks.resetCamera);
    ResetSound();
}

// The order is what replays rely on: the generator is reseeded before any
// draw of the frame, and a frozen frame advances nothing.
void GameUpdate() {
    if (!gameInProgress) return;
    plat::SeedRandom(static_cast<std::uint32_t>(randomSeed + frameCounter));
    if (CallHook(worldHooks.pauseCheck) != 0) return;
    RecordOrPlayInput(stageIndex, replayPlayback, frameCounter);
    // Stages without a script just run: the player flies an empty field.
    CallHook(worldHooks.stageStep, stageIndex);
    ++frameCounter;
    if (currentEvent && !currentEvent->Update()) DestroyCurrentEvent();
    UpdateAllProcesses();
    CallHook(worldHooks.updateCamera);
    if (bossTimerRunning && bossTimer > 0) --bossTimer;
    SyncMusic();
}
