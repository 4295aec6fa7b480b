// Watching a replay with the viewer's controls: every jump, step, speed and
// take-over lands on exactly the state of the uninterrupted playback.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/platform/headless/sound_log.h"
#include "scenario/replay_fixture.h"
#include "scenes/pause_dialogs.h"
#include "shell/stage_jumps.h"
#include "shell/viewer_state.h"

namespace {

constexpr int kSlot = 5;
constexpr int kSpace = 57, kPeriod = 52, kPageUp = 201, kKey1 = 2, kKey5 = 6;

class ReplayViewer : public ReplayScenario {
protected:
    // The scripted player's chapter with hits, releases and the boss, watched
    // once without a control: the state at every frame.
    void SetUp() override {
        ReplayScenario::SetUp();
        if (HasFatalFailure()) return;
        std::string out;
        ASSERT_EQ(RunTool("record --script " + Script() + " --out " + ReplaySlotPath(kSlot) +
                              " --difficulty 0 --seed 1 --lives 9 --data " + ZELTAVO_TEST_DATA_DIR,
                          &out, true),
                  0)
            << out;
        FromTheSplashToTheTitle();
        if (HasFatalFailure()) return;
        Recorded whole;
        whole.ended = true;
        normal_ = WatchInTheLoop(whole, kSlot);
    }
    static std::string Script() { return std::string(ZELTAVO_SCENARIO_SCRIPTS) + "/through_the_chapter.txt"; }

    // From the browser up to the loop frame that began the playback.
    void StartWatching() {
        StartFromTheBrowser(kSlot);
        for (int i = 0; i < 200 && !gameInProgress; ++i) Frames(1);
        ASSERT_TRUE(gameInProgress && replayPlayback);
        ASSERT_EQ(frameCounter, 0);
    }
    void ExpectTheUninterruptedStateAt(int frame) {
        ASSERT_EQ(frameCounter, frame);
        ASSERT_EQ(normal_.digestAt.count(frame), 1u);
        EXPECT_EQ(GameStateDigest(), normal_.digestAt.at(frame)) << "at frame " << frame;
    }
    // Down for one frame, up for the next, in which the viewer acts on it.
    void Tap(int scanCode) {
        plat::headless::SetKeyDown(scanCode, true);
        Frames(1);
        plat::headless::SetKeyDown(scanCode, false);
        Frames(1);
    }

