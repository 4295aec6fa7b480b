// One game frame of the enemy bullets at full load: the player and 2000
// bullets of both colours, turning, accelerating and running their timed
// commands, tested against the player's barrier and body; then the same
// frame with an enemy that eats bullets testing the whole pool as well.
#include <benchmark/benchmark.h>

#include "app/platform/random.h"
#include "app/system_data.h"
#include "bench_data.h"
#include "enemies/bullet_spawns.h"
#include "enemies/bullets.h"
#include "enemies/enemy_hooks.h"
#include "world/play_state.h"
#include "world/player.h"
#include "world/process_list.h"
#include "world/world_hooks.h"

namespace {

constexpr int kCommandList = 1;
constexpr int kTypes[] = {4, 5, 7, 8, 9, 11, 14, 15};

// Only the pass matters here: an enemy's pattern and drawing are not run.
struct BulletEater : C_ObjBase {
    bool Update() override {
        TestBulletsAgainst(*this, nullptr, true);
        return true;
    }
    void Draw() override {}
    void Kill() override { ResetObjBase(*this); }
};

void PrepareCommands() {
    BeginCommandList(kCommandList);
    AddListSpeedCommand(kCommandList, 20, 1.5);
    AddListAccelCommand(kCommandList, 40, 0.01);
    AddListAngleCommand(kCommandList, 90, AIM_AT_PLAYER);
    AddListSpeedCommand(kCommandList, 200, 1);
}

// Bullets that left, were absorbed or were eaten come back. A quarter curl
// round, a quarter run a list of speed changes and acceleration, the rest fly
// straight.
void TopUp() {
    int slot;
    while ((slot = SpawnBullet(kTypes[plat::Random(7)], 30, 15, 200 + plat::Random(400), 40 + plat::Random(520),
                               plat::Random(359), 1 + plat::Random(20) / 10.0, plat::Random(1))) != -1) {
        if (slot % 4 == 0)
            bulletPool.slots[slot].aux2 = plat::Random(1) ? 1.5 : -1.5;
        else if (slot % 4 == 1)
            AttachCommandList(slot, kCommandList);
    }
}

void RunFrames(benchmark::State& state, int objects) {
    for (auto _ : state) {
        UpdateAllProcesses();
        state.PauseTiming();
        TopUp();
        state.ResumeTiming();
    }
    state.counters["objects"] = ProcessCount();
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ClearAllProcesses();
}

void StartBulletWorld() {
    static SystemData settings;
    FillDefaultSystemData(settings);
    systemData = &settings;
    LoadBenchTables();
    ClearAllProcesses();
    player.Kill();
    player.y = 300;
    RegisterProcess(&player);
    plat::SeedRandom(1);
    InstallWorldHooks();
    InstallEnemyHooks();
    // Hits cost nothing, so the player stays in play.
    lives = kUnlimitedLives;
    player.invincible = 1;
    PrepareCommands();
    TopUp();
}

void BM_BulletsAgainstThePlayer(benchmark::State& state) {
    StartBulletWorld();
    RunFrames(state, 1 + kBulletCapacity);
}
BENCHMARK(BM_BulletsAgainstThePlayer)->Unit(benchmark::kMicrosecond);

void BM_BulletsWithABulletEater(benchmark::State& state) {
    StartBulletWorld();
    static BulletEater eater;
    eater.Kill();
    eater.alive = true;
    eater.x = 300;
    eater.y = 150;
    eater.hitW = 24;
    RegisterProcess(&eater);
    RunFrames(state, 2 + kBulletCapacity);
}
BENCHMARK(BM_BulletsWithABulletEater)->Unit(benchmark::kMicrosecond);

}  // namespace
