/*
 * Finds the running program through /proc and works out its folders from the path layout and the
 * environment. InstalledDataFolder depends on the path it is given and on the disk, while
 * PlayerFolder ignores its argument and reads the environment. No folder is created here, so the
 * one PlayerFolder names may not exist yet.
 */
#include <cstdlib>
#include <system_error>

#include "game_folders.h"
#include "log.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

std::optional<fs::path> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // Unset, empty and relative values all count as missing, which sends PlayerFolder on to its
    // next choice.
    if (!value || !*value || value[0] != '/') return std::nullopt;  // relative ones are to be ignored
    return fs::path(value);
}

}  // namespace

std::optional<fs::path> ProgramFile() {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return program;
}

// The games layout: the game in PREFIX/games, the replay tool in PREFIX/bin,
// the data in PREFIX/share/games/zeltavo-mirabreth.
std::optional<fs::path> InstalledDataFolder(const fs::path& program) {
    const fs::path folder = program.parent_path().filename();
    if (folder != "games" && folder != "bin") return std::nullopt;
    // For /usr/games/zeltavo this is /usr/share/games/zeltavo-mirabreth.
    const fs::path data = program.parent_path().parent_path() / "share" / "games" / "zeltavo-mirabreth";
    std::error_code ec;
    if (!fs::is_directory(data, ec)) return std::nullopt;
    return data;
}

std::optional<fs::path> PlayerFolder(const fs::path&) {
    if (auto data = AbsoluteVariable("XDG_DATA_HOME")) return *data / "zeltavo-mirabreth";
    if (auto home = AbsoluteVariable("HOME")) return *home / ".local" / "share" / "zeltavo-mirabreth";
    Log("neither XDG_DATA_HOME nor HOME names a folder: there is nowhere to keep saves");
    return std::nullopt;
}

}  // namespace plat
