// Every shape, picture and glyph reaches the screen as triangles.
#include "sdl_backend.h"

namespace plat::sdl {

// Both lists go together, since the indices count into the vertices.
void Mesh::Clear() {
    vertices_.clear();
    indices_.clear();
}

void Mesh::AddTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color) {
    // Taken before the corners are added, so the indices point at this triangle: in a mesh that
    // already holds one triangle, base is 3 and the new indices are 3, 4, 5.
    const int base = static_cast<int>(vertices_.size());
    for (SDL_FPoint p : {a, b, c}) vertices_.push_back(SDL_Vertex{p, color, SDL_FPoint{0, 0}});
    for (int i = 0; i < 3; ++i) indices_.push_back(base + i);
}

void Mesh::AddTriangle(const SDL_Vertex (&corners)[3]) {
    const int base = static_cast<int>(vertices_.size());
    for (const SDL_Vertex& v : corners) vertices_.push_back(v);
    for (int i = 0; i < 3; ++i) indices_.push_back(base + i);
}

void Mesh::AddQuad(const SDL_FPoint (&corners)[4], SDL_Color color, SDL_FRect uv) {
    const int base = static_cast<int>(vertices_.size());
    const SDL_FPoint texel[4] = {
        {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    for (int i = 0; i < 4; ++i) vertices_.push_back(SDL_Vertex{corners[i], color, texel[i]});
    // The corners must go round the quad in order: the two triangles share the diagonal from
    // corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void Mesh::Draw(SDL_Texture* texture, SDL_BlendMode blend) const { QueueMesh(*this, texture, blend); }

}  // namespace plat::sdl
