#pragma once
// Where an installed game finds its data and keeps the player's files. From
// the build tree the game runs where it was started, with `data` there.
//   Linux: PREFIX/share/games/zeltavo-mirabreth for the game in PREFIX/games
//          (or the tool in PREFIX/bin); the player's files in
//          ${XDG_DATA_HOME:-~/.local/share}/zeltavo-mirabreth.
//   Windows: data\ beside zeltavo.exe; the player's files beside it too (the
//          portable zip), or, where the installer left installed.txt beside
//          it, in %APPDATA%\zeltavo-mirabreth.
#include <filesystem>
#include <optional>

namespace plat {

// The running program's own file; none when the system does not say.
std::optional<std::filesystem::path> ProgramFile();
// The installed data folder of the program at `program`, if there is one.
std::optional<std::filesystem::path> InstalledDataFolder(const std::filesystem::path& program);
// The player's folder of the installed program at `program`; none, with a
// log line, when the system names none.
std::optional<std::filesystem::path> PlayerFolder(const std::filesystem::path& program);

}  // namespace plat
