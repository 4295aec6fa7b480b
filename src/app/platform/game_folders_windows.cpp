/*
 * Asks Windows for the program's path and tests what lies beside that program to choose the
 * folders. The failures it checks for come back as an empty optional, and no folder is created
 * here.
 */
#include <windows.h>
#include <shlobj.h>

#include <system_error>

#include "game_folders.h"
#include "log.h"

namespace fs = std::filesystem;

namespace plat {

std::optional<fs::path> ProgramFile() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (n == 0) return std::nullopt;
        // A name that fits returns its length without the terminator; a cut one returns the whole
        // buffer size. So n equal to the size means trying again with 520 characters after 260,
        // and so on.
        if (n < name.size()) {
            name.resize(n);
            return fs::path(name);
        }
        name.resize(name.size() * 2);
    }
}

std::optional<fs::path> InstalledDataFolder(const fs::path& program) {
    const fs::path data = program.parent_path() / "data";
    std::error_code ec;
    if (!fs::is_directory(data, ec)) return std::nullopt;
    return data;
}

std::optional<fs::path> PlayerFolder(const fs::path& program) {
    std::error_code ec;
    if (!fs::exists(program.parent_path() / "installed.txt", ec)) return program.parent_path();
    PWSTR roaming = nullptr;
    std::optional<fs::path> folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming) == S_OK)
        folder = fs::path(roaming) / "zeltavo-mirabreth";
    // The buffer is to be freed whether or not the call succeeded; null is allowed.
    CoTaskMemFree(roaming);
    if (!folder) Log("Windows names no application data folder: there is nowhere to keep saves");
    return folder;
}

}  // namespace plat
