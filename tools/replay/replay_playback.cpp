#include "replay_playback.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>

#include "app/input.h"
#include "app/platform/headless/scripted_input.h"
#include "app/system_data.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"
#include "world/card_practice.h"
#include "world/input_streams.h"
#include "world/play_state.h"
#include "world/replay_file.h"
#include "world/state_digest.h"
#include "world/world_hooks.h"

namespace {

constexpr int kPauseBit = static_cast<int>(Action::pause);
constexpr int kToolSlot = 0;  // the slot the start asks for; the file is read instead

// One key per action, so that any mask can be held: actions share keys in
// the player's assignment (decide and the forward shot, for one).
constexpr std::array<int, kActions> kActionKeys = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

std::string& PlaybackPath() {
    static std::string path;
    return path;
}

void LoadPlaybackFile(int) { LoadReplayFile(PlaybackPath()); }

// Counts game frames per stage between loop frames.
class StageCounter {
public:
    void AfterFrame(GameRun& run) {
        if (!gameInProgress || (stageIndex == stage_ && frameCounter == frame_)) return;
        const bool advanced = stageIndex == stage_ && frameCounter != 0;
        stage_ = stageIndex;
        frame_ = frameCounter;
        if (run.stages.empty() || run.stages.back().stage != stageIndex) run.stages.push_back({stageIndex, 0, {}});
        if (advanced) ++run.stages.back().frames;
    }

private:
    int stage_ = -1, frame_ = -1;
};

// Runs loop frames until the game has started and then ended, or the limit.
// `beforeFrame` sets the live input of the coming frame.
template <typename BeforeFrame>
GameRun RunGame(int maxFrames, const DigestSink& digest, BeforeFrame beforeFrame) {
    GameRun run;
    StageCounter counter;
    DigestTrail trail;
    bool started = false;
    while (run.loopFrames < maxFrames) {
        beforeFrame(started);
        RunFrame();
        ++run.loopFrames;
        started = started || gameInProgress;
        counter.AfterFrame(run);
        if (digest) {
            const std::string line = trail.AfterFrame();
            if (!line.empty()) digest(line);
        }
        if (started && !gameInProgress) {
            run.ended = true;
            break;
        }
    }
    run.total = TotalScore();
    std::copy(std::begin(stageRecords), std::end(stageRecords), std::begin(run.records));
    // A stage still being played has not been filed yet.
    for (StagePlayed& s : run.stages)
        if (gameInProgress && s.stage == stageIndex)
            s.record = currentRecord;
        else if (s.stage >= 0 && s.stage < kStageRecords)
            s.record = stageRecords[s.stage];
    return run;
}

// Back to the state of the title: no game, no overlay.
void LeaveAnyGame() {
    gameInProgress = false;
    menuSystem.overlayState = kOverlayNone;
    plat::headless::ReleaseAllInput();
}

}  // namespace

GameRun PlayBackReplay(const std::string& path, const ReplayHeader& header, int stage, int maxFrames,
                       const DigestSink& digest) {
    LeaveAnyGame();
    PlaybackPath() = path;
    worldHooks.loadReplay = LoadPlaybackFile;
    menuSystem.RequestGameStart(header.playMode, stage > 0 ? stage : header.startStage, kToolSlot);
    GameRun run = RunGame(maxFrames, digest, [](bool) {});
    worldHooks.loadReplay = LoadReplay;
    return run;
}

bool ParseRecordScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
    steps.clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        long long frame = 0, mask = 0;
        std::string rest;
        if (!(fields >> frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = "line " + std::to_string(number) + ": expected FRAME MASK";
            return false;
        }
        if (!(fields >> mask) || (fields >> rest)) {
            error = "line " + std::to_string(number) + ": expected FRAME MASK";
            return false;
        }
        if (frame < 0 || frame > 0x7fffffff || mask < 0 || mask >= (1 << kActions)) {
            error = "line " + std::to_string(number) + ": frame must be 0 or more and mask 0..8191";
            return false;
        }
        if (!steps.empty() && frame <= steps.back().frame) {
            error = "line " + std::to_string(number) + ": frames must increase";
            return false;
        }
        steps.push_back({static_cast<int>(frame), static_cast<std::uint32_t>(mask)});
    }
    return true;
}

namespace {

// The keys of `mask` held, one key per action; the pause never.
void HoldMask(std::uint32_t mask) {
    for (int a = 0; a < kActions; ++a)
        plat::headless::SetKeyDown(kActionKeys[a], a != kPauseBit && ((mask >> a) & 1));
}

// The mask of the last step at or before `frame`; 0 before the first.
std::uint32_t MaskAt(const std::vector<ScriptStep>& steps, int frame) {
    const auto after = std::upper_bound(steps.begin(), steps.end(), frame,
                                        [](int f, const ScriptStep& step) { return f < step.frame; });
    return after == steps.begin() ? 0 : std::prev(after)->mask;
}

void UseActionKeys() {
    for (int a = 0; a < kActions; ++a) input.config.key[a] = kActionKeys[a];
}

}  // namespace

GameRun TakeOverScriptedGame(const std::string& path, const ReplayHeader& file, int frame,
                             const std::vector<ScriptStep>& steps, int maxFrames, ReplayHeader& header, bool& reached) {
    LeaveAnyGame();
    UseActionKeys();
    PlaybackPath() = path;
    worldHooks.loadReplay = LoadPlaybackFile;
    menuSystem.RequestGameStart(file.playMode, file.startStage, kToolSlot);
    std::vector<ScriptStep> after;
    for (const ScriptStep& step : steps)
        if (step.frame >= frame) after.push_back(step);
    reached = false;
    GameRun run = RunGame(maxFrames, nullptr, [&](bool started) {
        if (started && replayPlayback && !reached && frameCounter == frame) {
            TakeOverReplay();
            reached = true;
        }
        HoldMask(reached ? MaskAt(after, frameCounter) : 0);
    });
    worldHooks.loadReplay = LoadReplay;
    if (reached && run.ended) BuildReplayHeader(header);
    return run;
}

GameRun RecordScriptedGame(const std::vector<ScriptStep>& steps, const RecordSetup& setup, ReplayHeader& header) {
    LeaveAnyGame();
    UseActionKeys();
    systemData->difficulty = setup.difficulty;
    systemData->startingLives = setup.lives;
    chosenPracticeCard = setup.card;
    if (setup.card >= 0) {
        systemData->practiceChapter = 1;
        menuSystem.RequestGameStart(1, 1, -1);
    } else {
        menuSystem.RequestGameStart(0, 1, -1);
    }
    bool seeded = false;
    GameRun run = RunGame(setup.maxFrames, nullptr, [&](bool started) {
        if (started && !seeded) {
            // Before the first game frame, which seeds from it.
            if (setup.seed >= 0) randomSeed = setup.seed;
            seeded = true;
        }
        // The last step at or before the frame; the stage's clock may jump.
        HoldMask(started ? MaskAt(steps, frameCounter) : 0);
    });
    if (run.ended) BuildReplayHeader(header);
    return run;
}
