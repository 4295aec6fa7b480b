// Recording and playing back the buttons, and replay files on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/log_capture.h"
#include "app/platform/random.h"
#include "app/platform/text.h"
#include "world/input_streams.h"
#include "world/replay_file.h"
#include "world_fixture.h"

namespace {

// One bit per action, placed by the enum's value, so a mask built from these can be compared
// directly with heldMask and gameMask.
constexpr std::uint32_t kShot = 1u << static_cast<int>(Action::shotForward);
constexpr std::uint32_t kLeft = 1u << static_cast<int>(Action::left);

// The tests share the global streams, replay buffer and input state, so both ends of each test
// clear them. Most tests record through LiveFrame, turn the streams into bytes and back, and then
// look at the streams through Events or play them again.
class ReplayTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ClearInputStreams();
        // Saving does not create this folder itself; the test that removes it gets a failed save.
        std::filesystem::create_directory("Replay");
    }
    void TearDown() override {
        ClearInputStreams();
        // The buffer is global as well, and a header left here would still be there for the next
        // test.
        replayBuffer = ClearedReplayHeader();
        WorldTest::TearDown();
    }

    // One live game frame of `stage` with `mask` held; answers the game's counters.
    static ActionCounts LiveFrame(int stage, int frame, std::uint32_t mask) {
        input.heldMask = mask;
        // With false as the second argument the call records the held mask for this frame; with
        // true it takes the mask from the stream instead.
        RecordOrPlayInput(stage, false, frame);
        return input.gameCounts;
    }

    // Pairs each frame with its mask as (frame, mask). It indexes the masks by the number of
    // frames, so a stream with fewer masks than frames must not be passed through here.
    static std::vector<std::pair<int, int>> Events(int stage) {
        const InputStream& s = inputStreams.stages[stage];
        std::vector<std::pair<int, int>> events;
        for (std::size_t i = 0; i < s.eventFrames.size(); ++i) events.emplace_back(s.eventFrames[i], s.eventMasks[i]);
        return events;
    }

    // Answers an empty vector when the file cannot be opened.
    static std::vector<std::uint8_t> FileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded right after it. Opening it also drops whatever the file held
        // before.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static void PutInt(std::vector<std::uint8_t>& bytes, std::int32_t v) {
        // Low byte first. The cast to unsigned comes before the shift, so negative values have a
        // defined pattern: -5 becomes fb ff ff ff.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    }

    // Starts from a cleared header because the tests compare whole headers with memcmp, which also
    // sees the bytes behind the end of the name.
    static ReplayHeader SampleHeader() {
        ReplayHeader h = ClearedReplayHeader();
        std::strcpy(h.name, SJ("桜の名前"));
        h.difficulty = 2;
        h.playMode = 0;
        h.startStage = 1;
        h.livesAtStart = 3;
        h.continuesUsed = 1;
        // Needs more than 32 bits, so a total cut down to an int on the way to the file and back
        // would show.
        h.totalScore = 0x123456789aLL;
        h.slowType = 1;
        h.randomSeed = 99999;
        for (int i = 0; i < 6; ++i) h.date[i] = 2026 + i;
        h.format = kReplayFormat;
        for (int s = 0; s < kStageRecords; ++s) {
            h.stageRecords[s].stage = s;
            // Negative and different for each record (record 3 gets -3000009), so lost signs and
            // swapped records both show.
            h.stageRecords[s].score = -s * 1000003LL;
            h.stageRecords[s].grade = static_cast<std::uint8_t>(s % 7);
            h.stageRecords[s].releaseBattleFrames = 7 * s;
        }
        return h;
    }
};

