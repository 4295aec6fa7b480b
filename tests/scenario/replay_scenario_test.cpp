// Games played from the menus with scripted keys, saved through the dialogs
// that follow a game and played back twice, from the replay browser and by
// zeltavo-replay: the state digests of all three runs agree line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>

#include "app/platform/text.h"
#include "scenario/replay_fixture.h"

namespace {

TEST_F(ReplayScenario, RecordedGamesPlayBackAlikeInTheGameAndInTheTool) {
    FromTheSplashToTheTitle();
    ASSERT_FALSE(HasFatalFailure());

    const ScriptedGame games[] = {
        {"idle on the last life", 1, 0, {}, -1, 0},
        {"weaving and shooting", 2, 3,
         {{0, {}},
          {10, {key::kZ, key::kRight}},
          {200, {key::kZ, key::kLeft, key::kUp}},
          {420, {key::kZ, kSwitchKey}},
          {426, {key::kZ, key::kLShift, key::kLeft}},
          {700, {key::kX}},
          {703, {key::kDown, 30}},
          {1500, {key::kRight, key::kUp}},
          {2100, {}}},
         -1, 1},
        {"shot held into the stage, a pause with a press inside it", 0, 2,
         {{0, {key::kZ}}, {300, {key::kZ, key::kLeft}}, {900, {key::kZ, key::kRight}}}, 500, 2},
    };
    for (const ScriptedGame& game : games) {
        SCOPED_TRACE(game.what);
        const Recorded r = Record(game);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(r.digests.empty());
        EXPECT_EQ(r.header.difficulty, game.difficulty);
        EXPECT_EQ(r.header.livesAtStart, game.lives);
        EXPECT_EQ(r.header.totalScore, r.total);

        const Watched loop = WatchInTheLoop(r, game.slot);
        ASSERT_FALSE(HasFatalFailure());
        // The played-back streams open at frame 0, with the shot down when it
        // was held into the stage.
        const InputStream& stream = inputStreams.stages[1];
        ASSERT_FALSE(stream.eventFrames.empty());
        EXPECT_EQ(stream.eventFrames[0], 0);
        const bool shotAtEntry = HoldsShotAtEntry(game);
        EXPECT_EQ((stream.eventMasks[0] >> static_cast<int>(Action::shotForward)) & 1, shotAtEntry ? 1 : 0);
        EXPECT_EQ(loop.digests, r.digests);
        if (r.ended) {
            EXPECT_EQ(loop.total, r.total);
        }

        // The tool plays past a cut game's last frame, up to its limit.
        const Outcome tool = RunVerify(ReplaySlotPath(game.slot), 300 + r.lastFrame);
        ASSERT_GE(tool.digests.size(), r.digests.size());
        EXPECT_EQ(std::vector<std::string>(tool.digests.begin(), tool.digests.begin() + r.digests.size()), r.digests);
        if (r.ended) {
            EXPECT_EQ(tool.status, 0);
            EXPECT_EQ(tool.digests.size(), r.digests.size());
            EXPECT_EQ(tool.totalLine, "total " + std::to_string(r.total) + " (the file says " +
                                          std::to_string(r.total) + ")");
        } else {
            EXPECT_EQ(tool.status, 1);  // saved before its end: it does not end as the file claims
        }
    }
}

}  // namespace

namespace {

// Every file under the folder with a hash of its bytes.
std::map<std::string, std::size_t> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::size_t> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().string().find("/data/") != std::string::npos) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::hash<std::string>{}(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return files;
}

using ReplayToolRun = HeadlessGame;

