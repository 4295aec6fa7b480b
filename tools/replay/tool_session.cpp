#include "tool_session.h"

#include <cstdlib>
#include <system_error>

#include "app/card_history.h"
#include "app/frame_pacing.h"
#include "app/input.h"
#include "app/platform/game_folders.h"
#include "app/platform/headless/headless.h"
#include "app/platform/paths.h"
#include "app/platform/temp_folder.h"
#include "app/platform/window.h"
#include "shell/game_main.h"

#ifndef ZELTAVO_BUILT_DATA_DIR
#define ZELTAVO_BUILT_DATA_DIR ""
#endif

ToolSession::~ToolSession() {
    if (started_) plat::End();
    plat::SetDataFolder({});
    std::error_code ec;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ec);
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
}

std::filesystem::path ToolSession::DefaultDataDir() {
    std::error_code ec;
    if (std::filesystem::is_directory("data", ec)) return std::filesystem::absolute("data");
    // An installed or unpacked tool plays with the game data installed beside it.
    if (const auto program = plat::ProgramFile())
        if (const auto installed = plat::InstalledDataFolder(*program)) return *installed;
    const std::filesystem::path built = ZELTAVO_BUILT_DATA_DIR;
    if (!built.empty() && std::filesystem::is_directory(built, ec)) return built;
    return {};
}

bool ToolSession::Start(const std::filesystem::path& dataDir, const SystemData& from, std::string& error) {
    std::error_code ec;
    if (dataDir.empty() || !std::filesystem::is_directory(dataDir, ec)) {
        error = "no game data found (" + dataDir.string() + "); give it with --data DIR";
        return false;
    }
    const std::optional<std::filesystem::path> scratch = plat::MakeTempFolder("zeltavo-replay-");
    if (!scratch) {
        error = "cannot make a scratch folder under " + std::filesystem::temp_directory_path(ec).string();
        return false;
    }
    scratch_ = *scratch;
    // The data is read where it lies, as an installed game reads its own.
    plat::SetDataFolder(std::filesystem::absolute(dataDir));
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(scratch_);

    // The key assignment read at program start is the player's: it is
    // neither used nor written back.
    input.ForgetFile();
    input.config = DefaultKeyConfig();
    settings = from;
    systemData = &settings;
    // Nothing it plays counts for a player's card history.
    cardHistory = nullptr;
    ResetFramePacing(frameRateMeter, systemData);
    plat::headless::Reset();
    plat::headless::SetQuiet(true);
    if (!StartPlatform()) {
        error = "the headless platform did not start";
        return false;
    }
    started_ = true;
    StartGameSystems(settings);
    return true;
}

bool ToolSettings(const std::string& path, SystemData& settings, std::string& error) {
    FillDefaultSystemData(settings);
    if (path.empty()) return true;
    if (LoadSystemData(settings, path.c_str())) return true;
    error = path + ": cannot be read as a settings file";
    return false;
}
