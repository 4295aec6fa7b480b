#pragma once
// Playing a replay file back, and playing a scripted game to record one,
// through the game's own start and frame loop.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "world/replay_header.h"
#include "world/stage_record.h"

struct StagePlayed {
    int stage = 0;
    int frames = 0;  // game frames, frozen ones not counted
    StageRecord record{};
};

struct GameRun {
    bool ended = false;  // the game ended by itself
    long long loopFrames = 0;
    std::int64_t total = 0;
    std::vector<StagePlayed> stages;
    StageRecord records[kStageRecords]{};  // as filed when the run stopped
};

using DigestSink = std::function<void(const std::string& line)>;

// Plays `path` (already read into `header`) from `stage`, 0 for its start
// stage, as the replay browser starts it, until the game ends or `maxFrames`
// game frames have passed. Each digest line goes to `digest` when given.
GameRun PlayBackReplay(const std::string& path, const ReplayHeader& header, int stage, int maxFrames,
                       const DigestSink& digest);

// One line of a record script: from stage frame `frame` on, `mask` is held.
struct ScriptStep {
    int frame = 0;
    std::uint32_t mask = 0;
};
// Lines "FRAME MASK" in decimal, '#' to the end of a line is a comment.
// False, with `error` naming the line, on anything else.
bool ParseRecordScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

struct RecordSetup {
    int difficulty = 1;
    int lives = 2;
    int seed = -1;  // -1: drawn as the game draws it
    int card = -1;  // a card-practice game of this card (PracticeCard), -1 the main game
    int maxFrames = 200000;
};
// Plays `path` (already read into `file`) from its start stage as the
// browser starts it, takes it over at `frame` of that stage as the viewer's
// key does, then holds the masks of `steps` from that frame on (earlier lines
// are ignored: the replay's input stands there) until the game ends; then
// `header` is built as the save dialogs build it. `reached` is false, and
// nothing is built, when the replay ends before `frame`.
GameRun TakeOverScriptedGame(const std::string& path, const ReplayHeader& file, int frame,
                             const std::vector<ScriptStep>& steps, int maxFrames, ReplayHeader& header, bool& reached);

// Starts a main game as the game-start scene does, or a card-practice game
// as the card list does, and plays `steps` until the game ends by itself;
// then `header` is built as the save dialogs build it.
GameRun RecordScriptedGame(const std::vector<ScriptStep>& steps, const RecordSetup& setup, ReplayHeader& header);