TEST_F(ReplayToolRun, RecordsAScriptedGameAndWritesNothingButItsOutput) {
    std::filesystem::create_directories("Save");
    std::filesystem::create_directories("Replay");
    SystemData settings;
    FillDefaultSystemData(settings);
    SetPlayerName(settings, SJ("記録係"));
    ASSERT_TRUE(SaveSystemData(settings));
    std::ofstream("Save/Key.qkrn") << "player's keys";
    std::ofstream("Replay/QKRN02_RepTrial_00.qkrn") << "player's replay";
    std::ofstream("idle.txt") << "# nobody at the keys\n0 0\n";
    const auto before = FolderContents(".");
    const std::string data = std::string(" --data ") + ZELTAVO_TEST_DATA_DIR;

    std::string out;
    EXPECT_EQ(RunTool("record --script idle.txt --out short.qkrn --lives 0 --max-frames 500" + data, &out), 1) << out;
    EXPECT_NE(out.find("had not ended after 500 frames; nothing written"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists("short.qkrn"));

    // The last life lost standing still: the game ends by itself.
    ASSERT_EQ(RunTool("record --script idle.txt --out idle.qkrn --lives 0 --seed 777 --settings Save/System.qkrn" + data,
                      &out),
              0)
        << out;
    EXPECT_EQ(RunTool("verify idle.qkrn" + data, &out), 0) << out;
    EXPECT_EQ(RunTool("verify idle.qkrn --stage 2" + data, &out), 2) << out;
    EXPECT_NE(out.find("holds no record of chapter 2"), std::string::npos) << out;
    ASSERT_EQ(RunTool("info --json idle.qkrn", &out, true), 0) << out;
    const nlohmann::json info = nlohmann::json::parse(out);
    EXPECT_EQ(info[0]["randomSeed"], 777);
    EXPECT_EQ(info[0]["name"], "記録係");  // from the settings file, which stays as it was
    EXPECT_EQ(info[0]["livesAtStart"], 0);
    EXPECT_EQ(info[0]["format"], 763);
    EXPECT_EQ(info[0]["stageRecords"][1]["hitsTaken"], 1);
    EXPECT_EQ(info[0]["blocks"], nlohmann::json::parse(R"([{"stage":1,"events":1}])"));

    ReplayHeader odd;
    ASSERT_EQ(ReadReplayFile("idle.qkrn", odd, inputStreams), ReplayLoad::kRead);
    odd.playMode = 7;
    ASSERT_TRUE(SaveReplayFile(odd, InputStreams{}, "odd.qkrn"));
    EXPECT_EQ(RunTool("verify odd.qkrn" + data, &out), 2) << out;
    EXPECT_NE(out.find("play mode 7 is none the game can start"), std::string::npos) << out;

    // A file cut inside its only block is still read, and says so.
    std::filesystem::copy_file("idle.qkrn", "cut.qkrn");
    std::filesystem::resize_file("cut.qkrn", std::filesystem::file_size("cut.qkrn") - 2);
    EXPECT_EQ(RunTool("info cut.qkrn", &out), 0) << out;
    EXPECT_NE(out.find("damaged      the block of stage 1 is cut short or malformed; read whole before it: none"),
              std::string::npos)
        << out;

    EXPECT_EQ(RunTool("info idle.qkrn missing.qkrn", &out), 2);
    EXPECT_NE(out.find("missing.qkrn cannot be opened"), std::string::npos) << out;

    auto after = FolderContents(".");
    after.erase(std::filesystem::path("./idle.qkrn").string());
    after.erase(std::filesystem::path("./odd.qkrn").string());
    after.erase(std::filesystem::path("./cut.qkrn").string());
    EXPECT_EQ(after, before);
}

// A file whose stage record was edited after the game does not verify, even
// with its total left alone, and the tool names the figure; among other
// files it fails alone and sets the exit status.
TEST_F(ReplayToolRun, AnEditedStageRecordIsRefusedByName) {
    std::ofstream("idle.txt") << "0 0\n";
    const std::string data = std::string(" --data ") + ZELTAVO_TEST_DATA_DIR;
    std::string out;
    ASSERT_EQ(RunTool("record --script idle.txt --out idle.qkrn --lives 1 --seed 4" + data, &out), 0) << out;
    ReplayHeader played;
    ASSERT_EQ(ReadReplayFile("idle.qkrn", played, inputStreams), ReplayLoad::kRead);
    const StageRecord& r = played.stageRecords[1];
    ASSERT_EQ(r.stage, 1);

    struct Edit {
        void (*change)(StageRecord&);
        std::string message;
    };
    const Edit edits[] = {
        {[](StageRecord& e) { e.sakura += 1; }, "stage 1 sakura is " + std::to_string(r.sakura) + " where the file says " +
                                                    std::to_string(r.sakura + 1)},
        {[](StageRecord& e) { e.grade = 3; }, "stage 1 grade is 0 where the file says 3"},
        {[](StageRecord& e) { e.hitsTaken += 1; }, "stage 1 hits is " + std::to_string(r.hitsTaken) +
                                                       " where the file says " + std::to_string(r.hitsTaken + 1)},
        {[](StageRecord& e) { e.releaseBattleFrames = 60; }, "stage 1 release battle frames is 0 where the file says 60"},
        {[](StageRecord& e) { e.stage = 2; }, "stage 1 stage is 1 where the file says 2"},
    };
    std::string files;
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        SCOPED_TRACE(edits[i].message);
        ReplayHeader edited = played;
        edits[i].change(edited.stageRecords[1]);
        const std::string file = "edited" + std::to_string(i) + ".qkrn";
        ASSERT_TRUE(SaveReplayFile(edited, inputStreams, file));
        EXPECT_EQ(RunTool("verify " + file + data, &out), 1) << out;
        EXPECT_NE(out.find(file + ": desync, " + edits[i].message + "\n"), std::string::npos) << out;
        files += " " + file;
    }
    // A record of a stage never played is a figure too.
    ReplayHeader extra = played;
    extra.stageRecords[3].score = 100;
    ASSERT_TRUE(SaveReplayFile(extra, inputStreams, "extra.qkrn"));
    EXPECT_EQ(RunTool("verify extra.qkrn" + data, &out), 1) << out;
    EXPECT_NE(out.find("stage 3 score is 0 where the file says 100"), std::string::npos) << out;

    EXPECT_EQ(RunTool("verify idle.qkrn" + files + " idle.qkrn" + data, &out, true), 1) << out;
    std::size_t verified = 0;
    for (std::size_t at = out.find("idle.qkrn: verified\n"); at != std::string::npos;
         at = out.find("idle.qkrn: verified\n", at + 1))
        ++verified;
    EXPECT_EQ(verified, 2u) << out;
    EXPECT_EQ(RunTool("verify idle.qkrn missing.qkrn" + data, &out), 2) << out;
    EXPECT_NE(out.find("idle.qkrn: verified"), std::string::npos) << out;
}

}  // namespace

