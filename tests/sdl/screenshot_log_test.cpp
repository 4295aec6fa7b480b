// An F12 screenshot that cannot be written, in a folder whose name is not
// ASCII: the log names the file and gives SDL_image's reason, both UTF-8 as
// they are.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/log_capture.h"
#include "app/platform/paths.h"
#include "app/platform/sdl/sdl_backend.h"
#include "app/platform/window.h"
#include "common/temp_folder.h"

namespace {

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(Screenshot, AFailedWriteLogsTheFileAndSdlsReasonIntact) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempFolder temp("zeltavo_shot_", true);
    const std::string name = "Zoë Ünïcode 桜";
    std::filesystem::create_directory(plat::PathFromUtf8(name));
    std::filesystem::current_path(plat::PathFromUtf8(name));
    std::ofstream("Screenshots") << "a file where the folder would go";
    ASSERT_EQ(plat::Init(), 0);
    SDL_Event f12{};
    f12.type = SDL_KEYDOWN;
    f12.key.keysym.scancode = SDL_SCANCODE_F12;
    SDL_PushEvent(&f12);
    plat::ProcessMessages();
    const std::string log = LoggedBy([] { plat::sdl::SaveRequestedScreenshot(); });
    plat::End();
    std::filesystem::current_path(temp.Path());

    EXPECT_NE(log.find("screenshot: cannot write " + plat::PathToUtf8(temp.Path()) + "/" + name + "/Screenshots/"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("(SDL_image: "), std::string::npos) << log;
    EXPECT_EQ(Count(log, name), 2u) << log;  // the file, and SDL's reason naming it
}

}  // namespace
