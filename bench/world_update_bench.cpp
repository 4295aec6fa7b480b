// One game frame of the player's side of the world at full load: the player,
// 500 shots flying up the field and 1000 blossoms homing on the player.
#include <benchmark/benchmark.h>

#include "app/platform/random.h"
#include "app/system_data.h"
#include "bench_data.h"
#include "world/play_state.h"
#include "world/process_list.h"
#include "world/player.h"
#include "world/pools.h"

namespace {

constexpr int kObjects = 1 + kPlayerShotCapacity + kItemCapacity;

// Shots that left the field come back at the bottom; blossoms never become
// collectable, so they keep circling the player.
void TopUp() {
    while (playerShotPool.SpawnPlayerShot(200 + plat::Random(400), 300 + plat::Random(270), -90, plat::Random(1)) != -1) {
    }
    while (true) {
        const int slot = itemPool.SpawnItem(0, 1 << 30, 200 + plat::Random(400), 40 + plat::Random(520),
                                            plat::Random(359), 2);
        if (slot == -1) break;
    }
}

void BM_UpdateFullWorld(benchmark::State& state) {
    StartBenchPlay();
    TopUp();
    for (auto _ : state) {
        UpdateAllProcesses();
        state.PauseTiming();
        TopUp();
        state.ResumeTiming();
    }
    state.counters["objects"] = ProcessCount();
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ClearAllProcesses();
}
BENCHMARK(BM_UpdateFullWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
