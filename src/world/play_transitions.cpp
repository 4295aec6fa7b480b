// Starting, continuing, moving on and ending a game.
#include <algorithm>
#include <cstring>

#include "app/input.h"
#include "app/platform/log.h"
#include "app/platform/random.h"
#include "app/system_data.h"
#include "app/transition.h"
#include "card_practice.h"
#include "play_state.h"
#include "player.h"
#include "process_list.h"
#include "input_streams.h"
#include "replay_file.h"
#include "world_hooks.h"

namespace {

// The order is fixed: StartGame reads these numbers back from replay headers.
enum PlayMode : int { kMainGame, kPractice, kSpecialChapter, kReleaseBattle, kPurpleWing };

// Passed to BeginStretch in place of a slow type, so that a continue or a next stage keeps the
// player's present one.
constexpr int kKeepSlowType = 99;
constexpr int kMaxScoreContinues = 9;  // the score's last digit shows the continues
// Difficulties 4..6 land on entries 23..25, just below the next achievement.
constexpr int kAchievementReleaseBattle = 23;  // + difficulty - 4
constexpr int kAchievementNoAttackClear = 26;
constexpr int kAchievementAllNoAttack = 27;
constexpr int kChapters1To5 = 0x1f;

struct StartArguments {
    int mode = kMainGame, stage = 1, replaySlot = -1;
};
// Holds the arguments as given, before any bounding, so a retry goes through the same checks
// again.
StartArguments lastStart;

// Values from the settings or a replay file that index tables further on.
int Bounded(int value, int lo, int hi, int fallback, const char* what) {
    if (value >= lo && value <= hi) return value;
    plat::Log("%s %d out of %d..%d, using %d", what, value, lo, hi, fallback);
    return fallback;
}
// Record 0 is not a stage, so the lowest valid index is 1, which is also the fallback.
int BoundedStage(int stage, const char* what) { return Bounded(stage, 1, kStageRecords - 1, 1, what); }

// The card a card-practice replay began at, -1 for none.
int CardOfReplay(const ReplayHeader& replay) {
    if (replay.practiceCard == 0) return -1;
    return Bounded(replay.practiceCard - 1, 0, kPracticeCards - 1, -1, "replay practice card");
}

void ClearStageRecords() { std::memset(stageRecords, 0, sizeof stageRecords); }

void ClearAllRecords() {
    std::memset(&currentRecord, 0, sizeof currentRecord);
    ClearStageRecords();
}

// Reads the global difficulty, so it must run after the mode has settled it; a difficulty without
// a table is not counted.
void CountIn(std::int32_t (&perDifficulty)[kScoreTables]) {
    if (difficulty >= 0 && difficulty < kScoreTables) ++perDifficulty[difficulty];
}

// The player first in the list, the stage at frame 0, no event, a fresh HUD.
void BeginStretch(int slowType) {
    // For the player, Kill means a fresh live start at the initial position; slowType is not
    // touched by it, which is what lets kKeepSlowType work.
    player.Kill();
    if (slowType != kKeepSlowType) player.slowType = static_cast<std::uint8_t>(slowType);
    RegisterProcess(&player);
    frameCounter = 0;
    CallHook(worldHooks.resetStageState);
    DestroyCurrentEvent();
    CallHook(worldHooks.resetHud);
}

// The settings or the replay chose difficulty, lives and seed; the mode
// chooses the stage and may override them.
void EnterMode(int mode, int stage) {
    switch (mode) {
        case kMainGame:
            playMode = kMainGame;
            stageIndex = startStage = replayPlayback ? BoundedStage(stage, "replay stage") : 1;
            livesAtStart = lives;
            if (replayPlayback) {
                // Earlier chapters keep the replay's figures.
                lives = stageRecords[stageIndex].livesAtStageStart;
                std::fill(stageRecords + stageIndex, stageRecords + kStageRecords, StageRecord{});
            }
            // A playback files the same record as the game it replays.
            currentRecord.livesAtStageStart = lives;
            break;
        case kPractice:
            ClearStageRecords();
            playMode = kPractice;
            stageIndex = startStage = BoundedStage(
                replayPlayback ? replayBuffer.startStage : systemData->practiceChapter, "practice chapter");
            livesAtStart = lives;
            practiceCard = replayPlayback ? CardOfReplay(replayBuffer) : chosenPracticeCard;
            break;
        case kSpecialChapter:
            playMode = kSpecialChapter;
            difficulty = 3;
            stageIndex = startStage = 6;
            ClearStageRecords();
            lives = livesAtStart = 2;
            break;
        case kReleaseBattle:
            ClearStageRecords();
            playMode = kReleaseBattle;
            if (!replayPlayback) difficulty += 4;
            stageIndex = startStage = 7;
            lives = livesAtStart = 0;
            break;
        default:
            playMode = kPurpleWing;
            stageIndex = startStage = 8;
            difficulty = 7;
            ClearStageRecords();
            lives = livesAtStart = 2;
            break;
    }
}

// What a continue files for the stretch it starts; a playback of a continued
// game starts from it too, so both must come from here.
void FileAsTheLastContinue(int continues) {
    if (playMode == kMainGame) currentRecord.score = std::min(continues, kMaxScoreContinues);
    currentRecord.livesAtStageStart = lives;
}

}  // namespace

