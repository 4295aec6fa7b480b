// Blend modes. Where the renderer takes custom blend modes, every texture
// holds premultiplied alpha and the vertex colour carries brightness × opacity,
// so one formula per mode serves pictures, text and shapes alike:
//   alpha    src + dst × (1 − srcA)
//   add      dst + src
//   subtract dst − src
//   mode 9   src × (1 − dst) + dst × (1 − srcA): inverted where the source is
//            opaque, untouched where it is transparent, a mix on soft edges.
// Premultiplying is what keeps mode 9 exact: with straight alpha the colour of
// transparent pixels would invert the whole rectangle.
// Renderers without custom blend modes (software) keep straight alpha and SDL's
// own modes; there subtract and mode 9 are drawn as alpha blending.
#include "sdl_backend.h"

namespace plat::sdl {

namespace {

// One operation for colour and alpha: SDL's opengl renderer takes no other.
SDL_BlendMode Compose(SDL_BlendFactor src, SDL_BlendFactor dst, SDL_BlendOperation op,
                      SDL_BlendFactor srcAlpha, SDL_BlendFactor dstAlpha) {
    return SDL_ComposeCustomBlendMode(src, dst, op, srcAlpha, dstAlpha, op);
}

SDL_BlendMode PremultipliedOver() {
    return Compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_BlendMode PremultipliedAdd() {
    return Compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);
}

// REV_SUBTRACT is dst − src on every renderer that has it; alpha stays dstA − 0.
SDL_BlendMode PremultipliedSubtract() {
    return Compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT,
                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);
}

SDL_BlendMode InvertDestination() {
    return Compose(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                   SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                   SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_BlendMode ModeFor(int mode, bool transparent, bool premultiplied) {
    if (mode == kBlendNone && !transparent) return SDL_BLENDMODE_NONE;
    if (!premultiplied) return mode == kBlendAdd ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    switch (mode) {
        case kBlendAdd: return PremultipliedAdd();
        case kBlendSubtract: return PremultipliedSubtract();
        case kBlendInvertDest: return InvertDestination();
        default: return PremultipliedOver();
    }
}

Uint8 Scale(int value, int by) { return static_cast<Uint8>((value * by + 127) / 255); }

}  // namespace

std::vector<SDL_BlendMode> BlendModesInUse() {
    if (!State().premultiplied) return {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
    return {SDL_BLENDMODE_NONE, PremultipliedOver(), PremultipliedAdd(), PremultipliedSubtract(), InvertDestination()};
}

bool SupportsCustomBlend(SDL_Renderer* renderer) {
    SDL_Texture* probe =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe) return false;
    bool ok = true;
    for (SDL_BlendMode mode :
         {PremultipliedOver(), PremultipliedAdd(), PremultipliedSubtract(), InvertDestination()})
        ok = ok && SDL_SetTextureBlendMode(probe, mode) == 0 &&
             SDL_SetRenderDrawBlendMode(renderer, mode) == 0;
    SDL_DestroyTexture(probe);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return ok;
}

Ink CurrentInk(Color rgb, bool transparent) {
    const Backend& s = State();
    const int opacity = s.blendMode == kBlendNone ? 255 : s.blendParam;
    const int colourScale = s.premultiplied ? opacity : 255;
    const int channels[3] = {int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)};
    Uint8 out[3];
    for (int i = 0; i < 3; ++i) out[i] = Scale(Scale(channels[i], s.brightness[i]), colourScale);
    return Ink{ModeFor(s.blendMode, transparent, s.premultiplied),
               SDL_Color{out[0], out[1], out[2], static_cast<Uint8>(opacity)}};
}

SDL_BlendMode AlphaBlend() { return ModeFor(kBlendAlpha, true, State().premultiplied); }

bool Adds(SDL_BlendMode blend) { return State().premultiplied && blend == PremultipliedAdd(); }

void PrepareTexture(SDL_Texture* texture, SDL_BlendMode blend, bool bilinear) {
    SDL_SetTextureBlendMode(texture, blend);
    const SDL_ScaleMode wanted = bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode current;
    if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == wanted) return;
    // SDL sets a texture's filtering at once, not in its queue of drawing:
    // what is queued goes out first, with the filtering it was sent with.
    // Its OpenGL renderers also bind the texture behind their record of what
    // is bound; binding it through SDL puts the record right.
    SDL_RenderFlush(State().renderer);
    SDL_SetTextureScaleMode(texture, wanted);
    if (State().sendEarly) SDL_GL_BindTexture(texture, nullptr, nullptr);
}

void PrepareAlpha(SDL_Surface* argb) {
    if (!State().premultiplied) return;
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch);
}

}  // namespace plat::sdl
