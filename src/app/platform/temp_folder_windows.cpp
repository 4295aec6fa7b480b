// There is no mkdtemp: names are tried until CreateDirectoryW makes one that
// did not exist.
#include <windows.h>

#include <cstdio>
#include <random>
#include <system_error>

#include "temp_folder.h"
#include "windows_error.h"

namespace plat {

// Each try takes a new random number as eight hex digits, so 0x2a gives the ending "0000002a"; a
// hundred taken names end the search.
std::optional<std::filesystem::path> MakeTempFolder(const std::string& prefix) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return std::nullopt;
    std::random_device device;
    std::mt19937 pick(device() ^ GetCurrentProcessId() ^ GetTickCount());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char ending[16];
        std::snprintf(ending, sizeof ending, "%08x", static_cast<unsigned>(pick()));
        const std::filesystem::path folder = base / (prefix + ending);
        if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
        // Only a name already taken is worth another try; another error, such as denied access,
        // would most likely meet the next name too.
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    ErrnoFromLastError();
    return std::nullopt;
}

}  // namespace plat