namespace {

constexpr int kStreamsInMemory = -2;  // a playback of the input streams as they are

// A start of a live game or of a playback; `replaySlot` -1 for a live game.
void BeginGame(int mode, int stage, int replaySlot) {
    gameInProgress = true;
    stageCleared = false;
    continuesUsed = 0;
    ClearAllRecords();
    clearBonusSeconds = bloomBonusSeconds = 0;
    releaseGauge = 0;
    noAttack = true;
    practiceCard = -1;
    replayPlayback = replaySlot != -1;
    if (replayPlayback) {
        // A slot that cannot be read leaves the buffer as it was.
        if (replaySlot != kStreamsInMemory) CallHook(worldHooks.loadReplay, replaySlot);
        CopyStageRecordsFromReplay();
        const ReplayHeader& replay = replayBuffer;
        difficulty = Bounded(replay.difficulty, 0, 7, 1, "replay difficulty");
        lives = replay.livesAtStart;
        randomSeed = replay.randomSeed;
        mode = Bounded(replay.playMode, kMainGame, kPurpleWing, kMainGame, "replay play mode");
    } else {
        difficulty = Bounded(systemData->difficulty, 0, 2, 1, "difficulty setting");
        lives = systemData->startingLives;
        randomSeed = plat::Random(99999);
        mode = Bounded(mode, kMainGame, kPurpleWing, kMainGame, "play mode");
    }
    EnterMode(mode, stage);
    if (replayPlayback && replayBuffer.continuesUsed > 0) FileAsTheLastContinue(replayBuffer.continuesUsed);
    if (!replayPlayback) CountIn(systemData->playCounts);
    BeginStretch(replayPlayback ? replayBuffer.slowType : input.config.slowType);
}

}  // namespace

void StartGame(int mode, int stage, int replaySlot, bool retry) {
    if (retry) {
        mode = lastStart.mode;
        stage = lastStart.stage;
        replaySlot = lastStart.replaySlot;
    } else {
        lastStart = StartArguments{mode, stage, replaySlot};
    }
    CallHook(worldHooks.clearInputStreams);
    takenOverStage = takenOverFrame = 0;
    stretchReplayed = false;
    BeginGame(mode, stage, replaySlot);
}

void RestartPlayback(int stage) {
    RewindInputStreams();
    stretchReplayed = true;
    BeginGame(replayBuffer.playMode, stage, kStreamsInMemory);
}

void TakeOverReplay() {
    takenOverStage = stageIndex;
    takenOverFrame = frameCounter;
    PlayOnLive();
}

void PlayOnLive() {
    KeepInputBeforeNow(stageIndex, frameCounter);
    replayPlayback = false;
    // What the replay's header said of the game, which a save writes again.
    continuesUsed = std::max(replayBuffer.continuesUsed, 0);
}

void ContinueGame() {
    CallHook(worldHooks.clearInputStreams);
    if (GameCountsForRecords()) {
        CountIn(systemData->playCounts);
        CountIn(systemData->continueCounts);
    }
    stretchReplayed = false;
    ++continuesUsed;
    gameInProgress = true;
    stageCleared = false;
    noAttack = true;
    startStage = stageIndex;
    ClearAllRecords();
    clearBonusSeconds = bloomBonusSeconds = 0;
    lives = livesAtStart;
    releaseGauge = 0;
    randomSeed = plat::Random(99999);
    FileAsTheLastContinue(continuesUsed);
    BeginStretch(kKeepSlowType);
}

void NextStage() {
    gameInProgress = true;
    stretchReplayed = false;
    StoreStageRecord();
    if (GameCountsForRecords() && playMode != kPractice) {
        SystemData& data = *systemData;
        if (stageIndex >= 1 && stageIndex <= 4 && data.progress == stageIndex) data.progress = stageIndex + 1;
        if (noAttack) {
            if (stageIndex >= 1 && stageIndex <= 6) data.noAttackChapters |= 1 << (stageIndex - 1);
            data.achievements[kAchievementNoAttackClear] = 1;
            if ((data.noAttackChapters & kChapters1To5) == kChapters1To5)
                data.achievements[kAchievementAllNoAttack] = 1;
        }
    }
    currentRecord.livesAtStageStart = lives;
    ++stageIndex;
    stageCleared = false;
    clearBonusSeconds = bloomBonusSeconds = 0;
    releaseGauge = 0;
    noAttack = true;
    BeginStretch(kKeepSlowType);
}

void EndGame() {
    gameInProgress = false;
    SaveChangedCardHistory();
    // A card practised is no game for the score tables.
    if (GameCountsForRecords() && practiceCard < 0) {
        if (playMode == kReleaseBattle) {
            RegisterScore(*systemData, difficulty, TotalScore(), currentRecord.releaseBattleFrames,
                          currentRecord.releaseBattleCount);
            if (difficulty >= 4 && difficulty <= 6 && currentRecord.releaseBattleCount >= 100)
                systemData->achievements[kAchievementReleaseBattle + difficulty - 4] = 1;
        } else {
            RegisterScore(*systemData, difficulty, TotalScore(), SpringRate(), SumOverStages(&StageRecord::hitsTaken));
        }
    }
    StoreStageRecord();
}

void FinishStage() {
    // Stage 6 leads to the ending only outside the main game; every other case opens the result
    // dialog.
    if (playMode != kMainGame && stageIndex == 6) {
        ScheduleTransition(kTransitionExEnding, 0, 1, -1);
        screenFade.mode = 2;
    } else {
        CallHook(worldHooks.openResult, 1);
    }
}
