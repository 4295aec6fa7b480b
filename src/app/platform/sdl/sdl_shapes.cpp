// Boxes, lines, circles and triangles in the current blend mode and brightness.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "app/platform/draw.h"
#include "sdl_backend.h"

namespace plat {

namespace {

// The one mesh shapes are built in, emptied for the next shape.
sdl::Mesh& FreshMesh() {
    // The mesh is static, so every call hands out the same one and wipes what it held: draw a
    // shape before asking for the next.
    static sdl::Mesh mesh;
    mesh.Clear();
    return mesh;
}

SDL_FPoint P(double x, double y) { return SDL_FPoint{float(x), float(y)}; }

void AddRect(sdl::Mesh& mesh, double x1, double y1, double x2, double y2, SDL_Color color) {
    mesh.AddQuad({P(x1, y1), P(x2, y1), P(x2, y2), P(x1, y2)}, color);
}

// A band `thickness` wide around the segment; ends are passed through pixel centres.
void AddLine(sdl::Mesh& mesh, double x1, double y1, double x2, double y2, double thickness,
             SDL_Color color) {
    // Half a pixel moves both ends from pixel corners to pixel centres. A line from (10, 10) to
    // (20, 10) of thickness 1 runs along y = 10.5 and covers y 10 to 11.
    x1 += 0.5, y1 += 0.5, x2 += 0.5, y2 += 0.5;
    const double length = std::hypot(x2 - x1, y2 - y1);
    // Two equal ends give no direction, and dividing by the length below would make the corners
    // NaN. A square of side `thickness` around the pixel centre is drawn instead.
    if (length == 0) {
        AddRect(mesh, x1 - thickness / 2, y1 - thickness / 2, x1 + thickness / 2,
                y1 + thickness / 2, color);
        return;
    }
    // (nx, ny) is the segment's unit normal times half the thickness. For the line from (10, 10)
    // to (20, 10) it is (0, 0.5), so the corners lie at y 11 and y 10.
    const double nx = -(y2 - y1) / length * thickness / 2;
    const double ny = (x2 - x1) / length * thickness / 2;
    mesh.AddQuad(
        {P(x1 + nx, y1 + ny), P(x2 + nx, y2 + ny), P(x2 - nx, y2 - ny), P(x1 - nx, y1 - ny)},
        color);
}

}  // namespace

void DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) {
    // The edge arithmetic below needs x1 <= x2 and y1 <= y2, so corners may come in either order.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const sdl::Ink ink = sdl::CurrentInk(color, false);
    sdl::Mesh& mesh = FreshMesh();
    // A box no more than two pixels wide or high is all border. Filling it whole also keeps the
    // side edges from overlapping or getting a negative height.
    if (filled || x2 - x1 <= 2 || y2 - y1 <= 2) {
        AddRect(mesh, x1, y1, x2, y2, ink.color);
    } else {
        // Four edges that do not overlap, so translucent corners are not darker.
        AddRect(mesh, x1, y1, x2, y1 + 1, ink.color);
        AddRect(mesh, x1, y2 - 1, x2, y2, ink.color);
        // The sides leave out the rows the top and bottom edges cover: for (0, 0) to (10, 10) they
        // span y 1 to 9.
        AddRect(mesh, x1, y1 + 1, x1 + 1, y2 - 1, ink.color);
        AddRect(mesh, x2 - 1, y1 + 1, x2, y2 - 1, ink.color);
    }
    mesh.Draw(nullptr, ink.blend);
}

void DrawLine(int x1, int y1, int x2, int y2, Color color, int thickness) {
    const sdl::Ink ink = sdl::CurrentInk(color, false);
    sdl::Mesh& mesh = FreshMesh();
    AddLine(mesh, x1, y1, x2, y2, std::max(thickness, 1), ink.color);
    mesh.Draw(nullptr, ink.blend);
}

void DrawCircle(int x, int y, int radius, Color color, bool filled) {
    if (radius < 0) return;
    const sdl::Ink ink = sdl::CurrentInk(color, false);
    sdl::Mesh& mesh = FreshMesh();
    // Enough segments that the polygon stays within a tenth of a pixel of the circle.
    const int segments = std::clamp(radius + 8, 12, 256);
    const double cx = x + 0.5, cy = y + 0.5;
    // An outline is a ring one pixel wide centred on the radius: 10 gives 9.5 to 10.5, while a
    // filled circle ends at 10. With radius 0 the clamp on `inner` keeps it at 0, not -0.5.
    const double outer = filled ? radius : radius + 0.5;
    const double inner = std::max(0.0, radius - 0.5);
    for (int i = 0; i < segments; ++i) {
        // The end angle of one piece uses the same formula as the start of the next, so neighbours
        // meet at the same corners.
        const double a0 = 2 * std::numbers::pi * i / segments;
        const double a1 = 2 * std::numbers::pi * (i + 1) / segments;
        const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
        if (filled) {
            mesh.AddTriangle(P(cx, cy), P(cx + outer * c0, cy + outer * s0),
                             P(cx + outer * c1, cy + outer * s1), ink.color);
        } else {
            mesh.AddQuad({P(cx + inner * c0, cy + inner * s0), P(cx + outer * c0, cy + outer * s0),
                          P(cx + outer * c1, cy + outer * s1), P(cx + inner * c1, cy + inner * s1)},
                         ink.color);
        }
    }
    mesh.Draw(nullptr, ink.blend);
}

void DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, Color color, bool filled) {
    const sdl::Ink ink = sdl::CurrentInk(color, false);
    sdl::Mesh& mesh = FreshMesh();
    if (filled) {
        mesh.AddTriangle(P(x1, y1), P(x2, y2), P(x3, y3), ink.color);
    } else {
        AddLine(mesh, x1, y1, x2, y2, 1, ink.color);
        AddLine(mesh, x2, y2, x3, y3, 1, ink.color);
        AddLine(mesh, x3, y3, x1, y1, 1, ink.color);
    }
    mesh.Draw(nullptr, ink.blend);
}

}  // namespace plat
