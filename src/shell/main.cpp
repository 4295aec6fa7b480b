#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/platform/paths.h"
#include "app/platform/standard_io.h"
#include "game_folder.h"
#include "game_main.h"

// `zeltavo [REPLAY_FILE]`
int main(int argc, char** argv) {
    plat::PrepareStandardStreams();  // log lines end in "\n" alone, as everywhere
    const std::vector<std::string> arguments = plat::CommandLine(argc, argv);
    // The file is named from where we were started, before the game's folder is entered.
    std::error_code ec;
    const std::string replay =
        arguments.size() > 1 ? std::filesystem::absolute(plat::PathFromUtf8(arguments[1]), ec).string() : std::string();
    if (!EnterGameFolder()) return -1;
    return GameMain(replay);
}
