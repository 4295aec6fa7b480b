// The SDL drivers of Linux.
#include "sdl_backend.h"

namespace plat::sdl {

// Wayland is tried only where it announces itself: probing it without a
// session prints a line of its own beside ours.
void UseRealDisplaysOnly() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
}

// opengles2 has every blend mode the game uses; software is the last resort.
std::span<const char* const> RenderDrivers() {
    static constexpr const char* kDrivers[] = {"opengles2", "opengl", "software"};
    return kDrivers;
}

}  // namespace plat::sdl
