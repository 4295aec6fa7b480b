// The replay tool's script reader and its report of a file.
#include <gtest/gtest.h>

#include <cstring>

#include "app/platform/text.h"
#include "replay_info.h"
#include "replay_playback.h"

namespace {

TEST(RecordScript, ReadsFramesAndMasksAndNamesTheBadLine) {
    std::vector<ScriptStep> steps;
    std::string error;
    // The accepted script mixes a comment line, a blank line, a trailing comment, leading spaces,
    // a tab and a CRLF ending; only the three lines that hold numbers become steps.
    ASSERT_TRUE(ParseRecordScript("# warm-up\n\n0 0\n100 16   # shot\n  250\t4112\r\n", steps, error)) << error;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].frame, 100);
    EXPECT_EQ(steps[1].mask, 16u);
    EXPECT_EQ(steps[2].frame, 250);
    // 4112 is 4096 + 16, two bits held at once, and still within the 0..8191 limit checked below.
    EXPECT_EQ(steps[2].mask, 4112u);

    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"0 0\n10\n", "line 2: expected FRAME MASK"},
        {"10 1 2\n", "line 1: expected FRAME MASK"},
        {"shot 1\n", "line 1: expected FRAME MASK"},
        {"10 8192\n", "line 1: frame must be 0 or more and mask 0..8191"},
        {"-1 0\n", "line 1: frame must be 0 or more and mask 0..8191"},
        {"5 1\n# again\n5 2\n", "line 3: frames must increase"},
    };
    for (const Case& c : cases) {
        // Cleared so that a message left by the previous case cannot pass for this one.
        error.clear();
        EXPECT_FALSE(ParseRecordScript(c.script, steps, error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
}

TEST(ReplayInfo, NamesComeOutAsEscapedUtf8WithTheBlocksWithoutTheirExtraEntry) {
    ReplayHeader header = ClearedReplayHeader();
    // The header holds the name in CP932 while both reports give UTF-8. The quote and the
    // backslash are there because JSON has to escape them.
    const std::string name = text::ToCp932("桜\"x\\");
    std::memcpy(header.name, name.data(), name.size());
    header.difficulty = 2;
    header.totalScore = 1234567890123LL;
    header.format = kReplayFormat;
    header.stageRecords[1].stage = 1;
    header.stageRecords[1].absorbed = 77;
    InputStreams streams;
    // The closing -1 entry is not an event, so these three entries are reported as 2. Stages
    // without entries get no block in the list.
    streams.stages[1].eventFrames = {0, 100, -1};
    streams.stages[1].eventMasks = {0, 16, 0};

    // The last argument reads: blocks read, last stage read, damaged or not, broken stage.
    const nlohmann::json info = ReplayInfoJson("a.qkrn", header, streams, {1, 1, false, 0});
    EXPECT_EQ(info["name"], "桜\"x\\");
    EXPECT_EQ(info["difficultyName"], "狂気");
    EXPECT_EQ(info["totalScore"], 1234567890123LL);
    EXPECT_EQ(info["stageRecords"][1]["absorbed"], 77);
    EXPECT_EQ(info["blocks"], nlohmann::json::parse(R"([{"stage":1,"events":2}])"));
    // The lookup above compares the decoded name; this checks the written JSON, where the quote
    // and backslash are escaped but the kanji stays plain UTF-8.
    EXPECT_NE(info.dump().find(R"("name":"桜\"x\\")"), std::string::npos);

    EXPECT_FALSE(info.contains("damaged"));

    const std::string text = ReplayInfoText("a.qkrn", header, streams, {1, 1, false, 0});
    // The text report prints the name as it is, without escapes.
    EXPECT_NE(text.find("name         桜\"x\\\n"), std::string::npos) << text;
    EXPECT_NE(text.find("total score  1234567890123\n"), std::string::npos) << text;
    EXPECT_NE(text.find("block stage 1: 2 events\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("damaged"), std::string::npos) << text;
}

// The streams hold stage 1 alone in every case, so the counts and stages in the damage report must
// come from the reach, not from the streams.
TEST(ReplayInfo, ADamagedFileSaysWhereItsBlocksStop) {
    ReplayHeader header = ClearedReplayHeader();
    header.format = kReplayFormat;
    InputStreams streams;
    streams.stages[1].eventFrames = {0, -1};
    streams.stages[1].eventMasks = {0, 0};
    // A broken stage of 0 means it is not known and becomes null in the JSON; with no block read,
    // the last stage is null as well.
    struct Case {
        ReplayReach reach;
        const char* line;
        const char* json;
    } cases[] = {
        {{1, 1, true, 2}, "the block of stage 2 is cut short or malformed; read whole before it: 1 block, up to stage 1",
         R"({"blocksRead":1,"brokenStage":2,"lastStage":1})"},
        {{2, 3, true, 0}, "a block is cut short or malformed; read whole before it: 2 blocks, up to stage 3",
         R"({"blocksRead":2,"brokenStage":null,"lastStage":3})"},
        {{0, 0, true, 1}, "the block of stage 1 is cut short or malformed; read whole before it: none",
         R"({"blocksRead":0,"brokenStage":1,"lastStage":null})"},
    };
    for (const Case& c : cases) {
        const std::string text = ReplayInfoText("a.qkrn", header, streams, c.reach);
        // The newlines at both ends make the match cover the whole line, so extra words after it
        // would fail.
        EXPECT_NE(text.find(std::string("\n  damaged      ") + c.line + "\n"), std::string::npos) << text;
        EXPECT_EQ(ReplayInfoJson("a.qkrn", header, streams, c.reach)["damaged"], nlohmann::json::parse(c.json)) << c.line;
    }
}

}  // namespace
