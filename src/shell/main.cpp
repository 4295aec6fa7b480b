#include <filesystem>
#include <system_error>

#include "game_folder.h"
#include "game_main.h"

// `zeltavo [REPLAY_FILE]`
int main(int argc, char** argv) {
    // The file is named from where we were started, before the game's folder is entered.
    std::error_code ec;
    const std::string replay = argc > 1 ? std::filesystem::absolute(argv[1], ec).string() : std::string();
    if (!EnterGameFolder()) return -1;
    return GameMain(replay);
}
