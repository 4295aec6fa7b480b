#pragma once
// A picture of one colour, and reading a pixel of the screen back, for tests
// of the SDL backend's drawing.
#include <SDL.h>

#include "app/platform/draw.h"
#include "app/platform/sdl/sdl_backend.h"

// A 16×16 surface of one colour.
inline int SolidPicture(plat::Color colour) {
    const int handle = plat::MakeSurface(16, 16, false);
    plat::SetDrawTarget(handle);
    plat::SetBlendMode(plat::kBlendNone, 255);
    plat::DrawBox(0, 0, 16, 16, colour, true);
    plat::SetDrawTarget(plat::kBackBuffer);
    return handle;
}

// The screen's pixel once everything waiting is drawn, as 0xRRGGBB.
inline plat::Color ScreenPixel(int x, int y) {
    plat::sdl::FlushDrawing();
    Uint32 argb = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(plat::sdl::State().renderer, &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    return argb & 0xffffff;
}
