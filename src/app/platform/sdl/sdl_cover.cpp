// Draws that change no pixel of the finished frame are hidden: those wholly
// outside their clip area or the screen, and those whose every pixel a later
// opaque draw paints over; a large upright quad loses the rectangle that
// later ones paint over. The frame is walked from its last draw back, with a
// bit per screen pixel that later draws paint opaquely.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "sdl_frame.h"
#include "sdl_pictures.h"

namespace plat::sdl {

namespace {

constexpr int kWords = (kScreenW + 63) / 64;

class Coverage {
public:
    void Clear() {
        for (auto& row : rows_) row.fill(0);
    }
    // Every pixel of columns x0..x1-1 of row y is painted.
    bool Covered(int y, int x0, int x1) const {
        for (int w = x0 / 64; w <= (x1 - 1) / 64; ++w)
            if ((rows_[y][w] & Mask(w, x0, x1)) != Mask(w, x0, x1)) return false;
        return true;
    }
    void Paint(int y, int x0, int x1) {
        for (int w = x0 / 64; w <= (x1 - 1) / 64; ++w) rows_[y][w] |= Mask(w, x0, x1);
    }

private:
    static std::uint64_t Mask(int word, int x0, int x1) {
        const int from = std::max(x0 - word * 64, 0), to = std::min(x1 - word * 64, 64);
        const std::uint64_t upTo = to == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
        return upTo & ~((std::uint64_t{1} << from) - 1);
    }
    std::array<std::array<std::uint64_t, kWords>, kScreenH> rows_{};
};

struct Box {
    int x0, y0, x1, y1;  // pixels x0..x1-1, y0..y1-1
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// Scaled to the window, a clip area's edge may fall inside a pixel: then a
// pixel more is looked at round a draw's clip, and a pixel less is counted as
// painted inside an occluder's. At the game's own size there is no such pixel.
int clipSlack = 1;

Box ClipOf(const PendingDraw& d) {
    Box box{0, 0, kScreenW, kScreenH};
    if (!d.wholeScreen) {
        box.x0 = std::max(box.x0, d.clip.x);
        box.y0 = std::max(box.y0, d.clip.y);
        box.x1 = std::min(box.x1, d.clip.x + d.clip.w);
        box.y1 = std::min(box.y1, d.clip.y + d.clip.h);
    }
    return box;
}

// Every pixel the draw may touch.
Box Footprint(const Frame& frame, const PendingDraw& d) {
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    auto take = [&](SDL_FPoint p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    };
    if (d.IsPicture())
        for (const SDL_FPoint& p : d.corners) take(p);
    else
        for (int i = 0; i < d.vertexCount; ++i) take(frame.meshVertices[d.firstVertex + i].position);
    Box clip = ClipOf(d);
    clip = Box{std::max(0, clip.x0 - clipSlack), std::max(0, clip.y0 - clipSlack), std::min(kScreenW, clip.x1 + clipSlack),
               std::min(kScreenH, clip.y1 + clipSlack)};
    // Guarded against points far off, which no int holds.
    auto floorIn = [](float v, int low, int high) { return static_cast<int>(std::clamp(std::floor(v), float(low), float(high))); };
    auto ceilIn = [](float v, int low, int high) { return static_cast<int>(std::clamp(std::ceil(v), float(low), float(high))); };
    return Box{floorIn(left, clip.x0, clip.x1), floorIn(top, clip.y0, clip.y1), ceilIn(right, clip.x0, clip.x1),
               ceilIn(bottom, clip.y0, clip.y1)};
}

bool AllCovered(const Coverage& coverage, const Box& box) {
    for (int y = box.y0; y < box.y1; ++y)
        if (!coverage.Covered(y, box.x0, box.x1)) return false;
    return true;
}

// An upright quad of one colour or texture map: a hole in it leaves bands.
bool Upright(const Frame& frame, const PendingDraw& d) {
    if (d.IsPicture()) {
        const SDL_FPoint* c = d.corners;
        return c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
    }
    if (d.vertexCount != 4 || d.indexCount != 6) return false;
    const SDL_Vertex* v = &frame.meshVertices[d.firstVertex];
    for (int i = 1; i < 4; ++i)
        if (std::memcmp(&v[i].color, &v[0].color, sizeof v[0].color) != 0) return false;
    return v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
           v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x;
}

// The longest run of covered pixels through `at` along a row (or a column).
std::pair<int, int> CoveredRun(const Coverage& coverage, int x, int y, bool row, int low, int high) {
    auto covered = [&](int k) { return row ? coverage.Covered(y, k, k + 1) : coverage.Covered(k, x, x + 1); };
    int from = row ? x : y, to = from;
    if (!covered(from)) return {from, from};
    while (from > low && covered(from - 1)) --from;
    while (to + 1 < high && covered(to + 1)) ++to;
    return {from, to + 1};
}

// A large upright quad under a large painted-over rectangle: the rectangle
// through its middle, found along its middle row and then column.
void MakeHole(const Coverage& coverage, const Frame& frame, PendingDraw& d, const Box& box) {
    constexpr int kLeastHole = 128 * 128;  // pixels: smaller holes cost more triangles than they save
    if ((box.x1 - box.x0) * (box.y1 - box.y0) < kLeastHole || !Upright(frame, d)) return;
    const int midY = (box.y0 + box.y1) / 2;
    const auto [x0, x1] = CoveredRun(coverage, (box.x0 + box.x1) / 2, midY, true, box.x0, box.x1);
    if (x1 - x0 < 2) return;
    const auto [y0, y1] = CoveredRun(coverage, (x0 + x1) / 2, midY, false, box.y0, box.y1);
    const Box hole{x0, y0, x1, y1};
    if ((x1 - x0) * (y1 - y0) >= kLeastHole && AllCovered(coverage, hole)) d.hole = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// The columns of height h inside the convex polygon, as [low, high].
bool SpanAt(const SDL_FPoint* p, int n, float h, float* low, float* high) {
    *low = 1e30f;
    *high = -1e30f;
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint a = p[i], b = p[(i + 1) % n];
        if ((a.y > h && b.y > h) || (a.y < h && b.y < h)) continue;
        const float x = a.y == b.y ? a.x : a.x + (h - a.y) / (b.y - a.y) * (b.x - a.x);
        const float x2 = a.y == b.y ? b.x : x;
        *low = std::min({*low, x, x2});
        *high = std::max({*high, x, x2});
    }
    return *low <= *high;
}

// Paints the pixels whose whole square lies inside the convex polygon and
// the clip area.
void PaintInside(Coverage& coverage, const SDL_FPoint* p, int n, const Box& clip) {
    float top = 1e30f, bottom = -1e30f;
    for (int i = 0; i < n; ++i) {
        top = std::min(top, p[i].y);
        bottom = std::max(bottom, p[i].y);
    }
    const int y0 = std::max(clip.y0 + clipSlack, static_cast<int>(std::ceil(std::max(top, -1.0f))));
    const int y1 = std::min(clip.y1 - clipSlack, static_cast<int>(std::floor(std::min(bottom, float(kScreenH + 1)))));
    if (y0 >= y1) return;
    // Each row takes the span at its top and at its bottom edge: each is
    // found once, the bottom of one row being the top of the next.
    float l0, h0;
    bool above = SpanAt(p, n, float(y0), &l0, &h0);
    for (int y = y0; y < y1; ++y) {
        float l1, h1;
        const bool below = SpanAt(p, n, float(y + 1), &l1, &h1);
        const bool both = above && below;
        const float low = std::max(l0, l1), high = std::min(h0, h1);
        above = below, l0 = l1, h0 = h1;
        if (!both) continue;
        const int x0 = std::max(clip.x0 + clipSlack, static_cast<int>(std::ceil(std::max(low, -1.0f))));
        const int x1 = std::min(clip.x1 - clipSlack, static_cast<int>(std::floor(std::min(high, float(kScreenW + 1)))));
        if (x0 < x1) coverage.Paint(y, x0, x1);
    }
}

bool BlendsOver(SDL_BlendMode blend) { return blend == AlphaBlend(); }

// Paints what the draw covers opaquely: all of it without blending; with
// alpha blending at full opacity, a picture's opaque part or an untextured
// mesh's triangles.
void PaintOpaque(Coverage& coverage, const Frame& frame, const PendingDraw& d) {
    const Box clip = ClipOf(d);
    if (d.IsPicture()) {
        if (d.blend == SDL_BLENDMODE_NONE) {
            PaintInside(coverage, d.corners, 4, clip);
            return;
        }
        if (!BlendsOver(d.blend) || d.color.a != 255 || !d.shape || d.shape->opaque.w <= 0) return;
        // The opaque part through the map from texture coordinates to the screen.
        const SDL_FRect& o = d.shape->opaque;
        const SDL_FPoint c0 = d.corners[0], c1 = d.corners[1], c3 = d.corners[3];
        auto at = [&](float u, float v) {
            const float a = (u - d.uv.x) / d.uv.w, b = (v - d.uv.y) / d.uv.h;
            return SDL_FPoint{c0.x + a * (c1.x - c0.x) + b * (c3.x - c0.x), c0.y + a * (c1.y - c0.y) + b * (c3.y - c0.y)};
        };
        const SDL_FPoint quad[4] = {at(o.x, o.y), at(o.x + o.w, o.y), at(o.x + o.w, o.y + o.h), at(o.x, o.y + o.h)};
        PaintInside(coverage, quad, 4, clip);
        return;
    }
    // Shapes cover; a model's many triangles would take longer than they save.
    constexpr int kMostTriangles = 16;
    if (d.texture || d.indexCount > 3 * kMostTriangles || (d.blend != SDL_BLENDMODE_NONE && !BlendsOver(d.blend))) return;
    for (int i = 0; i < d.vertexCount; ++i)
        if (d.blend != SDL_BLENDMODE_NONE && frame.meshVertices[d.firstVertex + i].color.a != 255) return;
    // A box paints as one quad: the pixels on its diagonal lie wholly in neither triangle.
    if (Upright(frame, d)) {
        SDL_FPoint quad[4];
        for (int k = 0; k < 4; ++k) quad[k] = frame.meshVertices[d.firstVertex + k].position;
        PaintInside(coverage, quad, 4, clip);
        return;
    }
    for (int i = 0; i + 2 < d.indexCount; i += 3) {
        SDL_FPoint triangle[3];
        for (int k = 0; k < 3; ++k)
            triangle[k] = frame.meshVertices[d.firstVertex + frame.meshIndices[d.firstIndex + i + k]].position;
        PaintInside(coverage, triangle, 3, clip);
    }
}

}  // namespace

void HideCovered(Frame& frame) {
    static Coverage coverage;
    coverage.Clear();
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(State().renderer, &scaleX, &scaleY);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(State().renderer, &w, &h);
    clipSlack = scaleX == 1 && scaleY == 1 && w == kScreenW && h == kScreenH ? 0 : 1;
    for (auto d = frame.draws.rbegin(); d != frame.draws.rend(); ++d) {
        if (d->hidden) continue;
        const Box box = Footprint(frame, *d);
        if (box.Empty() || AllCovered(coverage, box)) {
            d->hidden = true;
            continue;
        }
        MakeHole(coverage, frame, *d, box);
        PaintOpaque(coverage, frame, *d);
    }
}

}  // namespace plat::sdl
