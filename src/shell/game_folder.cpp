/*
 * Settles where the game runs before it starts: with an installed data folder it creates and
 * enters the player's folder, otherwise it leaves everything alone.
 */
#include "game_folder.h"

#include <filesystem>
#include <system_error>

#include "app/platform/game_folders.h"
#include "app/platform/log.h"
#include "app/platform/paths.h"

namespace fs = std::filesystem;

bool EnterGameFolder() {
    const std::optional<fs::path> program = plat::ProgramFile();
    const std::optional<fs::path> data = program ? plat::InstalledDataFolder(*program) : std::nullopt;
    if (!data) return true;
    const std::optional<fs::path> home = plat::PlayerFolder(*program);
    if (!home) return false;
    std::error_code ec;
    fs::create_directories(*home, ec);
    // Entered only if creation succeeded, so the one check of ec below covers both steps.
    if (!ec) fs::current_path(*home, ec);
    if (ec) {
        plat::Log("%s: cannot keep saves here (%s)", plat::PathToUtf8(*home).c_str(), ec.message().c_str());
        return false;
    }
    plat::SetDataFolder(*data);
    return true;
}
