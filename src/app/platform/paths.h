#pragma once
// The game names files as Windows would: either slash, any letter case.
#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

// Turns backslashes into slashes and matches each component case-insensitively
// against what exists, keeping the given spelling for components that do not
// exist yet (so a file about to be written lands where it was named).
std::filesystem::path ResolvePath(std::string_view gamePath);

// From now on game paths under "data" resolve inside `folder` (an installed
// game's data lies apart from the player's files); empty resolves them in the
// working folder again.
void SetDataFolder(std::filesystem::path folder);

// A path from UTF-8 text (the game's own, and its arguments'), whatever the
// system's code page for narrow strings.
std::filesystem::path PathFromUtf8(std::string_view utf8);
// And back, for the log and for SDL, which take UTF-8 names.
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace plat