    Watched normal_;
};

TEST_F(ReplayViewer, JumpsBackAndForthLandOnTheUninterruptedState) {
    ASSERT_FALSE(HasFatalFailure());
    StartWatching();
    ASSERT_FALSE(HasFatalFailure());
    const std::uint64_t atTheStart = GameStateDigest();
    const StageMoments& m = viewer.moments;
    ASSERT_TRUE(m.found);
    ASSERT_FALSE(m.hits.empty());
    ASSERT_FALSE(m.releases.empty());
    ASSERT_GE(m.phases.size(), 10u);
    const int last = normal_.digestAt.rbegin()->first;
    EXPECT_EQ(m.length, last);
    const int hit = m.hits[m.hits.size() / 2], release = m.releases.back(), phase = m.phases.back();
    const struct {
        const char* what;
        int frame;
    } targets[] = {
        {"midway", 6000},      {"the last frame", last}, {"just before a hit", hit - 1},
        {"the hit", hit},      {"just after it", hit + 1}, {"across a release", release + 1},
        {"before it", release - 1}, {"a boss phase begins", phase}, {"inside it", phase + 2},
        {"early on", 61},
    };
    for (const auto& t : targets) {
        SCOPED_TRACE(t.what);
        JumpTo(t.frame, false);
        ExpectTheUninterruptedStateAt(t.frame);
    }
    JumpTo(0, false);
    EXPECT_EQ(frameCounter, 0);
    EXPECT_EQ(GameStateDigest(), atTheStart);
    // And the playback goes on from there as ever.
    Frames(120);
    ExpectTheUninterruptedStateAt(120);
}

TEST_F(ReplayViewer, PauseStepSpeedsAndJumpKeysRunTheRecordedFrames) {
    ASSERT_FALSE(HasFatalFailure());
    StartWatching();
    ASSERT_FALSE(HasFatalFailure());
    Frames(800);
    Tap(kSpace);
    const int paused = frameCounter;
    Frames(30);
    EXPECT_EQ(frameCounter, paused) << "paused";
    Tap(kPeriod);
    Tap(kPeriod);
    ExpectTheUninterruptedStateAt(paused + 2);
    // Five seconds of play back, wherever the stage's clock skipped ahead.
    const int back = FrameAfterPlaying(viewer.moments, paused + 2, -300);
    Tap(kPageUp);
    ExpectTheUninterruptedStateAt(back);
    Frames(30);
    EXPECT_EQ(frameCounter, back) << "still paused";
    Tap(kSpace);
    const struct {
        int key, loopFrames, gameFrames;
    } speeds[] = {{kKey1, 40, 10}, {kKey1 + 1, 40, 20}, {kKey1 + 2, 40, 40}, {kKey1 + 3, 40, 80}, {kKey5, 40, 160}};
    for (const auto& s : speeds) {
        SCOPED_TRACE("speed key " + std::to_string(s.key - 1));
        Tap(s.key);
        const int from = frameCounter;
        Frames(s.loopFrames);
        ExpectTheUninterruptedStateAt(from + s.gameFrames);
    }
}

TEST_F(ReplayViewer, TheMusicGoesOnWhereItBelongsAfterAJump) {
    ASSERT_FALSE(HasFatalFailure());
    // When the boss's track begins in the uninterrupted playback.
    StartWatching();
    ASSERT_FALSE(HasFatalFailure());
    int began = -1, boss = -1;
    while (gameInProgress && began < 0) {
        plat::headless::ClearSoundLog();
        Frames(1);
        for (const auto& call : plat::headless::SoundCalls("play")) {
            const plat::headless::SoundState* s = plat::headless::FindSound(call.handle);
            if (s && s->path.find("boss1.ogg") != std::string::npos) {
                began = frameCounter;
                boss = call.handle;
            }
        }
    }
    ASSERT_GT(began, 0);
    for (const int target : {began + 1800, began - 600, began + 60}) {
        SCOPED_TRACE("to frame " + std::to_string(target));
        plat::headless::ClearSoundLog();
        JumpTo(target, false);
        const plat::headless::SoundState* track = plat::headless::FindSound(boss);
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->playing, target >= began);
        if (target >= began) {
            EXPECT_NEAR(track->position, (target - began + 1) * 735L, 735);
        }
    }
}

// Taking over at a frame and holding a script's keys from there plays the
// game that a recording of the two inputs spliced at that frame plays.
TEST_F(ReplayViewer, ATakeOverPlaysAsTheSplicedInputDigestByDigest) {
    ASSERT_FALSE(HasFatalFailure());
    constexpr int kAt = 3000;
    const std::string data = std::string(" --data ") + ZELTAVO_TEST_DATA_DIR;
    std::ofstream("after.txt") << "3000 17\n3100 20\n3300 24\n3600 0\n";
    std::ifstream chapter(Script());
    std::ofstream spliced("spliced.txt");
    for (std::string line; std::getline(chapter, line);) {
        std::istringstream fields(line);
        int frame = -1;
        if (line.empty() || line[0] == '#' || !(fields >> frame) || frame >= kAt) continue;
        spliced << line << "\n";
    }
    spliced << std::ifstream("after.txt").rdbuf();
    spliced.close();
    std::string out;
    ASSERT_EQ(RunTool("record --from " + ReplaySlotPath(kSlot) + " --at " + std::to_string(kAt) +
                          " --script after.txt --out over.qkrn" + data,
                      &out),
              0)
        << out;
    ASSERT_EQ(RunTool("record --script spliced.txt --difficulty 0 --seed 1 --lives 9 --out spliced.qkrn" + data, &out),
              0)
        << out;
    const Outcome over = RunVerify("over.qkrn", 30000), recorded = RunVerify("spliced.qkrn", 30000);
    EXPECT_EQ(over.status, 0) << over.output;
    EXPECT_GT(over.digests.size(), kAt / 60u);
    EXPECT_EQ(over.digests, recorded.digests);
    EXPECT_EQ(over.totalLine, recorded.totalLine);
    // Up to the frame, the replay's own game.
    const auto upTo = [](const std::vector<std::string>& lines, int last) {
        std::vector<std::string> kept;
        for (const std::string& line : lines)
            if (std::stoi(line.substr(line.find("frame ") + 6)) <= last) kept.push_back(line);
        return kept;
    };
    EXPECT_EQ(upTo(over.digests, kAt), upTo(normal_.digests, kAt));
    EXPECT_NE(upTo(over.digests, kAt + 600), upTo(normal_.digests, kAt + 600));

    ASSERT_EQ(RunTool("info --json over.qkrn", &out, true), 0) << out;
    const nlohmann::json info = nlohmann::json::parse(out);
    EXPECT_EQ(info[0]["takenOver"]["stage"], 1);
    EXPECT_EQ(info[0]["takenOver"]["frame"], kAt);
    ASSERT_EQ(RunTool("info --json spliced.qkrn", &out, true), 0) << out;
    EXPECT_FALSE(nlohmann::json::parse(out)[0].contains("takenOver"));
    // A frame the replay never reaches writes nothing.
    EXPECT_EQ(RunTool("record --from " + ReplaySlotPath(kSlot) + " --at 900000 --script after.txt --out never.qkrn" +
                          data,
                      &out),
              1)
        << out;
    EXPECT_NE(out.find("ends before frame 900000"), std::string::npos) << out;
}

