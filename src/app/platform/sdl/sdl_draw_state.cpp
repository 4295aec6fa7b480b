// Draw target, clearing, presenting and the state later drawing calls use.
#include <algorithm>

#include "app/platform/draw.h"
#include "app/platform/log.h"
#include "sdl_pictures.h"

namespace plat {

using sdl::State;

Color GetColor(int r, int g, int b) {
    // The masks wrap instead of clamping: 256 becomes 0 and -1 becomes 255. GetColor(255, 128, 0)
    // gives 0xff8000.
    return (Color(r & 255) << 16) | (Color(g & 255) << 8) | Color(b & 255);
}

void SetDrawTarget(int handle) {
    sdl::Backend& s = State();
    if (!s.renderer) return;
    SDL_Texture* texture = nullptr;
    if (handle != kBackBuffer) {
        const sdl::Sheet* surface = sdl::FindSurface(handle);
        if (!surface) {
            Log("draw target %d is no surface: drawing stays on the current target", handle);
            return;
        }
        texture = surface->texture;
    }
    sdl::FlushDrawing();
    s.target = handle;
    SDL_SetRenderTarget(s.renderer, texture);
    // SDL gives every target its own clip rectangle; ours holds for all, and
    // the next drawing sets it.
    sdl::ForgetAppliedClip();
}

void ClearScreen() {
    const sdl::Backend& s = State();
    if (!s.renderer) return;
    // A surface with alpha clears to transparent, so that drawing it later
    // shows only what was drawn on it.
    const sdl::Sheet* surface = sdl::FindSurface(s.target);
    sdl::FlushDrawing();
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, surface && surface->alpha ? 0 : 255);
    SDL_RenderClear(s.renderer);
}

void Flip() {
    if (!State().renderer) return;
    sdl::FlushDrawing();
    sdl::SaveRequestedScreenshot();
    SDL_RenderPresent(State().renderer);
}

void SetBilinearFiltering(bool on) { State().bilinear = on; }

void SetClipArea(int x1, int y1, int x2, int y2) {
    sdl::Backend& s = State();
    // Drawing from now on takes it along.
    s.clip = SDL_Rect{x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

// This only stores state, which CurrentInk reads when a colour is worked out.
void SetBlendMode(int mode, int param) {
    sdl::Backend& s = State();
    switch (mode) {
        case kBlendNone:
        case kBlendAlpha:
        case kBlendAdd:
        case kBlendSubtract:
        case kBlendInvertDest: s.blendMode = mode; break;
        default:
            Log("blend mode %d is unknown: alpha blending is used", mode);
            s.blendMode = kBlendAlpha;
    }
    s.blendParam = std::clamp(param, 0, 255);
}

// CurrentInk scales the colour channels by these: brightness 128 turns a channel of 200 into 100.
void SetBrightness(int r, int g, int b) {
    Uint8* out = State().brightness;
    out[0] = static_cast<Uint8>(std::clamp(r, 0, 255));
    out[1] = static_cast<Uint8>(std::clamp(g, 0, 255));
    out[2] = static_cast<Uint8>(std::clamp(b, 0, 255));
}

}  // namespace plat