TEST_F(ReplayTest, RecordsFrameZeroOfEveryStageAndThenOnlyChanges) {
    struct Case {
        const char* what;
        std::uint32_t before, after;  // held before frame 100 and from it on
        std::vector<std::pair<int, int>> expected;
    };
    const int shot = static_cast<int>(kShot), both = static_cast<int>(kShot | kLeft);
    const Case cases[] = {
        {"pressed at 100 and held", 0, kShot, {{0, 0}, {100, shot}}},
        {"held on entry", kShot, kShot | kLeft, {{0, shot}, {100, both}}},
        {"held throughout", kShot, kShot, {{0, shot}}},
    };
    for (const Case& c : cases) {
        // Without this the events of the previous case would stay in stage 1 and be compared along
        // with the new ones.
        ClearInputStreams();
        for (int f = 0; f < 400; ++f) LiveFrame(1, f, f < 100 ? c.before : c.after);
        EXPECT_EQ(Events(1), c.expected) << c.what;
        // While recording, the index stands one past the last event, so it equals the number of
        // events: 2, 2 and 1 for the three cases.
        EXPECT_EQ(inputStreams.stages[1].eventIndex, static_cast<int>(c.expected.size())) << c.what;
        // The next stage records its frame 0 even though nothing changed.
        LiveFrame(2, 0, c.after);
        EXPECT_EQ(Events(2), (std::vector<std::pair<int, int>>{{0, static_cast<int>(c.after)}})) << c.what;
    }
}

TEST_F(ReplayTest, PlaybackGivesTheGameTheCountersItHadLive) {
    // Presses, releases, a chord and a long hold past the counters' cap.
    auto maskAt = [](int f) -> std::uint32_t {
        // The mask changes at frames 5, 9, 20 and 1200, which together with frame 0 makes five
        // events for 1300 frames.
        if (f < 5) return kShot;
        if (f < 9) return 0;
        if (f < 20) return kShot | kLeft;
        if (f < 1200) return kLeft;
        return 0;
    };
    std::vector<ActionCounts> live;
    for (int f = 0; f < 1300; ++f) live.push_back(LiveFrame(1, f, maskAt(f)));
    const ReplayHeader header = SampleHeader();
    const std::vector<std::uint8_t> bytes = EncodeReplay(header, inputStreams, 17);
    ClearInputStreams();
    // Only stage 1 has events, and a stage without any gets no block in the file.
    ASSERT_EQ(DecodeStageBlocks(bytes, inputStreams, "test").blocks, 1);
    input.Reset(false);
    input.heldMask = ~0u;  // the live buttons do not reach a replay
    for (int f = 0; f < 1300; ++f) {
        RecordOrPlayInput(1, true, f);
        // Stops at the first frame that differs: a counter builds on the frame before, so one
        // difference would repeat through the rest of the run.
        ASSERT_EQ(input.gameCounts.frames, live[f].frames) << "frame " << f;
        ASSERT_EQ(input.gameMask, maskAt(f)) << "frame " << f;
    }
    // Left is held from frame 9 to 1199, which is 1191 frames, so the counter has reached its cap
    // of 999.
    EXPECT_EQ(live[1199][Action::left], 999);
}

TEST_F(ReplayTest, FrozenFramesCountForNeitherTheRecordingNorThePlayback) {
    // A button pressed while the game is frozen is a fresh press on the first
    // game frame, as the playback sees it.
    for (int f = 0; f < 10; ++f) LiveFrame(1, f, 0);
    input.heldMask = kShot;
    // Set by hand, since LiveFrame only sets the mask. The game's own counters must start at 1
    // here and not take over these 30 frames.
    input.counts[Action::shotForward] = 30;  // held through 30 frozen frames
    const ActionCounts afterFreeze = LiveFrame(1, 10, kShot);
    EXPECT_EQ(afterFreeze[Action::shotForward], 1);
    const std::vector<std::uint8_t> bytes = EncodeReplay(SampleHeader(), inputStreams, 3);
    ClearInputStreams();
    DecodeStageBlocks(bytes, inputStreams, "test");
    input.Reset(false);
    // The stream only holds the change of mask at frame 10 and nothing about the frozen frames, so
    // the playback can only count from there.
    for (int f = 0; f <= 10; ++f) RecordOrPlayInput(1, true, f);
    EXPECT_EQ(input.gameCounts[Action::shotForward], 1);
}

TEST_F(ReplayTest, StagesWithoutEventsPlayWithEveryButtonReleased) {
    inputStreams.stages[3].eventFrames = {0};  // cut short: no mask
    // A leftover press, so that a playback which merely returned early without clearing the
    // counters would be noticed.
    input.gameCounts[Action::left] = 5;
    // Stage 1 has no events at all, stage 3 has a frame without its mask, and 10 and -1 lie beyond
    // either end of the stages.
    for (const int stage : {1, 3, 10, -1}) {
        input.gameMask = ~0u;
        RecordOrPlayInput(stage, true, 0);
        RecordOrPlayInput(stage, true, 1);
        EXPECT_EQ(input.gameMask, 0u) << "stage " << stage;
        EXPECT_EQ(input.gameCounts.frames, ActionCounts{}.frames) << "stage " << stage;
    }
}