// The pause menu's rows, counted from "復帰".
constexpr int kRowRetry = 1, kRowBack = 3, kRowSetMark = 4, kRowToMark = 5;
constexpr int kEnter = 28;

class PracticeJumps : public ReplayViewer {
protected:
    // Pauses, and decides on `row` of the pause menu once it takes input.
    void PauseOn(int row) {
        ASSERT_EQ(menuSystem.overlayState, kOverlayNone);
        Press(key::kEsc);
        WaitFor<C_PauseMenu>(5);
        ChooseRow(row);
    }
    void ChooseRow(int row) {
        Frames(20);
        for (int r = 0; r < row; ++r) Press(key::kDown);
        Press(key::kZ);
    }
    // The pause menu that waits after a jump, left with the pause key.
    void ResumeAfterTheJump() {
        ASSERT_EQ(menuSystem.overlayState, kOverlayPause);
        Frames(20);
        Press(key::kEsc);
        for (int i = 0; i < 60 && menuSystem.overlayState != kOverlayNone; ++i) Frames(1);
        ASSERT_EQ(menuSystem.overlayState, kOverlayNone);
    }
    // Live play with the script's keys, the state logged at every frame.
    void Play(const ScriptedGame& game, int frames, std::map<int, std::uint64_t>& log) {
        for (int i = 0; i < frames && gameInProgress && menuSystem.overlayState == kOverlayNone; ++i) {
            KeysForFrame(game);
            Frames(1);
            log[frameCounter] = GameStateDigest();
        }
        plat::headless::ReleaseAllInput();
    }
    void ExpectLoggedStateAt(const std::map<int, std::uint64_t>& log, int frame) {
        ASSERT_EQ(frameCounter, frame);
        ASSERT_EQ(log.count(frame), 1u);
        EXPECT_EQ(GameStateDigest(), log.at(frame)) << "at frame " << frame;
    }
    // To the end of the game and through the dialogs into `slot`; then a
    // fresh tool verifies it.
    Outcome SaveAndVerify(const ScriptedGame& game, int slot) {
        std::map<int, std::uint64_t> rest;
        for (int i = 0; i < 40000 && gameInProgress; ++i) {
            if (menuSystem.overlayState == kOverlayNone) KeysForFrame(game);
            Frames(1);
        }
        plat::headless::ReleaseAllInput();
        const std::int64_t total = TotalScore();
        SaveThroughTheDialogs(slot);
        Outcome fresh = RunVerify(ReplaySlotPath(slot), 40000);
        EXPECT_EQ(fresh.totalLine,
                  "total " + std::to_string(total) + " (the file says " + std::to_string(total) + ")");
        return fresh;
    }
};

