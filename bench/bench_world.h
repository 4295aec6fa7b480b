#pragma once
// The world the benchmarks run in: the generated pictures loaded, so objects
// get the hit sizes they really have, and the player alone in the list.
#include <filesystem>

#include "app/anim_sets.h"
#include "app/image_table.h"
#include "app/platform/headless/headless.h"
#include "app/platform/random.h"
#include "app/system_data.h"
#include "common/temp_folder.h"
#include "world/process_list.h"
#include "world/player.h"

// The pictures are read through a folder of this process's own, gone once
// they are loaded.
inline void StartBenchWorld(const char* folderPrefix) {
    static SystemData settings;
    FillDefaultSystemData(settings);
    systemData = &settings;
    {
        const TempFolder folder(folderPrefix, true);
        std::filesystem::create_directory_symlink(ZELTAVO_BENCH_DATA_DIR, folder.Path() / "data");
        plat::headless::Reset();
        LoadImageTable();
        LoadAnimSets();
    }
    ClearAllProcesses();
    player.Kill();
    player.y = 300;
    RegisterProcess(&player);
    plat::SeedRandom(1);
}
