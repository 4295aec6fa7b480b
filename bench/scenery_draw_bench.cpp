// One frame of the first stage's 3-D scenery through the headless backend's
// geometry path (transform, light, fog, clipping, sorting), at stage frames
// chosen for their load: 2500 puts the most triangles on screen (the camera
// high over forest and clouds), 4150 lists the most models (forest, veil, a
// tunnel fading out and a cloud bank listed three times).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/models.h"
#include "app/platform/headless/headless.h"
#include "common/temp_folder.h"
#include "enemies/scenery/camera3d.h"
#include "enemies/stage/chapter1.h"
#include "world/process_list.h"

namespace {

namespace fs = std::filesystem;

void LoadSceneryModels() {
    const TempFolder folder("zeltavo_bench_scenery_", true);
    fs::create_directory_symlink(ZELTAVO_BENCH_DATA_DIR, folder.Path() / "data");
    plat::headless::Reset();
    LoadModels();
}

// The scenery's part of each stage frame; the stage skips from frame 500 to 951.
void RunStageTo(int target) {
    ClearAllProcesses();
    StageState stage;
    for (; stage.frame <= target; ++stage.frame) {
        if (stage.frame <= 500 || stage.frame > 950) Chapter1Scenery(stage);
        UpdateAllProcesses();
        UpdateCamera3D();
    }
}

void BM_DrawChapter1Scenery(benchmark::State& state) {
    LoadSceneryModels();
    RunStageTo(static_cast<int>(state.range(0)));
    long triangles = 0, models = 0;
    for (auto _ : state) {
        plat::headless::ClearDrawLog();
        DrawAllProcesses();
        state.PauseTiming();
        triangles = models = 0;
        for (const plat::headless::DrawCall& call : plat::headless::DrawLog()) {
            if (call.op != "model") continue;
            triangles += call.triangles;
            ++models;
        }
        state.ResumeTiming();
    }
    state.counters["models"] = static_cast<double>(models);
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["per_triangle"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(triangles),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ClearAllProcesses();
}
BENCHMARK(BM_DrawChapter1Scenery)->Arg(100)->Arg(2500)->Arg(2800)->Arg(4150)->Arg(8450)->Unit(benchmark::kMicrosecond);

}  // namespace
