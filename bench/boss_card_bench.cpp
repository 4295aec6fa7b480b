// The boss's densest card, card 2 at the hardest difficulty (eight rice pairs
// a frame while it dives and rises, two beams; the most objects listed of all
// the cards), run for 600 frames; the card starts again whenever it ends. Per frame: the world update, and the draw
// submission of everything listed on the headless backend.
#include <benchmark/benchmark.h>

#include "app/platform/headless/headless.h"
#include "bench_data.h"
#include "bosses/boss.h"
#include "bosses/boss_hooks.h"
#include "bosses/nocra.h"
#include "enemies/enemy_hooks.h"
#include "world/play_state.h"
#include "world/world_hooks.h"

namespace {

constexpr int kFrames = 600;
constexpr int kDensestCard = 3;

C_BossObj& StartDensestCard() {
    StartBenchPlay();
    InstallWorldHooks();
    InstallEnemyHooks();
    InstallBossHooks();
    difficulty = 2;
    C_BossObj& boss = *bossPool.SpawnBoss(0);
    bossTimer = kFightFrames;  // the card runs on its own frames, never on the timer
    bossTimerRunning = false;
    boss.life = kFightLife;
    boss.invulnerableTimer = 1 << 30;
    boss.intangible = false;
    boss.blendParam = 255;
    boss.scale = 1;
    boss.pattern = kDensestCard;
    boss.age = 0;
    return boss;
}

void OneFrame(C_BossObj& boss) {
    if (boss.pattern != kDensestCard) {
        boss.pattern = kDensestCard;
        boss.age = 0;
    }
    UpdateAllProcesses();
}

void Finish(benchmark::State& state) {
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["objects_at_end"] = ProcessCount();
    ClearAllProcesses();
    DestroyCurrentEvent();
    bossPool.DestroyAll();
}

void BM_DensestCardUpdate(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        C_BossObj& boss = StartDensestCard();
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) OneFrame(boss);
    }
    Finish(state);
}
BENCHMARK(BM_DensestCardUpdate)->Unit(benchmark::kMillisecond);

void BM_DensestCardDraw(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        C_BossObj& boss = StartDensestCard();
        for (int frame = 0; frame < kFrames; ++frame) {
            OneFrame(boss);
            plat::headless::ClearDrawLog();
            state.ResumeTiming();
            DrawAllProcesses();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    Finish(state);
}
BENCHMARK(BM_DensestCardDraw)->Unit(benchmark::kMillisecond);

}  // namespace
