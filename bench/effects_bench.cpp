// The effect pool full: 1000 petals, sparks and rings, one frame of their
// updates, and one frame of their drawing on the headless backend.
#include <benchmark/benchmark.h>

#include "app/platform/headless/headless.h"
#include "app/platform/random.h"
#include "bench_data.h"
#include "world/effects.h"
#include "world/process_list.h"

namespace {

constexpr int kLongLife = 1 << 20;  // nothing dies while it is measured

// Half petals, a quarter each sparks and rings, spread over the field.
void FillEffectPool() {
    for (int i = 0; i < kEffectCapacity; ++i) {
        const double x = 200 + plat::Random(400), y = 40 + plat::Random(520);
        const int colour = plat::Random(1);
        if (i % 4 == 0)
            SpawnSpark(kLongLife, x, y, plat::Random(359), 0, 1, 2, 17, colour);
        else if (i % 4 == 1)
            SpawnExplosionRing(x, y, 1.5, colour, kLongLife);
        else
            SpawnPetalBurst(1, kLongLife, x, y, 400, 3, colour);
    }
}

// The number of effects alive.
int SetUp() {
    LoadBenchTables();
    ClearAllProcesses();
    plat::SeedRandom(3);
    FillEffectPool();
    return ProcessCount();
}

void ReportPerEffect(benchmark::State& state, int effects) {
    state.counters["effects"] = effects;
    state.counters["per_effect"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * effects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ClearAllProcesses();
}

void BM_UpdateFullEffectPool(benchmark::State& state) {
    const int effects = SetUp();
    for (auto _ : state) UpdateAllProcesses();
    ReportPerEffect(state, effects);
}
BENCHMARK(BM_UpdateFullEffectPool)->Unit(benchmark::kMicrosecond);

void BM_DrawFullEffectPool(benchmark::State& state) {
    const int effects = SetUp();
    for (auto _ : state) {
        DrawAllProcesses();
        state.PauseTiming();
        plat::headless::ClearDrawLog();
        state.ResumeTiming();
    }
    ReportPerEffect(state, effects);
}
BENCHMARK(BM_DrawFullEffectPool)->Unit(benchmark::kMicrosecond);

}  // namespace
