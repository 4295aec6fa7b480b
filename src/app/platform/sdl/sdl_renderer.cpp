// The renderer: the first driver of the system's list that opens and draws
// every blend mode, at a logical 800×600.
#include <cstring>
#include <string>

#include "app/platform/log.h"
#include "sdl_backend.h"

namespace plat::sdl {

namespace {

int DriverIndex(const char* name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

std::string& OnlyDriver() {
    static std::string name;
    return name;
}

}  // namespace

void UseOnlyRenderDriver(const char* name) { OnlyDriver() = name ? name : ""; }

bool CreateRenderer() {
    Backend& s = State();
    // Naming a driver switches SDL's command batching off unless asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const char* const only[] = {OnlyDriver().c_str()};
    const std::span<const char* const> drivers = OnlyDriver().empty() ? RenderDrivers() : std::span(only);
    const char* chosen = nullptr;
    for (const char* name : drivers) {
        const int index = DriverIndex(name);
        if (index < 0) continue;
        const bool lastResort = name == drivers.back();
        // A driver asked for by name is taken as it draws.
        const bool software = (lastResort && OnlyDriver().empty()) || std::strcmp(name, "software") == 0;
        const Uint32 speed = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        s.renderer = SDL_CreateRenderer(s.window, index, speed | SDL_RENDERER_TARGETTEXTURE);
        if (!s.renderer) continue;
        // A driver that opens but cannot draw subtract or mode 9 makes way for the next.
        if (lastResort || SupportsCustomBlend(s.renderer)) {
            chosen = name;
            break;
        }
        Log("renderer %s lacks blend modes the game uses: trying the next", name);
        SDL_DestroyRenderer(s.renderer);
        s.renderer = nullptr;
    }
    if (!s.renderer) {
        Log("no renderer: cannot draw into the game window (SDL: %s)", SDL_GetError());
        return false;
    }
    SDL_RenderSetLogicalSize(s.renderer, kScreenW, kScreenH);
    s.premultiplied = SupportsCustomBlend(s.renderer);
    if (std::strncmp(chosen, "opengl", 6) == 0)
        s.sendEarly = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    Log("renderer: %s", chosen);
    if (!s.premultiplied)
        Log("renderer %s has no custom blend modes: subtract and mode 9 are drawn as alpha "
            "blending, so what they darken or invert shows light instead (the title's grey petals "
            "turn pink); an OpenGL driver (libgl1, libegl1 and libgles2 with Mesa's) draws them right",
            chosen);
    ChoosePacing(DisplayRefreshHz());
    WarmUpRenderer();
    return true;
}

}  // namespace plat::sdl
