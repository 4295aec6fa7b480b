// Where the window opens in windowed play: 800×600 times the display's
// scale, inside the work area with its frame, never below 800×600.
#include <gtest/gtest.h>

#include "app/platform/sdl/sdl_window_place.h"

namespace {

TEST(WindowPlace, TheDisplaysScaleWithinTheWorkArea) {
    const plat::sdl::WindowFrame windows10{31, 8, 8, 8}, none{};
    const struct {
        const char* what;
        double scale;
        SDL_Rect area;
        plat::sdl::WindowFrame frame;
        plat::sdl::WindowPlace place;
    } cases[] = {
        {"100 %", 1.0, {0, 0, 1920, 1040}, windows10, {560, 231, 800, 600}},
        {"150 %", 1.5, {0, 0, 2560, 1400}, windows10, {680, 261, 1200, 900}},
        {"200 % on 4K", 2.0, {0, 0, 3840, 2100}, windows10, {1120, 461, 1600, 1200}},
        // 200 % of 1080p leaves 1001 pixels of height for the inside.
        {"200 % on 1080p", 2.0, {0, 0, 1920, 1040}, windows10, {292, 31, 1335, 1001}},
        {"a second display", 1.25, {1920, 40, 1920, 1160}, none, {2380, 245, 1000, 750}},
        {"too small a work area", 1.0, {0, 0, 1024, 560}, windows10, {112, 31, 800, 600}},
    };
    for (const auto& c : cases) {
        const plat::sdl::WindowPlace p = plat::sdl::PlaceWindow(c.scale, c.area, c.frame);
        EXPECT_EQ(p.w, c.place.w) << c.what;
        EXPECT_EQ(p.h, c.place.h) << c.what;
        EXPECT_EQ(p.x, c.place.x) << c.what;
        EXPECT_EQ(p.y, c.place.y) << c.what;
    }
}

}  // namespace
