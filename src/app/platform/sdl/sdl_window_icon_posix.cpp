// The window shows data/icon.png; the game runs without one where it is missing.
#include <SDL_image.h>

#include "app/platform/paths.h"
#include "sdl_backend.h"

namespace plat::sdl {

void ShowGameIcon(SDL_Window* window) {
    SDL_Surface* icon = IMG_Load(PathToUtf8(ResolvePath("data/icon.png")).c_str());
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace plat::sdl
