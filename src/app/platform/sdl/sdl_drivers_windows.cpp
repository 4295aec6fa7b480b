// The SDL drivers of Windows.
#include "sdl_backend.h"

namespace plat::sdl {

void UseRealDisplaysOnly() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "windows"); }

// Direct3D 11 is on every Windows the game runs on and takes every blend
// mode; OpenGL depends on the GPU's driver; software is the last resort.
std::span<const char* const> RenderDrivers() {
    static constexpr const char* kDrivers[] = {"direct3d11", "opengl", "direct3d12", "opengles2", "direct3d",
                                               "software"};
    return kDrivers;
}

}  // namespace plat::sdl