TEST_F(ReplayTest, HeaderReadBackIsBitIdenticalAndTheScrambleDependsOnlyOnTheSeed) {
    const ReplayHeader header = SampleHeader();
    const std::vector<std::uint8_t> a = EncodeReplay(header, inputStreams, 200);
    plat::SeedRandom(12345);  // whatever the generator held before
    const std::vector<std::uint8_t> b = EncodeReplay(header, inputStreams, 200);
    EXPECT_EQ(a, b);
    // One seed byte and the 656 bytes of the header; the streams are empty, so no stage block
    // follows. This has to hold before the memcmp below reads that far.
    ASSERT_EQ(a.size(), 657u);
    EXPECT_NE(std::memcmp(a.data() + 1, &header, sizeof header), 0);  // scrambled
    EXPECT_NE(EncodeReplay(header, inputStreams, 201), a);
    ReplayHeader back;
    ASSERT_TRUE(DecodeReplayHeader(a, back, "test"));
    EXPECT_EQ(std::memcmp(&back, &header, sizeof header), 0);
}

TEST_F(ReplayTest, SlotFilesCarryHeaderAndStreamsWithTheExtraEntry) {
    for (int f = 0; f < 50; ++f) LiveFrame(1, f, f >= 20 ? kLeft : 0);
    for (int f = 0; f < 5; ++f) LiveFrame(4, f, f >= 3 ? kShot : kLeft);
    const ReplayHeader header = SampleHeader();
    SaveReplay(header, 7);
    // Two events give n = 2, so a block takes 8 bytes for stage and n, then 3 frames and 3 masks
    // of 4 bytes each: 32. Two blocks make the file 657 + 64 = 721 bytes.
    const std::vector<std::uint8_t> bytes = FileBytes("Replay/QKRN02_RepTrial_07.qkrn");
    // Seed, header, then stages 1 and 4: stage, n, n + 1 frames, n + 1 masks.
    EXPECT_EQ(bytes.size(), 657u + (8 + 2 * 3 * 4) * 2);
    EXPECT_LE(bytes[0], 250);
    EXPECT_FALSE(std::filesystem::exists("Replay/QKRN02_RepTrial_07.qkrn.tmp"));

    ReplayHeader listed;
    LoadReplayHeader(listed, 7);
    EXPECT_EQ(std::memcmp(&listed, &header, sizeof header), 0);

    ClearInputStreams();
    LoadReplay(7);
    EXPECT_EQ(std::memcmp(&replayBuffer, &header, sizeof header), 0);
    // The reader keeps the writer's extra entry, so a loaded stream is one longer than the
    // recorded one: three entries for two events.
    EXPECT_EQ(Events(1), (std::vector<std::pair<int, int>>{{0, 0}, {20, static_cast<int>(kLeft)}, {-1, 0}}));
    EXPECT_EQ(Events(4), (std::vector<std::pair<int, int>>{{0, static_cast<int>(kLeft)}, {3, static_cast<int>(kShot)}, {-1, 0}}));
    for (const int s : {0, 2, 3, 5, 9}) EXPECT_TRUE(Events(s).empty()) << s;

    // Takes the records from replayBuffer, so it has to come after LoadReplay has filled it.
    CopyStageRecordsFromReplay();
    EXPECT_EQ(std::memcmp(stageRecords, header.stageRecords, sizeof stageRecords), 0);
}

