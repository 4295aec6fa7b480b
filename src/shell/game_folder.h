#pragma once
// Where the game runs. From the build tree it runs where it was started, with
// `data` there. Installed as the games layout has it (the game in PREFIX/games,
// the replay tool in PREFIX/bin, the data in PREFIX/share/games/zeltavo-mirabreth),
// it reads its data from there and runs in the player's folder,
// ${XDG_DATA_HOME:-~/.local/share}/zeltavo-mirabreth, the only place it writes.
#include <filesystem>
#include <optional>

// The installed data folder of the program at `program`, if there is one.
std::optional<std::filesystem::path> InstalledDataFolder(const std::filesystem::path& program);
// The installed data folder of this very program, if there is one.
std::optional<std::filesystem::path> OwnInstalledDataFolder();
// The player's folder; none (with a log line) when neither variable gives an absolute path.
std::optional<std::filesystem::path> PlayerFolder();
// Changes into the player's folder when installed; false (with a log line) when that cannot be.
bool EnterGameFolder();
