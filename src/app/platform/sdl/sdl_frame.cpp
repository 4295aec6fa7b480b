// The frame: drawing calls wait here and go to the renderer together, one
// call per run of draws that share texture, blend mode, filtering and clip.
#include "sdl_frame.h"

#include "sdl_beams.h"

#include <algorithm>

namespace plat::sdl {

namespace {

Frame& Pending() {
    static Frame frame;
    return frame;
}

// What the renderer's clip area is set to, so that runs set it only when it changes.
struct AppliedClip {
    bool known = false;
    bool wholeScreen = true;
    SDL_Rect clip{};
};

AppliedClip& Applied() {
    static AppliedClip applied;
    return applied;
}

void Stamp(PendingDraw& d, SDL_Texture* texture, SDL_BlendMode blend) {
    const Backend& s = State();
    d.texture = texture;
    d.blend = blend;
    d.bilinear = s.bilinear;
    const SDL_Rect& c = s.clip;
    d.wholeScreen = c.x <= 0 && c.y <= 0 && c.x + c.w >= kScreenW && c.y + c.h >= kScreenH;
    d.clip = c;
}

bool SameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Blended with these vertex colours, the source adds nothing and keeps all of
// the destination: premultiplied, a colour of 0 with alpha 0; straight, alpha 0.
bool ChangesNothing(SDL_BlendMode blend, SDL_Color c) {
    if (blend == SDL_BLENDMODE_NONE) return false;
    if (State().premultiplied) return SameColour(c, SDL_Color{0, 0, 0, 0});
    return c.a == 0;
}

bool SameRun(const PendingDraw& a, const PendingDraw& b) {
    if (a.texture != b.texture || a.blend != b.blend || a.wholeScreen != b.wholeScreen) return false;
    if (!a.wholeScreen && !SDL_RectEquals(&a.clip, &b.clip)) return false;
    // Filtering means nothing to untextured triangles.
    return !a.texture || a.bilinear == b.bilinear;
}

void ApplyClip(SDL_Renderer* renderer, const PendingDraw& d) {
    AppliedClip& applied = Applied();
    if (applied.known && applied.wholeScreen == d.wholeScreen &&
        (d.wholeScreen || SDL_RectEquals(&applied.clip, &d.clip)))
        return;
    SDL_RenderSetClipRect(renderer, d.wholeScreen ? nullptr : &d.clip);
    applied = AppliedClip{true, d.wholeScreen, d.clip};
}

void AddGeometry(const Frame& frame, const PendingDraw& d, std::vector<SDL_Vertex>& vertices,
                 std::vector<int>& indices) {
    const int base = static_cast<int>(vertices.size());
    if (d.IsPicture()) {
        const SDL_FRect& uv = d.uv;
        const SDL_FPoint texel[4] = {
            {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
        for (int i = 0; i < 4; ++i) vertices.push_back(SDL_Vertex{d.corners[i], d.color, texel[i]});
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
        return;
    }
    vertices.insert(vertices.end(), frame.meshVertices.begin() + d.firstVertex,
                    frame.meshVertices.begin() + d.firstVertex + d.vertexCount);
    for (int i = 0; i < d.indexCount; ++i) indices.push_back(base + frame.meshIndices[d.firstIndex + i]);
}

void Submit(const PendingDraw& d, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    SDL_Renderer* renderer = State().renderer;
    ApplyClip(renderer, d);
    if (d.texture)
        PrepareTexture(d.texture, d.blend, d.bilinear);
    else
        SDL_SetRenderDrawBlendMode(renderer, d.blend);
    SDL_RenderGeometry(renderer, d.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Emit(const Frame& frame) {
    static std::vector<SDL_Vertex> vertices;
    static std::vector<int> indices;
    const std::vector<PendingDraw>& draws = frame.draws;
    for (size_t i = 0; i < draws.size();) {
        if (draws[i].hidden) {
            ++i;
            continue;
        }
        vertices.clear();
        indices.clear();
        size_t j = i;
        for (; j < draws.size() && (draws[j].hidden || SameRun(draws[i], draws[j])); ++j)
            if (!draws[j].hidden) AddGeometry(frame, draws[j], vertices, indices);
        Submit(draws[i], vertices, indices);
        i = j;
    }
}

}  // namespace

DrawLevers& Levers() {
    static DrawLevers levers;
    return levers;
}

void QueueSprite(const SpriteDraw& sprite) {
    if (!State().renderer || (Levers().skipInvisible && ChangesNothing(sprite.blend, sprite.color))) return;
    PendingDraw d;
    Stamp(d, sprite.texture, sprite.blend);
    std::copy(std::begin(sprite.corners), std::end(sprite.corners), d.corners);
    d.uv = sprite.uv;
    d.color = sprite.color;
    d.shape = sprite.shape;
    Pending().draws.push_back(d);
}

void QueueMesh(const Mesh& mesh, SDL_Texture* texture, SDL_BlendMode blend) {
    const std::vector<SDL_Vertex>& vertices = mesh.Vertices();
    if (!State().renderer || vertices.empty()) return;
    if (Levers().skipInvisible &&
        std::all_of(vertices.begin(), vertices.end(), [&](const SDL_Vertex& v) { return ChangesNothing(blend, v.color); }))
        return;
    Frame& frame = Pending();
    PendingDraw d;
    Stamp(d, texture, blend);
    d.firstVertex = static_cast<int>(frame.meshVertices.size());
    d.vertexCount = static_cast<int>(vertices.size());
    d.firstIndex = static_cast<int>(frame.meshIndices.size());
    d.indexCount = static_cast<int>(mesh.Indices().size());
    frame.meshVertices.insert(frame.meshVertices.end(), vertices.begin(), vertices.end());
    frame.meshIndices.insert(frame.meshIndices.end(), mesh.Indices().begin(), mesh.Indices().end());
    frame.draws.push_back(d);
}

void FlushDrawing() {
    Frame& frame = Pending();
    if (frame.draws.empty()) return;
    if (State().renderer) {
        if (Levers().cull && State().target == kBackBuffer) HideCovered(frame);
        if (Levers().beams) JoinBeams(frame);
        Emit(frame);
    }
    frame.draws.clear();
    frame.meshVertices.clear();
    frame.meshIndices.clear();
}

void FlushDrawingFrom(SDL_Texture* texture) {
    const std::vector<PendingDraw>& draws = Pending().draws;
    if (std::any_of(draws.begin(), draws.end(), [texture](const PendingDraw& d) { return d.texture == texture; }))
        FlushDrawing();
}

void ForgetAppliedClip() { Applied().known = false; }

}  // namespace plat::sdl
