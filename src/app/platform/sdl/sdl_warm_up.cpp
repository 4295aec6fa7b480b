// The renderer's first use of each drawing state, made at start-up: Mesa's
// software rasterizer compiles the shaders of a new state for several
// milliseconds, which amid play is a dropped frame.
#include "sdl_backend.h"

namespace plat::sdl {

void WarmUpRenderer() {
    SDL_Renderer* renderer = State().renderer;
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
    SDL_Texture* surface = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 2, 2);
    const Uint32 clear[4] = {0, 0, 0, 0};
    if (picture) SDL_UpdateTexture(picture, nullptr, clear, 8);
    const SDL_Vertex corners[3] = {{{0, 0}, {0, 0, 0, 0}, {0, 0}}, {{2, 0}, {0, 0, 0, 0}, {1, 0}}, {{0, 2}, {0, 0, 0, 0}, {0, 1}}};
    for (SDL_Texture* onto : {static_cast<SDL_Texture*>(nullptr), surface}) {
        if (onto == nullptr || surface) SDL_SetRenderTarget(renderer, onto);
        for (const SDL_BlendMode blend : BlendModesInUse()) {
            SDL_SetRenderDrawBlendMode(renderer, blend);
            SDL_RenderGeometry(renderer, nullptr, corners, 3, nullptr, 0);
            for (const bool bilinear : {false, true}) {
                if (!picture) break;
                PrepareTexture(picture, blend, bilinear);
                SDL_RenderGeometry(renderer, picture, corners, 3, nullptr, 0);
            }
        }
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderFlush(renderer);
    if (picture) SDL_DestroyTexture(picture);
    if (surface) SDL_DestroyTexture(surface);
}

}  // namespace plat::sdl
