// The batch of sprites waiting for the renderer.
#include "sdl_backend.h"

namespace plat::sdl {

namespace {

// The quads not yet submitted, and the texture, blend mode and filtering that all of them share.
struct Batch {
    Mesh mesh;
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    bool bilinear = false;
};

Batch& Pending() {
    static Batch batch;
    return batch;
}

}  // namespace

void QueueSprite(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint (&corners)[4], SDL_Color color,
                 SDL_FRect uv) {
    Batch& b = Pending();
    const bool bilinear = State().bilinear;
    // One submit carries one texture, blend and filter, so a change in any sends the waiting quads
    // first. This must precede the assignments below, because FlushSprites reads the old values.
    if (!b.mesh.Empty() && (texture != b.texture || blend != b.blend || bilinear != b.bilinear)) FlushSprites();
    b.texture = texture;
    b.blend = blend;
    b.bilinear = bilinear;
    b.mesh.AddQuad(corners, color, uv);
}

void FlushSprites() {
    Batch& b = Pending();
    if (b.mesh.Empty()) return;
    b.mesh.Submit(b.texture, b.blend, b.bilinear);
    b.mesh.Clear();
}

void FlushSpritesFrom(SDL_Texture* texture) {
    // The texture stays set after a flush, so this can match an empty batch, which FlushSprites
    // ignores.
    if (Pending().texture == texture) FlushSprites();
}

}  // namespace plat::sdl
