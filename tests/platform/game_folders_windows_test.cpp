// Where the Windows game keeps the player's files: beside the exe when
// unpacked from the zip, in %APPDATA% where the installer marked it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/platform/game_folders.h"
#include "common/temp_folder.h"

namespace fs = std::filesystem;

TEST(GameFolders, TheProgramKnowsItsOwnFile) {
    const auto program = plat::ProgramFile();
    ASSERT_TRUE(program);
    EXPECT_EQ(program->filename(), "test_platform.exe");
    EXPECT_TRUE(fs::is_regular_file(*program));
}

TEST(GameFolders, DataBesideTheExeAndThePlayersFilesWhereTheInstallerSays) {
    const TempFolder temp("zeltavo_windows_game_", false);
    const fs::path exe = temp.Path() / "zeltavo.exe";
    EXPECT_EQ(plat::InstalledDataFolder(exe), std::nullopt);  // the build tree: none
    fs::create_directories(temp.Path() / "data");
    EXPECT_EQ(plat::InstalledDataFolder(exe), temp.Path() / "data");

    EXPECT_EQ(plat::PlayerFolder(exe), temp.Path());  // the portable zip
    std::ofstream(temp.Path() / "installed.txt") << "installed\n";
    const wchar_t* appData = _wgetenv(L"APPDATA");
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(plat::PlayerFolder(exe), fs::path(appData) / "zeltavo-mirabreth");
}
