#pragma once
// The generated pictures give objects the hit sizes they really have. They are
// read through a folder of this process's own, gone once they are loaded.
#include <filesystem>

#include "app/anim_sets.h"
#include "app/image_table.h"
#include "app/platform/headless/headless.h"
#include "common/temp_folder.h"

inline void LoadBenchTables() {
    const TempFolder folder("zeltavo_bench_world_", true);
    std::filesystem::create_directory_symlink(ZELTAVO_BENCH_DATA_DIR, folder.Path() / "data");
    plat::headless::Reset();
    LoadImageTable();
    LoadAnimSets();
}
