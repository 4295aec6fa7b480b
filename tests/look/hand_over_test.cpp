// Drawing handed to the driver in parts, on an OpenGL renderer under Xvfb:
// a picture whose filtering changes after a hand-over must not take the
// place of the one drawn just before it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/platform/sdl/sdl_backend.h"
#include "app/platform/window.h"
#include "app/system_data.h"
#include "common/solid_picture.h"
#include "common/temp_folder.h"
#include "shell/game_main.h"

namespace {

namespace fs = std::filesystem;

TEST(HandOver, APictureFilteredAnewAfterAHandOverLeavesTheOneBeforeItsTexture) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const TempFolder folder("zeltavo_hand_over_", true);
    fs::create_directory_symlink(ZELTAVO_TEST_DATA_DIR, "data");
    plat::sdl::UseOnlyRenderDriver("opengles2");
    static SystemData settings;
    FillDefaultSystemData(settings);
    systemData = &settings;
    plat::SetGraphMode(800, 600, 32, 60);
    plat::SetWindowed(true);
    if (!StartPlatform()) GTEST_SKIP() << "opengles2 does not start here";
    ASSERT_TRUE(plat::sdl::Levers().handOver);

    const int red = SolidPicture(0xff0000), green = SolidPicture(0x00ff00);
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    plat::SetBilinearFiltering(true);
    plat::DrawImage(700, 500, green, true);
    plat::Flip();
    plat::ClearScreen();
    // 1100 quads, 2200 triangles: the frame is handed over after 2000 of
    // them, and the last hundred, at (400, 300), go out with what follows.
    for (int i = 0; i < 1100; ++i) plat::DrawImage(i < 1000 ? 100 : 400, i < 1000 ? 100 : 300, red, true);
    plat::SetBilinearFiltering(false);
    plat::DrawImage(700, 500, green, true);
    EXPECT_EQ(ScreenPixel(408, 308), 0xff0000u);
    EXPECT_EQ(ScreenPixel(708, 508), 0x00ff00u);
    plat::End();
    plat::sdl::UseOnlyRenderDriver(nullptr);
}

}  // namespace
