// Watching a replay with the viewer's controls: every jump, step, speed and
// take-over lands on exactly the state of the uninterrupted playback.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/platform/headless/sound_log.h"
#include "scenario/replay_fixture.h"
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

}  // namespace