TEST_F(ReplayTest, SlotsOutsideTheHundredLogAndTouchNothing) {
    LiveFrame(1, 0, kShot);
    const ReplayHeader header = SampleHeader();
    // Buffer and stream are filled beforehand so that the checks after the loop can tell untouched
    // from emptied.
    replayBuffer = header;
    for (const int slot : {100, 250, -1}) {
        std::string log = LoggedBy([&] { SaveReplay(header, slot); });
        EXPECT_EQ(log, "Rep指定ミス\n") << slot;
        ReplayHeader h = header;
        log = LoggedBy([&] { LoadReplayHeader(h, slot); });
        EXPECT_EQ(log, "Rep指定ミス\n") << slot;
        const ReplayHeader cleared = ClearedReplayHeader();
        // A refused slot still clears the caller's header, while LoadReplay leaves the global
        // buffer alone.
        EXPECT_EQ(std::memcmp(&h, &cleared, sizeof h), 0);
        log = LoggedBy([&] { LoadReplay(slot); });
        EXPECT_EQ(log, "Rep指定ミス\n") << slot;
    }
    EXPECT_EQ(std::memcmp(&replayBuffer, &header, sizeof header), 0);
    EXPECT_EQ(Events(1).size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty("Replay"));
    // Nothing but the Replay folder: no file of another name was made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST_F(ReplayTest, ASlotThatCannotBeWrittenLogsAndLeavesNoFile) {
    // The folder is still empty at this point, which a plain remove requires.
    std::filesystem::remove("Replay");
    LiveFrame(1, 0, kShot);
    const std::string log = LoggedBy([] { SaveReplay(SampleHeader(), 12); });
    EXPECT_NE(log.find("Replay/QKRN02_RepTrial_12.qkrn: cannot be written"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    EXPECT_FALSE(std::filesystem::exists("Replay"));
}

TEST_F(ReplayTest, MissingSlotsLeaveAClearedHeaderAndTheBufferAsItWas) {
    const ReplayHeader header = SampleHeader();
    replayBuffer = header;
    ReplayHeader listed = header;
    const std::string log = LoggedBy([&] {
        LoadReplayHeader(listed, 42);
        LoadReplay(42);
    });
    // A slot in range without a file is an ordinary empty slot and logs nothing, unlike a slot
    // number out of range.
    EXPECT_EQ(log, "");
    const ReplayHeader cleared = ClearedReplayHeader();
    EXPECT_EQ(std::memcmp(&listed, &cleared, sizeof listed), 0);
    EXPECT_EQ(std::memcmp(&replayBuffer, &header, sizeof header), 0);
}

TEST_F(ReplayTest, DamagedFilesStopReadingWithOneLineAndReadOnlyWhatIsThere) {
    for (int f = 0; f < 30; ++f) LiveFrame(1, f, f >= 10 ? kShot : 0);
    for (int f = 0; f < 30; ++f) LiveFrame(2, f, f >= 10 ? kLeft : 0);
    const ReplayHeader header = SampleHeader();
    const std::vector<std::uint8_t> good = EncodeReplay(header, inputStreams, 9);
    const std::size_t block = 8 + 2 * 3 * 4;
    ASSERT_EQ(good.size(), 657 + 2 * block);
    ReplayHeader otherFormat = header;
    otherFormat.format = 762;

    // Keeps the seed, the header and the first block of the good file, then writes a second block
    // with the given stage and count in front of the original 24 bytes of frames and masks. Only
    // those two numbers can therefore be wrong.
    auto withSecondBlock = [&](std::int32_t stage, std::int32_t n) {
        std::vector<std::uint8_t> bytes(good.begin(), good.begin() + 657 + block);
        PutInt(bytes, stage);
        PutInt(bytes, n);
        bytes.insert(bytes.end(), good.begin() + 657 + block + 8, good.end());
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool read;            // the header reached the buffer
        std::size_t stage1, stage2;  // entries then held
        const char* logged;   // part of the one line, or "" for none
        ReplayReach reach;    // as the browser reads it, for a file whose header is read
    };
    // A block counts whole or not at all: two bytes missing from its masks leave stage 2 with 0
    // entries, not some of them. The broken stage is named only when its number was read and is in
    // range. Cut 6 bytes into the block, the stage is there and gives 2; cut after 3 bytes, or
    // with stage 0 or 10, it gives 0.
    const Case cases[] = {
        {"whole", good, true, 3, 3, "", {2, 2, false, 0}},
        {"header cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 400), false, 0, 0, "too short", {}},
        {"other format", EncodeReplay(otherFormat, inputStreams, 9), false, 0, 0, "format 762", {}},
        {"second block cut in its masks", std::vector<std::uint8_t>(good.begin(), good.end() - 2), true, 3, 0, "claims 2 events",
         {1, 1, true, 2}},
        {"second block cut in its count", std::vector<std::uint8_t>(good.begin(), good.begin() + 657 + block + 6), true, 3, 0,
         "cut short", {1, 1, true, 2}},
        {"second block cut in its stage", std::vector<std::uint8_t>(good.begin(), good.begin() + 657 + block + 3), true, 3, 0,
         "cut short", {1, 1, true, 0}},
        // A file cut between two blocks reads as one of fewer stages.
        {"second block missing", std::vector<std::uint8_t>(good.begin(), good.begin() + 657 + block), true, 3, 0, "",
         {1, 1, false, 0}},
        {"stage 0", withSecondBlock(0, 2), true, 3, 0, "stage 0 outside", {1, 1, true, 0}},
        {"stage 10", withSecondBlock(10, 2), true, 3, 0, "stage 10 outside", {1, 1, true, 0}},
        {"negative count", withSecondBlock(2, -5), true, 3, 0, "claims -5 events", {1, 1, true, 2}},
        {"huge count", withSecondBlock(2, 0x7fffffff), true, 3, 0, "claims 2147483647 events", {1, 1, true, 2}},
    };
    for (const Case& c : cases) {
        WriteBytes("Replay/QKRN02_RepTrial_03.qkrn", c.bytes);
        replayBuffer = ClearedReplayHeader();
        ClearInputStreams();
        // This one event also shows the opposite: when the header is refused, the old recording
        // must survive the load.
        LiveFrame(5, 0, kShot);  // recorded before: emptied by a load that reads the header
        const std::string log = LoggedBy([] { LoadReplay(3); });
        if (*c.logged) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << ": " << log;
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.what << ": " << log;
            EXPECT_NE(log.find("QKRN02_RepTrial_03"), std::string::npos) << c.what;
        } else {
            EXPECT_EQ(log, "") << c.what;
        }
        EXPECT_EQ(replayBuffer.format == kReplayFormat, c.read) << c.what;
        EXPECT_EQ(Events(1).size(), c.stage1) << c.what;
        EXPECT_EQ(Events(2).size(), c.stage2) << c.what;
        EXPECT_EQ(Events(5).size(), c.read ? 0u : 1u) << c.what;
        if (!c.read) continue;
        ReplayReach reach;
        // The browser's read reports damage only through its result, even for files where
        // LoadReplay logs a line.
        EXPECT_EQ(LoggedBy([&] { reach = ReadReplayReach(3); }), "") << c.what;
        EXPECT_EQ(reach.blocks, c.reach.blocks) << c.what;
        EXPECT_EQ(reach.lastStage, c.reach.lastStage) << c.what;
        EXPECT_EQ(reach.damaged, c.reach.damaged) << c.what;
        EXPECT_EQ(reach.brokenStage, c.reach.brokenStage) << c.what;
    }
    // Slot 4 has no file, which counts as nothing to play and not as damage.
    const ReplayReach empty = ReadReplayReach(4);
    EXPECT_FALSE(empty.damaged);
    EXPECT_EQ(empty.blocks, 0);
}

TEST_F(ReplayTest, BuiltHeaderTakesThePlayStateAndTheSettings) {
    SetPlayerName(settings_, SJ("冥途"));
    StartGame(0, 1, -1, false);
    input.config.slowType = 1;
    continuesUsed = 3;
    currentRecord.score = 500;
    stageRecords[1].score = 70;
    stageRecords[1].destroyed = 9;
    ReplayHeader h;
    // Copies the state as it stands now, so everything the header should show has to be set before
    // this call.
    BuildReplayHeader(h);
    EXPECT_STREQ(h.name, SJ("冥途"));
    EXPECT_EQ(h.difficulty, 1);
    EXPECT_EQ(h.startStage, 1);
    EXPECT_EQ(h.livesAtStart, 2);
    EXPECT_EQ(h.continuesUsed, 3);
    // The 500 of the record in progress plus the 70 already stored for stage 1.
    EXPECT_EQ(h.totalScore, 570);
    EXPECT_EQ(h.slowType, 1);
    EXPECT_EQ(h.randomSeed, randomSeed);
    EXPECT_EQ(h.format, 763);
    EXPECT_EQ(h.date[0], 2026);
    EXPECT_EQ(h.date[5], 56);
    EXPECT_EQ(h.stageRecords[1].destroyed, 9);
    // The input configuration is global, so the changed setting is put back for the tests that
    // follow.
    input.config.slowType = 0;
}

}  // namespace
