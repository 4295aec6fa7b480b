// The frame: drawing calls wait here and go to the renderer together, one
// call per run of draws that share texture, blend mode, filtering and clip.
#include "sdl_frame.h"

#include "sdl_beams.h"

#include <algorithm>
#include <cstdint>

namespace plat::sdl {

namespace {

// One queue serves the whole program. Its draws refer to the mesh vertices and indices by offset,
// so the three lists must be emptied together, as FlushDrawing does.
Frame& Pending() {
    static Frame frame;
    return frame;
}

// What the renderer's clip area is set to, so that runs set it only when it changes.
struct AppliedClip {
    // While this is false the other two fields mean nothing, and the next ApplyClip sets the
    // renderer's clip whatever they hold.
    bool known = false;
    bool wholeScreen = true;
    SDL_Rect clip{};
};

AppliedClip& Applied() {
    static AppliedClip applied;
    return applied;
}

// Filtering and clip are copied when the draw is queued, so changing either later needs no flush.
// The draw target is not copied, which is why the queue has to be flushed before the target
// changes.
void Stamp(PendingDraw& d, SDL_Texture* texture, SDL_BlendMode blend) {
    const Backend& s = State();
    d.texture = texture;
    d.blend = blend;
    d.bilinear = s.bilinear;
    const SDL_Rect& c = s.clip;
    // A clip that covers the screen counts as no clip, so draws under two different rectangles of
    // that kind can still share a run.
    d.wholeScreen = c.x <= 0 && c.y <= 0 && c.x + c.w >= kScreenW && c.y + c.h >= kScreenH;
    d.clip = c;
}

bool SameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Blended with these vertex colours, the source adds nothing and keeps all of
// the destination: premultiplied, a colour of 0 with alpha 0; straight, alpha 0.
bool ChangesNothing(SDL_BlendMode blend, SDL_Color c) {
    // Without blending the source replaces the destination, so even a colour of all zeros leaves a
    // mark.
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

// An upright quad with a hole: the bands round the hole, each a quad, with
// texture coordinates that follow the quad's.
void AddBands(const Frame& frame, const PendingDraw& d, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    const bool picture = d.IsPicture();
    // A mesh with a hole must be an upright quad of one colour with vertices 0 and 2 at opposite
    // corners: nothing else of it is read here.
    const SDL_Vertex* mesh = picture ? nullptr : &frame.meshVertices[d.firstVertex];
    const SDL_FPoint c0 = picture ? d.corners[0] : mesh[0].position, c2 = picture ? d.corners[2] : mesh[2].position;
    const SDL_Color color = picture ? d.color : mesh[0].color;
    const float left = std::min(c0.x, c2.x), right = std::max(c0.x, c2.x);
    const float top = std::min(c0.y, c2.y), bottom = std::max(c0.y, c2.y);
    // A hole that reaches past the quad is cut to it. With a quad from 0 to 100 and a hole at x
    // 80, 50 wide, hl is 80 and hr is 100, so the right-hand band is empty and gets dropped.
    const float hl = std::clamp(float(d.hole.x), left, right), hr = std::clamp(float(d.hole.x + d.hole.w), left, right);
    const float ht = std::clamp(float(d.hole.y), top, bottom), hb = std::clamp(float(d.hole.y + d.hole.h), top, bottom);
    auto texel = [&](float x, float y) {
        if (!picture) return SDL_FPoint{0, 0};
        // Measured from corner 0 towards corner 2, so a mirrored picture stays mirrored. For x =
        // 35, corners at 10 and 110 give 0.25 of the width, corners at 110 and 10 give 0.75. A
        // quad without width or height yields no band, so the division by zero never comes up.
        return SDL_FPoint{d.uv.x + (x - c0.x) / (c2.x - c0.x) * d.uv.w, d.uv.y + (y - c0.y) / (c2.y - c0.y) * d.uv.h};
    };
    auto band = [&](float x0, float y0, float x1, float y1) {
        if (x0 >= x1 || y0 >= y1) return;
        const int base = static_cast<int>(vertices.size());
        for (const SDL_FPoint p : {SDL_FPoint{x0, y0}, SDL_FPoint{x1, y0}, SDL_FPoint{x1, y1}, SDL_FPoint{x0, y1}})
            vertices.push_back(SDL_Vertex{p, color, texel(p.x, p.y)});
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    };
    // The upper and lower bands take the full width and the side bands only the hole's height.
    // Bands that overlapped would blend the same pixels twice.
    band(left, top, right, ht);
    band(left, hb, right, bottom);
    band(left, ht, hl, hb);
    band(hr, ht, right, hb);
}

void AddGeometry(const Frame& frame, const PendingDraw& d, std::vector<SDL_Vertex>& vertices,
                 std::vector<int>& indices) {
    if (d.hole.w > 0) {
        AddBands(frame, d, vertices, indices);
        return;
    }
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
    // Mesh indices count from the mesh's own first vertex, so they are shifted by what the run
    // already holds: with base 8, index 2 becomes 10.
    for (int i = 0; i < d.indexCount; ++i) indices.push_back(base + frame.meshIndices[d.firstIndex + i]);
}

void Submit(const PendingDraw& d, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    SDL_Renderer* renderer = State().renderer;
    ApplyClip(renderer, d);
    // Textured geometry blends by the texture's mode, untextured geometry by the renderer's draw
    // mode.
    if (d.texture)
        PrepareTexture(d.texture, d.blend, d.bilinear);
    else
        SDL_SetRenderDrawBlendMode(renderer, d.blend);
    SDL_RenderGeometry(renderer, d.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// A software rasterizer starts on a frame only once it is handed over: sent
// in parts, the first parts are drawn while the later ones are prepared. A
// run goes out in calls of at most this many triangles, and what has been
// sent is handed over every this many more.
constexpr size_t kMostTrianglesPerCall = 1000;
constexpr size_t kTrianglesPerHandOver = 2000;

void HandOverNow(size_t& sent) {
    const Backend& s = State();
    if (!s.sendEarly || !Levers().handOver || sent < kTrianglesPerHandOver) return;
    // SDL may still hold the calls in its own batch, so they are pushed out before sendEarly runs.
    SDL_RenderFlush(s.renderer);
    s.sendEarly();
    sent = 0;
}

void Emit(const Frame& frame) {
    static std::vector<SDL_Vertex> vertices;
    static std::vector<int> indices;
    const std::vector<PendingDraw>& draws = frame.draws;
    size_t sent = 0;  // triangles since the last hand-over
    for (size_t i = 0; i < draws.size();) {
        if (draws[i].hidden) {
            ++i;
            continue;
        }
        vertices.clear();
        indices.clear();
        size_t j = i;
        const size_t most = Levers().handOver ? 3 * kMostTrianglesPerCall : SIZE_MAX;
        // The limit is tested before a draw is added, so a large last draw can exceed it. Hidden
        // draws do not break a run, and only neighbours are joined, which keeps the painting
        // order. The first draw always matches itself, so i moves on each time.
        for (; j < draws.size() && (draws[j].hidden || SameRun(draws[i], draws[j])) && indices.size() < most; ++j)
            if (!draws[j].hidden) AddGeometry(frame, draws[j], vertices, indices);
        Submit(draws[i], vertices, indices);
        // The count carries over between runs: 1000, 600 and 500 triangles reach 2100, and only
        // then is the work handed over and the count reset.
        sent += indices.size() / 3;
        HandOverNow(sent);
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
    // One visible vertex is enough to keep the mesh, since colours blend across its triangles.
    if (Levers().skipInvisible &&
        std::all_of(vertices.begin(), vertices.end(), [&](const SDL_Vertex& v) { return ChangesNothing(blend, v.color); }))
        return;
    Frame& frame = Pending();
    PendingDraw d;
    Stamp(d, texture, blend);
    // Offsets stay valid when the shared lists grow and move, where pointers would not. The mesh
    // is copied, so the caller may change it afterwards, but the texture is held by pointer and
    // must live until the flush.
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
    // Emptied even without a renderer, so no draw lingers with a stale texture pointer.
    frame.draws.clear();
    frame.meshVertices.clear();
    frame.meshIndices.clear();
}

void FlushDrawingFrom(SDL_Texture* texture) {
    const std::vector<PendingDraw>& draws = Pending().draws;
    // One match sends the whole queue, because sending only this texture's draws would change the
    // painting order.
    if (std::any_of(draws.begin(), draws.end(), [texture](const PendingDraw& d) { return d.texture == texture; }))
        FlushDrawing();
}

void ForgetAppliedClip() { Applied().known = false; }

}  // namespace plat::sdl
