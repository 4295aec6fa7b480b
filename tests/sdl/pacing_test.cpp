// Who paces the frames, for refresh rates the display could report: the
// retrace at 59-61 Hz, the game's timer elsewhere.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/platform/sdl/sdl_backend.h"
#include "app/platform/window.h"

namespace {

// Asks SDL for the renderer's actual flag, so the test can hold it against what the backend
// reports about itself.
bool RendererWaitsForRetrace() {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(plat::sdl::State().renderer, &info);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

TEST(Pacing, TheRetracePacesOnlyDisplaysAtSixtyHertz) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(screen, nullptr);
    plat::sdl::State().renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(plat::sdl::State().renderer, nullptr);
    const struct {
        int hz;
        bool retrace;
    } cases[] = {{60, true}, {144, false}, {59, true}, {58, false}, {61, true},
                 {62, false}, {75, false}, {50, false}, {0, false}};
    // One renderer serves all the rates, and the first cases alternate, so the retrace must switch
    // off as well as on; 58 and 62 lie just outside the accepted range.
    for (const auto& c : cases) {
        plat::sdl::ChoosePacing(c.hz);
        EXPECT_EQ(plat::FlipWaitsForRetrace(), c.retrace) << c.hz << " Hz";
        EXPECT_EQ(RendererWaitsForRetrace(), c.retrace) << c.hz << " Hz";
    }
    SDL_DestroyRenderer(plat::sdl::State().renderer);
    // The state is global to the process: resetting it drops the dangling renderer pointer and the
    // last case's pacing.
    plat::sdl::State() = plat::sdl::Backend{};
    SDL_FreeSurface(screen);
}

}  // namespace
