#pragma once
// The generated pictures give objects the hit sizes they really have. They are
// read through a folder of this process's own, gone once they are loaded.
#include <filesystem>

#include "app/anim_sets.h"
#include "app/image_table.h"
#include "app/platform/headless/headless.h"
#include "app/platform/random.h"
#include "app/system_data.h"
#include "common/temp_folder.h"
#include "world/player.h"
#include "world/process_list.h"

inline void LoadBenchTables() {
    const TempFolder folder("zeltavo_bench_world_", true);
    std::filesystem::create_directory_symlink(ZELTAVO_BENCH_DATA_DIR, folder.Path() / "data");
    plat::headless::Reset();
    LoadImageTable();
    LoadAnimSets();
}

// Default settings, the tables, and the player alone in the process list, as
// at the start of a stage.
inline void StartBenchPlay() {
    static SystemData settings;
    FillDefaultSystemData(settings);
    systemData = &settings;
    LoadBenchTables();
    ClearAllProcesses();
    player.Kill();
    player.y = 300;
    RegisterProcess(&player);
    plat::SeedRandom(1);
}
