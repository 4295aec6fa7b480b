// Chapter 1 from its first frame to the boss's arrival at the hardest
// difficulty, the player invincible and still: the whole game update per
// frame (stage script, enemies and their patterns, bullets, lasers,
// effects, scenery), and per listed object.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "bosses/boss_hooks.h"
#include "enemies/enemy_hooks.h"
#include "enemies/stage/stage_script.h"
#include "world/play_state.h"
#include "world/world_hooks.h"

namespace {

constexpr int kBossArrival = 8250;

void BM_Chapter1ToTheBoss(benchmark::State& state) {
    InstallWorldHooks();
    InstallEnemyHooks();
    InstallBossHooks();
    long frames = 0, listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartBenchPlay();
        player.invincible = 1;
        gameInProgress = true;
        stageIndex = 1;
        difficulty = 2;
        randomSeed = 777;
        frameCounter = 0;
        ResetStageState();
        state.ResumeTiming();
        while (frameCounter <= kBossArrival) {
            GameUpdate();
            ++frames;
            listed += ProcessCount();
        }
    }
    gameInProgress = false;
    state.counters["frames"] = static_cast<double>(frames) / state.iterations();
    state.counters["objects_per_frame"] = static_cast<double>(listed) / frames;
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ClearAllProcesses();
}
BENCHMARK(BM_Chapter1ToTheBoss)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
