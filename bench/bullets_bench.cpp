// One game frame of the enemy bullets at full load: the player and 2000
// bullets of both colours, turning, accelerating and running their timed
// commands, tested against the player's barrier and body; then the same
// frame with an enemy that eats bullets testing the whole pool as well.
// With the argument 1, a full laser pool of 1500 pieces joins in: beams
// emitting a segment every frame and homing curvy lasers with their trails.
#include <benchmark/benchmark.h>

#include "app/platform/random.h"
#include "app/system_data.h"
#include "bench_data.h"
#include "enemies/bullets/bullet_spawns.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/laser_routines.h"
#include "enemies/bullets/lasers.h"
#include "enemies/enemy_hooks.h"
#include "world/play_state.h"
#include "world/player.h"
#include "world/process_list.h"
#include "world/world_hooks.h"

namespace {

constexpr int kCommandList = 1;
constexpr int kTypes[] = {4, 5, 7, 8, 9, 11, 14, 15};

constexpr int kBeams = 70;  // more than enough to keep the laser pool full
constexpr int kCurvyLasers = 20;

bool withLasers = false;

// Only the pass matters here: an enemy's pattern and drawing are not run.
struct BulletEater : C_ObjBase {
    bool Update() override {
        TestBulletsAgainst(*this, nullptr, true);
        if (withLasers) TestLasersAgainst(*this, nullptr, true);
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

// Beams across the top that never end, and curvy lasers that fade once they
// leave the field; the segments fill whatever the pool has left.
void TopUpLasers() {
    int beams = 0, curvy = 0;
    for (const C_LaserObj& l : laserPool.slots) {
        if (!l.alive) continue;
        beams += l.moveRoutine == MoveHead;
        curvy += l.moveRoutine == MoveHomingCurvy;
    }
    for (; beams < kBeams; ++beams)
        SpawnLaserHead(false, 200 + plat::Random(400), 30, 45 + plat::Random(90), 1.0, plat::Random(1), 1 << 30);
    for (; curvy < kCurvyLasers; ++curvy)
        SpawnCurvyLaser(plat::Random(1), 60, plat::Random(1), 200 + plat::Random(400), 30, 90, 3);
}

int LiveLasers() {
    int n = 0;
    for (const C_LaserObj& l : laserPool.slots) n += l.alive;
    return n;
}

void RunFrames(benchmark::State& state, int objects) {
    long long laserPieces = 0;
    for (auto _ : state) {
        UpdateAllProcesses();
        state.PauseTiming();
        TopUp();
        if (withLasers) {
            TopUpLasers();
            laserPieces += LiveLasers();
        }
        state.ResumeTiming();
    }
    if (withLasers) {
        const double average = static_cast<double>(laserPieces) / state.iterations();
        state.counters["laser_pieces"] = average;
        objects += static_cast<int>(average);
    }
    state.counters["objects"] = ProcessCount();
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ClearAllProcesses();
}

void StartBulletWorld(const benchmark::State& state) {
    withLasers = state.range(0) != 0;
    StartBenchPlay();
    InstallWorldHooks();
    InstallEnemyHooks();
    // Hits cost nothing, so the player stays in play.
    lives = kUnlimitedLives;
    player.invincible = 1;
    PrepareCommands();
    TopUp();
    if (withLasers) {
        // Until the beams have grown to fill the pool.
        for (int frame = 0; frame < 60; ++frame) {
            TopUpLasers();
            UpdateAllProcesses();
            TopUp();
        }
    }
}

void BM_BulletsAgainstThePlayer(benchmark::State& state) {
    StartBulletWorld(state);
    RunFrames(state, 1 + kBulletCapacity);
}
BENCHMARK(BM_BulletsAgainstThePlayer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BulletsWithABulletEater(benchmark::State& state) {
    StartBulletWorld(state);
    static BulletEater eater;
    eater.Kill();
    eater.alive = true;
    eater.x = 300;
    eater.y = 150;
    eater.hitW = 24;
    RegisterProcess(&eater);
    RunFrames(state, 2 + kBulletCapacity);
}
BENCHMARK(BM_BulletsWithABulletEater)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
