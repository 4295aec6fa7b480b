/*
 * Makes a uniquely named folder: mkdtemp replaces the six X's inside the string's own buffer,
 * which then holds the real path.
 */
#include <stdlib.h>

#include <system_error>

#include "temp_folder.h"

namespace plat {

std::optional<std::filesystem::path> MakeTempFolder(const std::string& prefix) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / (prefix + "XXXXXX")).string();
    if (ec || !mkdtemp(pattern.data())) return std::nullopt;
    return std::filesystem::path(pattern);
}

}  // namespace plat
