#pragma once
// Fresh folders under the system's temporary folder.
#include <filesystem>
#include <optional>
#include <string>

namespace plat {

// A new empty folder named `prefix` and a unique ending; none, with errno
// telling why, when none can be made.
std::optional<std::filesystem::path> MakeTempFolder(const std::string& prefix);

}  // namespace plat
