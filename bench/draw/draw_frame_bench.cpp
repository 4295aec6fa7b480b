// One full frame of enemy fire through the SDL backend: 2000 bullets in
// volleys of several types and 1500 laser pieces (thirty beams), drawn and
// presented. Needs a display (Xvfb will do). Geometry submissions and the
// pixels they cover are counted. The reference frame of
// 6000 rotated 32×32 sprites from two sheets in turn puts the figure in
// proportion to how busy the machine is.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "app/image_table.h"
#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/platform/random.h"
#include "app/platform/window.h"
#include "common/laser_beam.h"
#include "common/temp_folder.h"
#include "geometry_counter.h"
#include "levers_off.h"
#include "enemies/bullets/bullet_spawns.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/laser_routines.h"
#include "enemies/bullets/lasers.h"
#include "world/object_helpers.h"
#include "world/process_list.h"

namespace {

namespace fs = std::filesystem;

// The game reads its pictures through the working folder while it runs.
bool OpenWindow(const fs::path& folder) {
    fs::create_directory_symlink(ZELTAVO_BENCH_DATA_DIR, folder / "data");
    plat::SetGraphMode(800, 600, 32, 60);
    plat::SetWindowed(true);
    SwitchLeversOff();
    if (plat::Init() != 0) return false;
    plat::SetBilinearFiltering(true);  // as the game draws
    LoadImageTable();
    return true;
}

// Rings of 25 of one type each, cycling through the bullet sheets.
void FillBullets() {
    const int types[] = {4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 16};
    for (int ring = 0; bulletPool.FindFreeSlot() != -1; ++ring) {
        const int type = types[ring % std::size(types)];
        SpawnBulletRing(type, 200 + plat::Random(400), 40 + plat::Random(520), 25, plat::Random(360), 0,
                        plat::Random(1));
    }
}

// Thirty beams of fifty flying segments fanning out from the top.
void FillLasers() {
    for (int beam = 0; beam < 30; ++beam)
        if (!SpawnFullBeam(220 + beam * 12, 60 + beam * 2, beam % 2)) return;
}

int LiveLasers() {
    int n = 0;
    for (const C_LaserObj& l : laserPool.slots) n += l.alive;
    return n;
}

int LiveBullets() {
    int n = 0;
    for (const C_BulletObj& b : bulletPool.slots) n += b.alive;
    return n;
}

void BM_DrawEnemyFireFrame(benchmark::State& state) {
    const TempFolder folder("zeltavo_bench_draw_", true);
    if (!OpenWindow(folder.Path())) {
        state.SkipWithError("no display");
        return;
    }
    plat::SeedRandom(3);
    FillBullets();
    FillLasers();
    geometryCount = {};
    for (auto _ : state) {
        plat::SetBlendMode(plat::kBlendAlpha, 255);
        plat::DrawBox(188, 18, 612, 582, plat::GetColor(255, 255, 255), true);
        DrawAllProcesses();
        plat::Flip();
        plat::ClearScreen();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["bullets"] = LiveBullets();
    state.counters["laser_pieces"] = LiveLasers();
    state.counters["submissions_per_frame"] = static_cast<double>(geometryCount.submissions) / frames;
    state.counters["kpixels_per_frame"] = geometryCount.pixels / 1000 / frames;
    ClearAllProcesses();
    plat::End();
}
BENCHMARK(BM_DrawEnemyFireFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_DrawReferenceSprites(benchmark::State& state) {
    const TempFolder folder("zeltavo_bench_draw_", true);
    if (!OpenWindow(folder.Path())) {
        state.SkipWithError("no display");
        return;
    }
    constexpr int kSprites = 6000;
    // Two 32×32 sheets in turn: a submission each without the atlas, one for
    // all with it.
    const int handles[2] = {GetImageHandle(4, 0, 0), GetImageHandle(11, 0, 0)};
    plat::SeedRandom(3);
    double x[kSprites], y[kSprites], angle[kSprites];
    for (int i = 0; i < kSprites; ++i) {
        x[i] = 200 + plat::Random(400);
        y[i] = 30 + plat::Random(540);
        angle[i] = plat::Random(359) * kDegToRad;
    }
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    geometryCount = {};
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) plat::DrawRotated(x[i], y[i], 1.0, angle[i], handles[i % 2], true);
        plat::Flip();
        plat::ClearScreen();
    }
    state.counters["submissions_per_frame"] = static_cast<double>(geometryCount.submissions) / state.iterations();
    state.counters["kpixels_per_frame"] = geometryCount.pixels / 1000 / state.iterations();
    plat::End();
}
BENCHMARK(BM_DrawReferenceSprites)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
