// A jump to the last frame of the longest fixture's chapter from its start,
// as the replay viewer makes it: the stage begins again and its recorded
// input runs, unseen, with the whole frame's work but the drawing. Reports
// the milliseconds a seek takes and the game frames it runs per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "replay_playback.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"
#include "shell/stage_jumps.h"
#include "tool_session.h"
#include "world/input_streams.h"
#include "world/play_state.h"
#include "world/replay_file.h"
#include "world/world_hooks.h"

namespace {

const char* const kReplay = "seek.qkrn";

struct Watching {
    bool ready = false;
    int lastFrame = 0;
};

// Once per process: the scripted player's chapter recorded, then its
// playback begun as the browser begins it.
const Watching& StartWatching() {
    static ToolSession session;
    static Watching watching = [] {
        Watching w;
        SystemData settings;
        FillDefaultSystemData(settings);
        std::string error;
        if (!session.Start(ToolSession::DefaultDataDir(), settings, error)) return w;
        std::ifstream in(std::string(ZELTAVO_SCENARIO_SCRIPTS) + "/through_the_chapter.txt");
        std::stringstream text;
        text << in.rdbuf();
        std::vector<ScriptStep> steps;
        if (!ParseRecordScript(text.str(), steps, error)) return w;
        ReplayHeader header;
        const GameRun run = RecordScriptedGame(steps, RecordSetup{0, 9, 1, 40000}, header);
        if (!run.ended) return w;
        w.lastFrame = frameCounter;
        SaveReplayFile(header, inputStreams, kReplay);
        worldHooks.loadReplay = [](int) { LoadReplayFile(kReplay); };
        menuSystem.RequestGameStart(header.playMode, header.startStage, 0);
        for (int i = 0; i < 200 && !gameInProgress; ++i) RunFrame();
        w.ready = gameInProgress && replayPlayback;
        return w;
    }();
    return watching;
}

void BM_SeekToTheLastFrame(benchmark::State& state) {
    const Watching& w = StartWatching();
    if (!w.ready) {
        state.SkipWithError("the replay did not start; is the data built?");
        return;
    }
    for (auto _ : state) {
        JumpTo(w.lastFrame, false);
        benchmark::DoNotOptimize(frameCounter);
    }
    if (frameCounter != w.lastFrame) state.SkipWithError("the jump did not reach the last frame");
    state.counters["frames"] = w.lastFrame;
    state.counters["game_frames_per_s"] = benchmark::Counter(
        static_cast<double>(w.lastFrame) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SeekToTheLastFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
