// zeltavo-replay verify over a whole chapter: a game of unlimited lives that
// weaves and shoots is recorded once, then played back through the game's
// start and frame loop. Reports game frames per second and the multiple of
// real time (60 frames per second).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "replay_playback.h"
#include "scenes/game_end_dialogs.h"
#include "scenes/menu_system.h"
#include "tool_session.h"
#include "world/input_streams.h"
#include "world/play_state.h"
#include "world/replay_file.h"

namespace {

constexpr int kChapterCap = 30000;  // game frames: past the boss's arrival at 8600, and most of its fight
constexpr std::uint32_t kShot = 1u << 4, kLeft = 1u << 1, kRight = 1u << 2;
const char* const kReplay = "chapter.qkrn";

struct Recorded {
    ReplayHeader header{};
    bool ended = false;
    long long loopFrames = 0;
};

// Once per process: the game is a set of globals.
const Recorded& RecordChapter() {
    static ToolSession session;
    static Recorded recorded = [] {
        Recorded r;
        SystemData settings;
        FillDefaultSystemData(settings);
        std::string error;
        if (!session.Start(ToolSession::DefaultDataDir(), settings, error)) return r;
        std::vector<ScriptStep> steps;
        for (int f = 0; f < kChapterCap; f += 90) steps.push_back({f, kShot | ((f / 90) % 2 ? kLeft : kRight)});
        const GameRun run = RecordScriptedGame(steps, RecordSetup{1, 99, 4242, kChapterCap + 300}, r.header);
        r.ended = run.ended;
        if (!run.ended) {
            // Cut where the cap fell, filed as a chapter's end files it.
            menuSystem.RequestResult(kResultToContinue);
            BuildReplayHeader(r.header);
        }
        SaveReplayFile(r.header, inputStreams, kReplay);
        r.loopFrames = run.loopFrames;
        return r;
    }();
    return recorded;
}

void BM_VerifyChapter(benchmark::State& state) {
    const Recorded& recorded = RecordChapter();
    if (recorded.loopFrames == 0) {
        state.SkipWithError("the game did not start; is the data built?");
        return;
    }
    long long gameFrames = 0;
    for (auto _ : state) {
        const GameRun run =
            PlayBackReplay(kReplay, recorded.header, 0, static_cast<int>(recorded.loopFrames), nullptr);
        for (const StagePlayed& s : run.stages) gameFrames += s.frames;
        benchmark::DoNotOptimize(run.total);
    }
    state.counters["game_frames_per_s"] = benchmark::Counter(static_cast<double>(gameFrames), benchmark::Counter::kIsRate);
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(gameFrames) / 60.0, benchmark::Counter::kIsRate);
    state.counters["chapter_frames"] = static_cast<double>(gameFrames) / static_cast<double>(state.iterations());
    state.SetLabel(recorded.ended ? "the chapter ended by itself" : "cut at the cap");
}
BENCHMARK(BM_VerifyChapter)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
