// Every enemy pattern of the table at once, one enemy each at the hardest
// difficulty, run for 600 frames: the world update per frame with the whole
// catalogue firing together, and the cost per listed object.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "bosses/boss_hooks.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hooks.h"
#include "world/play_state.h"
#include "world/world_hooks.h"

namespace {

constexpr int kFrames = 600;

void SpawnWholeCatalogue() {
    StartBenchPlay();
    InstallWorldHooks();
    InstallEnemyHooks();
    InstallBossHooks();
    difficulty = 2;
    for (int pattern = 0; pattern < kPatterns; ++pattern) {
        EnemyParams p;
        p.group = 1;
        p.pattern = pattern;
        p.kind = 5;
        p.grace = 9999;
        p.x = 250 + 30 * (pattern % 10);
        p.y = 80 + 30 * (pattern / 10);
        p.angle = 90;
        p.patternReal = 3;
        p.patternParam = 1;
        zakoPool.SpawnEnemy(p);
    }
}

void BM_WholeCatalogueUpdate(benchmark::State& state) {
    double listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SpawnWholeCatalogue();
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            UpdateAllProcesses();
            listed += ProcessCount();
        }
    }
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_object"] = benchmark::Counter(listed, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["objects_at_end"] = ProcessCount();
    ClearAllProcesses();
}
BENCHMARK(BM_WholeCatalogueUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
