// Where the game runs: installed beside share/games/zeltavo-mirabreth, in the
// player's XDG folder; from the build tree, where it was started.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/temp_folder.h"
#include "app/platform/game_folders.h"

namespace fs = std::filesystem;

namespace {

// Sets or clears a variable for the test's length.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(GameFolder, AnInstalledProgramFindsTheGamesDataOfItsPrefix) {
    const TempFolder temp("zeltavo_prefix_", false);
    const fs::path data = temp.Path() / "share" / "games" / "zeltavo-mirabreth";
    fs::create_directories(data);
    fs::create_directories(temp.Path() / "src" / "shell");
    fs::create_directories(temp.Path() / "other" / "share" / "zeltavo-mirabreth");
    const struct {
        fs::path program;
        std::optional<fs::path> data;
    } cases[] = {
        {temp.Path() / "games" / "zeltavo", data},
        {temp.Path() / "bin" / "zeltavo-replay", data},
        // A build tree has no such folder beside it.
        {temp.Path() / "src" / "shell" / "zeltavo", std::nullopt},
        {temp.Path() / "libexec" / "zeltavo", std::nullopt},
        // Data outside share/games is not the installed data.
        {temp.Path() / "other" / "games" / "zeltavo", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::InstalledDataFolder(c.program), c.data) << c.program;
}

TEST(GameFolder, ThePlayersFolderFollowsXdgThenHome) {
    const struct {
        const char* xdg;
        const char* home;
        std::optional<fs::path> folder;
    } cases[] = {
        {"/data", "/home/p", fs::path("/data/zeltavo-mirabreth")},
        {nullptr, "/home/p", fs::path("/home/p/.local/share/zeltavo-mirabreth")},
        {"", "/home/p", fs::path("/home/p/.local/share/zeltavo-mirabreth")},
        {"relative/data", "/home/p", fs::path("/home/p/.local/share/zeltavo-mirabreth")},  // ignored, as XDG says
        {nullptr, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        const Variable xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(plat::PlayerFolder("/usr/bin/zeltavo"), c.folder) << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
