/*
 * Sits between the program and SDL's SDL_RenderGeometry through the linker's symbol wrapping, and
 * adds up submissions, triangles and covered area before passing each call on. Every triangle is
 * clipped to the active clip rectangle and the area left is summed, so overlapping triangles count
 * once each. The totals only grow here; the benchmarks clear them before their timed loops.
 */
#include "geometry_counter.h"

#include <SDL.h>

#include <cmath>

GeometryCount geometryCount;

namespace {

// Each cut adds at most one corner to a convex shape, so 3 + 4 = 7 fit.
constexpr int kMaxCorners = 8;  // a triangle cut by four edges

struct Polygon {
    SDL_FPoint p[kMaxCorners];
    int n = 0;
};

// Sutherland–Hodgman against one edge: keep the side where `inside` holds.
template <typename Inside, typename Cross>
Polygon Cut(const Polygon& in, Inside inside, Cross cross) {
    Polygon out;
    for (int i = 0; i < in.n; ++i) {
        const SDL_FPoint a = in.p[i], b = in.p[(i + 1) % in.n];
        if (inside(a)) out.p[out.n++] = a;
        // The crossing is computed only when the ends lie on opposite sides, so the divisions in
        // atX and atY never meet a zero difference.
        if (inside(a) != inside(b)) out.p[out.n++] = cross(a, b);
    }
    return out;
}

double CoveredArea(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, const SDL_Rect& clip) {
    const float l = clip.x, t = clip.y, r = clip.x + clip.w, bottom = clip.y + clip.h;
    auto atX = [](float x) {
        return [x](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{x, p.y + (x - p.x) / (q.x - p.x) * (q.y - p.y)}; };
    };
    auto atY = [](float y) {
        return [y](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{p.x + (y - p.y) / (q.y - p.y) * (q.x - p.x), y}; };
    };
    Polygon poly;
    poly.p[0] = a, poly.p[1] = b, poly.p[2] = c, poly.n = 3;
    poly = Cut(poly, [l](SDL_FPoint p) { return p.x >= l; }, atX(l));
    poly = Cut(poly, [r](SDL_FPoint p) { return p.x <= r; }, atX(r));
    poly = Cut(poly, [t](SDL_FPoint p) { return p.y >= t; }, atY(t));
    poly = Cut(poly, [bottom](SDL_FPoint p) { return p.y <= bottom; }, atY(bottom));
    double twice = 0;
    for (int i = 0; i < poly.n; ++i) {
        const SDL_FPoint p = poly.p[i], q = poly.p[(i + 1) % poly.n];
        // Shoelace sum, signed by winding, hence the fabs. Corners (790,0), (810,0), (790,20) cut
        // at x = 800 leave 150 of 200.
        twice += double(p.x) * q.y - double(q.x) * p.y;
    }
    return std::fabs(twice) / 2;
}

}  // namespace

extern "C" int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int vertexCount, const int* indices, int indexCount) {
    ++geometryCount.submissions;
    SDL_Rect clip{0, 0, 800, 600};
    if (SDL_RenderIsClipEnabled(renderer)) SDL_RenderGetClipRect(renderer, &clip);
    // Without indices the vertices are taken in order, three to a triangle.
    const int corners = indices ? indexCount : vertexCount;
    geometryCount.triangles += corners / 3;
    for (int i = 0; i + 2 < corners; i += 3) {
        auto at = [&](int k) { return vertices[indices ? indices[i + k] : i + k].position; };
        geometryCount.pixels += CoveredArea(at(0), at(1), at(2), clip);
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}