namespace {

constexpr int kBossArrivalFrame = 8250;

// The last "stage 1 frame F digest" line's F, -1 with none.
int LastDigestFrame(const std::string& output) {
    int last = -1;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        int stage = 0, frame = 0;
        if (std::sscanf(line.c_str(), "stage %d frame %d digest", &stage, &frame) == 2) last = frame;
    }
    return last;
}

struct ScriptedRecord {
    const char* script;
    int lives;
    int hits;      // lives lost
    bool cleared;  // the chapter ends through its result, which grades it
};

// Players with no help from the test, only keys from a script: one reaches
// the boss and loses its last life there, one clears the chapter. The replay
// the tool records of each verifies with the same total. When the game's
// behaviour changes under them, scripts/find_script.py grows new ones.
TEST_F(ReplayToolRun, ScriptedPlayersReachTheBossAndTheirReplaysVerify) {
    const std::string data = std::string(" --data ") + ZELTAVO_TEST_DATA_DIR;
    const ScriptedRecord records[] = {
        {"into_the_boss_fight.txt", 2, 3, false},
        {"through_the_chapter.txt", 9, 9, true},
    };
    for (const ScriptedRecord& r : records) {
        SCOPED_TRACE(r.script);
        const std::string script = std::string(ZELTAVO_SCENARIO_SCRIPTS) + "/" + r.script;
        std::string out;
        ASSERT_EQ(RunTool("record --script " + script + " --out game.qkrn --difficulty 0 --seed 1 --lives " +
                              std::to_string(r.lives) + data,
                          &out, true),
                  0)
            << out;
        long long frames = 0, score = 0, total = -1;
        int grade = -1, hits = 0;
        ASSERT_EQ(std::sscanf(out.c_str(), "stage 1: %lld frames, score %lld, grade %d, hits %d", &frames, &score,
                              &grade, &hits),
                  4)
            << out;
        const std::size_t totalAt = out.find("total ");
        ASSERT_NE(totalAt, std::string::npos) << out;
        ASSERT_EQ(std::sscanf(out.c_str() + totalAt, "total %lld", &total), 1);
        EXPECT_EQ(hits, r.hits);
        EXPECT_EQ(grade > 0, r.cleared) << "grade " << grade;
        EXPECT_EQ(total, score);

        ASSERT_EQ(RunTool("verify game.qkrn --digest" + data, &out, true), 0) << out;
        EXPECT_GT(LastDigestFrame(out), kBossArrivalFrame);
        EXPECT_NE(out.find("total " + std::to_string(total) + " (the file says " + std::to_string(total) + ")"),
                  std::string::npos)
            << out;
    }
}

}  // namespace