TEST_F(PracticeJumps, BackFiveSecondsAndToTheMarkPlayOnFromTheStateThatWasThere) {
    ASSERT_FALSE(HasFatalFailure());
    std::mt19937 random(37);
    ScriptedGame game = RandomGame(random, 0);
    game.difficulty = 1;
    game.lives = 2;
    ToTitle();
    StartPracticeFromTheMenus(game);
    ASSERT_FALSE(HasFatalFailure());
    std::map<int, std::uint64_t> log;
    Play(game, 1500, log);
    // Five seconds of play back, wherever the stage's clock skipped ahead.
    const int back = FrameAfterPlaying(PlayedMoments(), frameCounter, -300);
    PauseOn(kRowBack);
    Frames(1);
    ExpectLoggedStateAt(log, back);
    ResumeAfterTheJump();
    ASSERT_FALSE(HasFatalFailure());
    Play(game, 100, log);
    const int marked = frameCounter;
    PauseOn(kRowSetMark);
    for (int i = 0; i < 60 && menuSystem.overlayState != kOverlayNone; ++i) Frames(1);
    const ScriptedGame other = RandomGame(random, 1);
    std::map<int, std::uint64_t> elsewhere;
    Play(other, 400, elsewhere);
    PauseOn(kRowToMark);
    Frames(1);
    ExpectLoggedStateAt(log, marked);
    ResumeAfterTheJump();
    ASSERT_FALSE(HasFatalFailure());
    // The game as finally played is what the replay holds.
    const Outcome fresh = SaveAndVerify(game, 6);
    EXPECT_EQ(fresh.status, 0) << fresh.output;
}

// As a player goes: watch a replay, go back in it, take it over, get hit,
// retry from five seconds before the hit, and save the game.
TEST_F(PracticeJumps, WatchSeekTakeOverGetHitRetryBeforeItSaveAndVerify) {
    ASSERT_FALSE(HasFatalFailure());
    const SystemData before = *systemData;
    StartWatching();
    ASSERT_FALSE(HasFatalFailure());
    Frames(2600);
    Tap(kPageUp);
    Tap(kEnter);
    const int takeOver = frameCounter;  // the game waits in the pause menu
    EXPECT_FALSE(replayPlayback);
    EXPECT_EQ(menuSystem.overlayState, kOverlayPause);
    EXPECT_EQ(takenOverStage, 1);
    EXPECT_EQ(takenOverFrame, takeOver);
    ResumeAfterTheJump();
    ASSERT_FALSE(HasFatalFailure());
    // Standing still in the first waves: a hit before long. Up to the
    // take-over, the states are the replay's.
    std::map<int, std::uint64_t> log = normal_.digestAt;
    const ScriptedGame idle{"idle", 0, 9, {{0, {}}}, -1, 0};
    const int hits = currentRecord.hitsTaken;
    for (int i = 0; i < 3000 && currentRecord.hitsTaken == hits; ++i) Play(idle, 1, log);
    ASSERT_GT(currentRecord.hitsTaken, hits);
    const int beforeTheHit = FrameAfterPlaying(PlayedMoments(), frameCounter, -300);
    Play(idle, 30, log);
    PauseOn(kRowRetry);
    WaitFor<C_PauseAsk>(5);
    ChooseRow(2);
    Frames(1);
    ExpectLoggedStateAt(log, beforeTheHit);
    ResumeAfterTheJump();
    ASSERT_FALSE(HasFatalFailure());
    const ScriptedGame dodging{"dodging", 0, 9, {{0, {key::kZ, key::kLeft}}, {40, {key::kZ, key::kRight}}}, -1, 0};
    const Outcome fresh = SaveAndVerify(dodging, 7);
    EXPECT_EQ(fresh.status, 0) << fresh.output;
    ReplayHeader saved;
    LoadReplayHeader(saved, 7);
    EXPECT_EQ(saved.takenOverStage, 1);
    EXPECT_EQ(saved.takenOverFrame, takeOver);
    // Practice: no score, no play counted.
    EXPECT_EQ(std::memcmp(systemData->scores, before.scores, sizeof before.scores), 0);
    EXPECT_EQ(systemData->playCounts[0], before.playCounts[0]);
    EXPECT_EQ(systemData->clearCounts[0], before.clearCounts[0]);
}

}  // namespace
