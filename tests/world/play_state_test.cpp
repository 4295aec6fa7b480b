// Starting, continuing and ending games, the frame's update order and the
// stage statistics.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "app/platform/random.h"
#include "app/platform/text.h"
#include "app/transition.h"
#include "hook_recorder.h"
#include "scenes/dialog_link.h"
#include "world/play_names.h"
#include "world/process_list.h"
#include "world/replay_file.h"
#include "world/replay_header.h"
#include "world_fixture.h"

namespace {

using PlayStateTest = WorldTest;

// Remembers what it saw of the frame when it was updated.
struct FrameProbe : C_ObjProcess {
    // Draws one random number per update, so the test can tell which seed the frame began with and
    // that nothing drew before the probe. Answering true keeps it in the process list.
    bool Update() override {
        ++updates;
        firstDraw = plat::RandomRaw();
        frameSeen = frameCounter;
        return true;
    }
    void Draw() override {}
    void Kill() override {}
    int updates = 0, frameSeen = -1;
    std::uint32_t firstDraw = 0;
};

// Globals, because the stage hook's lambda captures nothing and needs somewhere to leave what it
// saw.
int stageStepFrame = -1, stageStepStage = -1;

TEST_F(PlayStateTest, FrameReseedsFirstThenRunsStageBeforeTheCountAndObjectsAfter) {
    StartGame(0, 1, -1, false);
    // Set after StartGame, which picks a seed of its own for a live game.
    randomSeed = 1000;
    frameCounter = 5;
    worldHooks.stageStep = [](int stage) {
        stageStepStage = stage;
        stageStepFrame = frameCounter;
    };
    FrameProbe probe;
    RegisterProcess(&probe);
    // Only the raw held mask is set. The count that the game sees must come out of GameUpdate
    // itself.
    input.heldMask = 1u << static_cast<int>(Action::right);
    GameUpdate();
    // The frame's seed is randomSeed plus the counter before it is raised: 1000 + 5. Seeding again
    // here repeats the first number of that sequence. It has to wait until GameUpdate is done,
    // because both share one generator.
    plat::SeedRandom(1005);
    EXPECT_EQ(probe.firstDraw, plat::RandomRaw());
    EXPECT_EQ(stageStepStage, 1);
    EXPECT_EQ(stageStepFrame, 5);
    // The stage step saw 5 and the objects see 6, so the counter goes up between the two. Moving
    // it would shift what stage scripts and objects take as the current frame.
    EXPECT_EQ(probe.frameSeen, 6);
    EXPECT_EQ(input.gameCounts[Action::right], 1);  // the live buttons, seen by the game
    EXPECT_EQ(player.x, 405);
    ClearAllProcesses();  // before the probe goes
}

TEST_F(PlayStateTest, FreezingOverlaysStopTheFrameAndGameOverDoesNot) {
    struct Case {
        int overlay;
        bool runs;
    };
    InstallDialogLink();  // the pause reaches the game through it
    for (const Case c : {Case{kOverlayPause, false}, Case{kOverlayFrozen, false}, Case{kOverlayGameOver, true}}) {
        StartGame(4, 1, -1, false);  // purple wing: a stage without a script just runs
        FrameProbe probe;
        RegisterProcess(&probe);
        menuSystem.overlayState = c.overlay;
        // A frozen frame must leave both the counter and the objects untouched, hence two checks.
        // Under the game over overlay the world keeps moving.
        GameUpdate();
        EXPECT_EQ(frameCounter, c.runs ? 1 : 0) << "overlay " << c.overlay;
        EXPECT_EQ(probe.updates, c.runs ? 1 : 0);
        // The probe lives only for this pass, while the process list keeps a pointer to it.
        ClearAllProcesses();
    }
}

TEST_F(PlayStateTest, PausePressOpensTheOverlayAndFreezesThatFrame) {
    InstallDialogLink();
    StartGame(0, 1, -1, false);
    // A count of 1 stands for the first frame of a press. The overlay must open before the frame's
    // work begins, so the same call already leaves the counter at 0.
    input.counts[Action::pause] = 1;
    GameUpdate();
    EXPECT_EQ(menuSystem.overlayState, kOverlayPause);
    EXPECT_EQ(frameCounter, 0);
}

TEST_F(PlayStateTest, StartSetsEachModesStageDifficultyAndLives) {
    struct Case {
        int mode;
        int stage, difficulty, lives;
    };
    // Modes 0 and 1 take difficulty and lives from the settings, and mode 1 its stage from the
    // practice chapter. The others have fixed stages 6, 7 and 8. Mode 3 adds 4 to the chosen
    // difficulty, so 2 becomes 6; modes 2 and 4 ignore the setting.
    const Case cases[] = {{0, 1, 2, 5}, {1, 3, 2, 5}, {2, 6, 3, 2}, {3, 7, 6, 0}, {4, 8, 7, 2}};
    for (const Case& c : cases) {
        settings_.difficulty = 2;
        settings_.startingLives = 5;
        settings_.practiceChapter = 3;
        settings_.playCounts[c.difficulty] = 0;
        // Leftovers of an earlier game. The start must clear them, or the gauge and the total
        // score below would not be 0.
        releaseGauge = 100;
        currentRecord.score = 77;
        stageRecords[2].score = 55;
        ClearAllProcesses();
        // The stage argument 9 fits no case, which shows that a live game takes its stage from the
        // mode and the settings instead.
        StartGame(c.mode, 9, -1, false);
        EXPECT_EQ(playMode, c.mode);
        EXPECT_EQ(stageIndex, c.stage) << "mode " << c.mode;
        EXPECT_EQ(startStage, c.stage);
        EXPECT_EQ(difficulty, c.difficulty) << "mode " << c.mode;
        EXPECT_EQ(lives, c.lives);
        EXPECT_EQ(livesAtStart, c.lives);
        EXPECT_EQ(settings_.playCounts[c.difficulty], 1);  // counted under the mode's difficulty
        EXPECT_EQ(TotalScore(), 0);
        EXPECT_EQ(releaseGauge, 0);
        EXPECT_TRUE(noAttack && gameInProgress && !replayPlayback);
        EXPECT_GE(randomSeed, 0);
        EXPECT_LE(randomSeed, 99999);
        ASSERT_EQ(ProcessCount(), 1);
        EXPECT_EQ(ProcessAt(0), &player);
    }
    EXPECT_EQ(currentRecord.livesAtStageStart, 0);  // set by the main game only
    StartGame(0, 1, -1, false);
    EXPECT_EQ(currentRecord.livesAtStageStart, 5);
}

TEST_F(PlayStateTest, SlowTypeComesFromTheOptionUnless99) {
    input.config.slowType = 1;
    StartGame(0, 1, -1, false);
    EXPECT_EQ(player.slowType, 1);
    // With 99 the start leaves the player's own value alone, so the 0 set here survives.
    input.config.slowType = 99;
    player.slowType = 0;
    StartGame(0, 1, -1, false);
    EXPECT_EQ(player.slowType, 0);
    input.config.slowType = 0;
}

TEST_F(PlayStateTest, RetryRepeatsTheSavedArguments) {
    settings_.practiceChapter = 2;
    StartGame(1, 2, -1, false);
    // The last argument asks for a retry, so the mode 0 and stage 1 passed here are ignored in
    // favour of the call before.
    StartGame(0, 1, -1, true);
    EXPECT_EQ(playMode, 1);
    EXPECT_EQ(stageIndex, 2);
}

TEST_F(PlayStateTest, ContinuesShowInTheScoresLastDigitUpToNine) {
    settings_.startingLives = 3;
    StartGame(0, 1, -1, false);
    lives = -1;
    std::vector<std::int64_t> scores;
    // Every continue restarts the score at the number of continues, capped at 9 to stay within one
    // digit. The third gives 3, the twelfth still 9, while continuesUsed goes on to 12.
    for (int k = 1; k <= 12; ++k) {
        ResetGameWorld();
        ContinueGame();
        scores.push_back(currentRecord.score);
    }
    EXPECT_EQ(scores[2], 3);
    EXPECT_EQ(scores[11], 9);
    EXPECT_EQ(continuesUsed, 12);
    EXPECT_EQ(lives, 3);
    EXPECT_EQ(currentRecord.livesAtStageStart, 3);
    EXPECT_EQ(settings_.continueCounts[1], 12);
    // One play for the start and one for each of the 12 continues.
    EXPECT_EQ(settings_.playCounts[1], 13);
    EXPECT_EQ(ProcessCount(), 1);
}

// What a start or a continue filed for the stretch it began.
struct Filed {
    std::int64_t score;
    int livesAtStageStart, lives, stage, difficulty;
    // Compares all members, so one expectation covers the whole snapshot. The stream operator
    // below lets a failure print the figures by name.
    bool operator==(const Filed&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Filed& f) {
    return out << "score " << f.score << ", lives at the start " << f.livesAtStageStart << ", lives " << f.lives
               << ", stage " << f.stage << ", difficulty " << f.difficulty;
}
Filed FiledNow() { return {currentRecord.score, currentRecord.livesAtStageStart, lives, stageIndex, difficulty}; }

// A playback starts where the recorded game's last continue left it, in
// every mode: the same score digit, lives and stage record.
TEST_F(PlayStateTest, PlaybackOfAContinuedGameStartsAsItsLastContinueDid) {
    settings_.startingLives = 3;
    settings_.difficulty = 2;
    for (const int mode : {0, 1, 2, 3, 4}) {
        for (const int continues : {0, 1, 10}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", continues " + std::to_string(continues));
            StartGame(mode, 1, -1, false);
            for (int k = 0; k < continues; ++k) {
                lives = -1;
                ResetGameWorld();
                ContinueGame();
            }
            // Taken before EndGame and the world reset, since both change the globals it reads.
            const Filed live = FiledNow();
            if (mode == 0) {
                EXPECT_EQ(live.score, std::min(continues, 9));
            }
            EndGame();  // files the stage's record, as before any save
            ReplayHeader header;
            BuildReplayHeader(header);
            ResetGameWorld();
            replayBuffer = header;
            // Mode 0 is passed for every recording. The recorded mode must come from the header,
            // or stage and difficulty would differ from the live game in modes 1 to 4.
            StartGame(0, header.startStage, 7, false);
            EXPECT_EQ(FiledNow(), live);
            ResetGameWorld();
        }
    }
    // The replay buffer is global, so it is emptied again for the tests that follow.
    replayBuffer = ClearedReplayHeader();
}

TEST_F(PlayStateTest, NextStageUnlocksAndRecordsNoAttackClearsOutsidePractice) {
    struct Case {
        int mode;
        bool playback, attacked;
        int progress;
        int progressAfter, noAttackFlags, achievement;
    };
    const Case cases[] = {
        {0, false, false, 1, 2, 0x1, 1},
        {0, false, true, 1, 2, 0x0, 0},
        {0, false, false, 3, 3, 0x1, 1},  // the progress only follows the highest chapter
        {1, false, false, 1, 1, 0x0, 0},  // practice changes nothing
        {0, true, false, 1, 1, 0x0, 0},   // nor does a replay
    };
    for (const Case& c : cases) {
        settings_.progress = c.progress;
        settings_.noAttackChapters = 0;
        settings_.achievements[26] = 0;
        settings_.practiceChapter = 1;
        StartGame(c.mode, 1, -1, false);
        // Both flags are overwritten after StartGame, which sets them for a fresh live game: no
        // playback and no attack made yet.
        replayPlayback = c.playback;
        noAttack = !c.attacked;
        currentRecord.score = 1234;
        lives = 4;
        NextStage();
        EXPECT_EQ(settings_.progress, c.progressAfter);
        EXPECT_EQ(settings_.noAttackChapters, c.noAttackFlags);
        EXPECT_EQ(settings_.achievements[26], c.achievement);
        // The move to the next chapter and the filing of the finished record happen in every case,
        // practice and replay included. Only the unlocks in the settings depend on the mode.
        EXPECT_EQ(stageIndex, 2);
        EXPECT_EQ(stageRecords[1].score, 1234);
        EXPECT_EQ(stageRecords[1].stage, 1);
        EXPECT_EQ(currentRecord.score, 0);
        EXPECT_EQ(currentRecord.livesAtStageStart, 4);
        // The flag is raised again for the new chapter, also after one in which the player
        // attacked.
        EXPECT_TRUE(noAttack);
        ClearAllProcesses();
    }
    // Bits 0 to 3 stand for chapters 1 to 4. Clearing chapter 5 without an attack completes the
    // set and earns the second achievement.
    settings_.noAttackChapters = 0x0f;
    settings_.achievements[27] = 0;
    StartGame(0, 1, -1, false);
    stageIndex = 5;
    NextStage();
    EXPECT_EQ(settings_.achievements[27], 1);
}

TEST_F(PlayStateTest, StageGradeFollowsItsRules) {
    struct Case {
        bool cleared, noAttackLeft;
        int difficulty, stage, bloom, absorbed;
        int grade;
    };
    // The rules are tried in order and the first that fits decides. Each row drops the condition
    // that decided the one before but keeps the later ones: not cleared, no attack, difficulty 3,
    // stage 8, bloom bonus, and last a spring rate above 99, which 5000 / 50 = 100 just reaches.
    const Case cases[] = {
        {false, true, 3, 8, 5, 9999, 0}, {true, true, 3, 8, 5, 9999, 4}, {true, false, 3, 8, 5, 9999, 5},
        {true, false, 1, 8, 5, 9999, 6}, {true, false, 1, 1, 5, 9999, 3}, {true, false, 1, 1, 0, 5000, 2},
        {true, false, 1, 1, 0, 4999, 1},  // 4999 / 50 = 99 is not above 99
    };
    for (const Case& c : cases) {
        stageCleared = c.cleared;
        noAttack = c.noAttackLeft;
        difficulty = c.difficulty;
        stageIndex = c.stage;
        bloomBonusSeconds = c.bloom;
        currentRecord.absorbed = c.absorbed;
        EXPECT_EQ(StageGrade(), c.grade);
    }
    EXPECT_STREQ(GradeName(2), SJ("開花"));
    EXPECT_STREQ(GradeName(7), "");
}

TEST_F(PlayStateTest, SpringRateAndTotalSumTheCurrentAndFinishedStages) {
    currentRecord = StageRecord{};
    currentRecord.absorbed = 60;  // 60 / 50 = 1 alone, but 110 / 50 = 2 together
    currentRecord.score = 5;
    stageRecords[1].absorbed = 50;
    stageRecords[1].sakura = 250;
    stageRecords[2].destroyed = 19;
    stageRecords[2].releases = 10;
    stageRecords[2].score = 1000;
    stageRecords[0].score = 1000000;  // never counted
    stageRecords[0].absorbed = 1000;
    // Every kind is summed over the stages before it is divided: 110 / 50, 250 / 100, 19 / 10 and
    // 10 / 10, each rounded down. Dividing stage by stage would lose points.
    EXPECT_EQ(SpringRate(), 2 + 2 + 1 + 1);
    EXPECT_EQ(TotalScore(), 1005);
}

TEST_F(PlayStateTest, EndGameRegistersTheScoreWithRateAndHits) {
    StartGame(0, 1, -1, false);
    stageRecords[1].score = 500000;
    stageRecords[1].hitsTaken = 2;
    currentRecord.score = 100000;
    currentRecord.hitsTaken = 1;
    currentRecord.absorbed = 100;
    // Moves the running record to entry 2, so that filing it does not overwrite the finished
    // chapter 1.
    stageIndex = 2;
    EndGame();
    EXPECT_FALSE(gameInProgress);
    const ScoreEntry& best = settings_.scores[1][0];
    // 500000 + 100000: the running stage counts once, although EndGame also files it. The two
    // figures are the spring rate, 100 / 50 = 2, and the hits, 2 + 1 = 3.
    EXPECT_EQ(best.scoreLow, 600000u);
    EXPECT_EQ(best.figure1, 2);
    EXPECT_EQ(best.figure2, 3);
    EXPECT_EQ(stageRecords[2].score, 100000);
}

TEST_F(PlayStateTest, ReleaseBattleEndRecordsTimeCountAndItsAchievement) {
    settings_.difficulty = 1;
    StartGame(3, 1, -1, false);
    currentRecord.releaseBattleFrames = 3600;
    currentRecord.releaseBattleCount = 100;
    currentRecord.score = 10;
    EndGame();
    // Row 5 is the difficulty setting 1 plus the 4 that the release battle adds. In this mode the
    // two figures hold the frames and the count instead of rate and hits.
    EXPECT_EQ(settings_.scores[5][0].figure1, 3600);
    EXPECT_EQ(settings_.scores[5][0].figure2, 100);
    EXPECT_EQ(settings_.achievements[24], 1);
}

TEST_F(PlayStateTest, PlaybackFromChapterThreeKeepsTheEarlierChapters) {
    ReplayHeader header = ClearedReplayHeader();
    header.difficulty = 2;
    header.playMode = 0;
    header.livesAtStart = 4;
    header.continuesUsed = 12;
    header.randomSeed = 4242;
    header.slowType = 1;
    // Four chapters are filled though playback starts at the third. The records of 3 and 4 must
    // not enter the total, as they are about to be played again. The lives run 4, 3, 2, 1, so each
    // chapter can be told by its value.
    for (int s = 1; s <= 4; ++s) {
        header.stageRecords[s].score = 1000 * s;
        header.stageRecords[s].livesAtStageStart = 5 - s;
    }
    replayBuffer = header;
    StartGame(0, 3, 7, false);
    EXPECT_TRUE(replayPlayback);
    EXPECT_EQ(stageIndex, 3);
    EXPECT_EQ(difficulty, 2);
    EXPECT_EQ(randomSeed, 4242);
    EXPECT_EQ(livesAtStart, 4);
    EXPECT_EQ(lives, 2);  // as chapter 3 began
    EXPECT_EQ(currentRecord.livesAtStageStart, 2);  // filed as the recorded game filed it
    EXPECT_EQ(player.slowType, 1);
    EXPECT_EQ(TotalScore(), 1000 + 2000 + 9);  // chapters 1 and 2, plus the continues digit
    EXPECT_EQ(settings_.playCounts[2], 0);     // a replay is no play
    replayBuffer = ClearedReplayHeader();
}

TEST_F(PlayStateTest, FinishStageEndsTheSpecialChapterAndOtherwiseOpensTheResult) {
    HookRecorder& hooks = HookRecorder::Install();
    pendingTransition = PendingTransition{};
    playMode = 2;
    stageIndex = 6;
    FinishStage();
    EXPECT_EQ(pendingTransition.code, kTransitionExEnding);
    EXPECT_EQ(pendingTransition.delay, 0);
    EXPECT_EQ(screenFade.mode, 2);
    EXPECT_TRUE(hooks.results.empty());
    // Both globals are cleared between the two halves, or the first ending would still be pending
    // when the second is checked.
    pendingTransition = PendingTransition{};
    screenFade = ScreenFade{};
    playMode = 0;
    FinishStage();
    EXPECT_EQ(pendingTransition.code, kTransitionNone);
    EXPECT_EQ(hooks.results, (std::vector<int>{1}));
}

TEST_F(PlayStateTest, OddSettingsAreBoundedBeforeTheyIndexAnything) {
    settings_.difficulty = 40;
    settings_.practiceChapter = -3;
    StartGame(1, 1, -1, false);
    // Out of range values fall back to 1, both above and below the range. This matters because
    // difficulty and stage index the score and record tables.
    EXPECT_EQ(difficulty, 1);
    EXPECT_EQ(stageIndex, 1);
    stageIndex = 10;
    StoreStageRecord();  // no entry for it: dropped, nothing written past the table
    // The running record also keeps its stage number 0, which shows that the call gave up before
    // changing anything.
    EXPECT_EQ(currentRecord.stage, 0);
}

TEST_F(PlayStateTest, HeaderNamesTheReleaseBattleAndPurpleWingDifficulties) {
    EXPECT_STREQ(HeaderDifficultyName(1, 1), SJ("熟練"));
    // The second argument is the stage: 7 puts the battle's name before the difficulty, and 8
    // replaces the difficulty's name altogether.
    EXPECT_STREQ(HeaderDifficultyName(1, 7), SJ("解放合戦 - 熟練"));
    EXPECT_STREQ(HeaderDifficultyName(0, 8), SJ("紫翼"));
    EXPECT_STREQ(StageName(5), SJ("最終章"));
    EXPECT_STREQ(StageName(9), "");
}

}  // namespace