namespace {

constexpr int kLCtrl = 29;
constexpr std::uint32_t kRightTrigger = 1u << 13;

// Held all through live play, the fast-forward key and the replay viewer's
// keys are no action: the game runs one frame per loop frame, and the replay
// plays back as recorded.
TEST_F(ReplayScenario, LivePlayIgnoresTheFastForwardAndTheViewersKeys) {
    FromTheSplashToTheTitle();
    ASSERT_FALSE(HasFatalFailure());
    // And the replay viewer's Space, Period, 1, Page Up and Home.
    const std::vector<int> viewerKeys = {kLCtrl, 57, 52, 2, 201, 199};
    auto with = [&](std::vector<int> keys) {
        keys.insert(keys.end(), viewerKeys.begin(), viewerKeys.end());
        return keys;
    };
    const ScriptedGame game{"shooting on the last life, Left Ctrl and the viewer's keys held",
                            2,
                            0,
                            {{0, with({key::kZ})}, {150, with({key::kZ, key::kLeft})}, {400, {kLCtrl}}, {500, with({})}},
                            -1,
                            3};
    const Recorded r = Record(game);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(r.ended);
    const Watched normal = WatchInTheLoop(r, game.slot);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(normal.digests, r.digests);
    EXPECT_EQ(r.loopFrames, normal.loopFrames);
    EXPECT_EQ(normal.markedFrames, 0);
}

// A scripted player's game into the boss fight, watched with Left Ctrl held
// and then the right trigger, shows one frame in four, each as it is in a
// normal playback: the same state, the sound effects of that frame only, the
// mark in the corner; the play time counts shown frames.
TEST_F(ReplayScenario, AReplayWatchedWithTheFastForwardKeyHeldShowsOneGameFrameInFour) {
    constexpr int kSlot = 4;
    const std::string script = std::string(ZELTAVO_SCENARIO_SCRIPTS) + "/into_the_boss_fight.txt";
    std::string out;
    ASSERT_EQ(RunTool("record --script " + script + " --out " + ReplaySlotPath(kSlot) +
                          " --difficulty 0 --seed 1 --lives 2 --data " + ZELTAVO_TEST_DATA_DIR,
                      &out, true),
              0)
        << out;
    FromTheSplashToTheTitle();
    ASSERT_FALSE(HasFatalFailure());

    Recorded whole;
    whole.ended = true;
    const Watched normal = WatchInTheLoop(whole, kSlot);
    ASSERT_FALSE(HasFatalFailure());
    const int gameFrames = static_cast<int>(normal.digestAt.size());
    ASSERT_GT(gameFrames, 8000);

    const int playTimeBefore = systemData->playTime;
    const long long framesBefore = framesRun;
    const Watched fast = WatchInTheLoop(whole, kSlot, [&] {
        const bool trigger = gameInProgress && frameCounter >= 4000;
        plat::headless::SetKeyDown(kLCtrl, !trigger);
        plat::headless::SetJoypadState(trigger ? kRightTrigger : 0);
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(fast.total, normal.total);
    const int shown = static_cast<int>(fast.digestAt.size());
    EXPECT_EQ(shown, (gameFrames + 3) / 4);
    // All but the last, in which a dialog opened and held the game still.
    EXPECT_EQ(fast.markedFrames, shown - 1);
    EXPECT_NEAR(systemData->playTime - playTimeBefore, (framesRun - framesBefore) / 60.0, 1.0);

    std::size_t shownEffects = 0, allEffects = 0;
    for (const auto& [frame, count] : normal.effectsAt) allEffects += count;
    for (const auto& [frame, digest] : fast.digestAt) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_EQ(normal.digestAt.count(frame), 1u);
        EXPECT_EQ(digest, normal.digestAt.at(frame));
        EXPECT_EQ(fast.effectsAt.at(frame), normal.effectsAt.at(frame));
        shownEffects += fast.effectsAt.at(frame);
    }
    std::printf("%d game frames in %d shown; %zu of %zu effect copies in shown frames\n", gameFrames, shown,
                shownEffects, allEffects);
    EXPECT_GT(shownEffects, 0u);
    EXPECT_LT(shownEffects, allEffects);
}

}  // namespace
