#include "game_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "app/platform/log.h"
#include "app/platform/paths.h"
#include "app/platform/text.h"

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value || value[0] != '/') return std::nullopt;  // relative ones are to be ignored
    return fs::path(value);
}

}  // namespace

std::optional<fs::path> InstalledDataFolder(const fs::path& program) {
    const fs::path folder = program.parent_path().filename();
    if (folder != "games" && folder != "bin") return std::nullopt;
    const fs::path data = program.parent_path().parent_path() / "share" / "games" / "zeltavo-mirabreth";
    std::error_code ec;
    if (!fs::is_directory(data, ec)) return std::nullopt;
    return data;
}

std::optional<fs::path> OwnInstalledDataFolder() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return InstalledDataFolder(program);
}

std::optional<fs::path> PlayerFolder() {
    if (auto data = AbsoluteVariable("XDG_DATA_HOME")) return *data / "zeltavo-mirabreth";
    if (auto home = AbsoluteVariable("HOME")) return *home / ".local" / "share" / "zeltavo-mirabreth";
    plat::Log("neither XDG_DATA_HOME nor HOME names a folder: there is nowhere to keep saves");
    return std::nullopt;
}

bool EnterGameFolder() {
    const std::optional<fs::path> data = OwnInstalledDataFolder();
    if (!data) return true;
    const std::optional<fs::path> home = PlayerFolder();
    if (!home) return false;
    std::error_code ec;
    fs::create_directories(*home, ec);
    if (!ec) fs::current_path(*home, ec);
    if (ec) {
        plat::Log("%s: cannot keep saves here (%s)", text::ToCp932(home->string()).c_str(),
                  text::ToCp932(ec.message()).c_str());
        return false;
    }
    plat::SetDataFolder(*data);
    return true;
}
