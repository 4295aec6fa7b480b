/*
 * Turns colours and gradient stops into Cairo sources, owns image surfaces together with their
 * contexts, and adds cell layout, blur and glow on top. Both gradient setters go through
 * UseGradient, which also disposes of the pattern. PaintBlurred copies the source canvas, runs
 * Blur over the raw pixels of the copy and paints that onto the target, so the source stays
 * untouched. Helpers that set a source leave it set, unless they save and restore the context.
 */
#include "pictures/canvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace assets::pictures {

// Linear and unclamped: t 0 gives this colour, 1 gives the other, and values outside that range
// extrapolate. Alpha is mixed as well.
Rgba Rgba::Mix(const Rgba& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

Rgba Hex(unsigned rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

void SetColour(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void AddStop(cairo_pattern_t* pattern, double offset, const Rgba& c) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

namespace {

// Takes over the pattern, so callers must not use it afterwards. Cairo ties the gradient to the
// transform in force here; later transforms do not move it.
void UseGradient(cairo_t* cr, cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) AddStop(pattern, s.offset, s.colour);
    cairo_set_source(cr, pattern);  // the context keeps its own reference
    cairo_pattern_destroy(pattern);
}

}  // namespace

void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    UseGradient(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void SetRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
               std::initializer_list<Stop> stops) {
    UseGradient(cr, cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops);
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
    // The emptied object skips both destroy calls in its destructor, so the handles are released
    // once.
    other.surface_ = nullptr;
    other.cr_ = nullptr;
}

Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

void ForEachCell(const Canvas& canvas, const Grid& grid, int count, const std::function<void(cairo_t*, int)>& draw) {
    cairo_t* cr = canvas.Cr();
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        // With 3 columns of 64×64 cells, cell 4 starts at (64, 64). The row count is not
        // consulted, and columns must not be zero.
        cairo_translate(cr, (i % grid.columns) * grid.cellWidth, (i / grid.columns) * grid.cellHeight);
        cairo_rectangle(cr, 0, 0, grid.cellWidth, grid.cellHeight);
        cairo_clip(cr);
        draw(cr, i);
        cairo_restore(cr);
    }
}

namespace {

// One running-sum box pass along a line of `n` pixels spaced `step` apart.
void BoxLine(uint32_t* line, int n, int step, int radius, std::vector<uint32_t>& scratch) {
    // Work from a copy, because the window still needs pixels that the output has already
    // overwritten.
    scratch.resize(n);
    for (int i = 0; i < n; ++i) scratch[i] = line[i * step];
    const int width = 2 * radius + 1;
    uint32_t sum[4] = {0, 0, 0, 0};
    auto channel = [](uint32_t p, int c) { return (p >> (8 * c)) & 0xffu; };
    // Past either end the edge pixel repeats, so borders do not darken.
    auto at = [&](int i) { return scratch[std::clamp(i, 0, n - 1)]; };
    for (int i = -radius; i <= radius; ++i)
        for (int c = 0; c < 4; ++c) sum[c] += channel(at(i), c);
    for (int i = 0; i < n; ++i) {
        uint32_t out = 0;
        // Adding half the width rounds to nearest: width 3 and sum 200 give 67. The average never
        // exceeds 255, so it cannot spill into the next channel.
        for (int c = 0; c < 4; ++c) out |= ((sum[c] + width / 2) / width) << (8 * c);
        line[i * step] = out;
        for (int c = 0; c < 4; ++c) sum[c] += channel(at(i + radius + 1), c) - channel(at(i - radius), c);
    }
}

void Blur(cairo_surface_t* surface, int radius) {
    if (radius <= 0) return;
    // Direct pixel access needs a flush before it and a mark_dirty after it, or Cairo may work
    // with stale contents.
    cairo_surface_flush(surface);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // The stride is in bytes; dividing by 4 gives the step in pixels between rows, which may
    // exceed the width.
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    std::vector<uint32_t> scratch;
    // Radius 8 becomes three passes of radius 4, reaching 12 pixels in total; radius 1 still blurs
    // by 1.
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) BoxLine(data + y * stride, w, 1, passRadius, scratch);
        for (int x = 0; x < w; ++x) BoxLine(data + x, h, stride, passRadius, scratch);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

void PaintBlurred(cairo_t* cr, const Canvas& source, int radius, double x, double y, double alpha) {
    Canvas copy(source.Width(), source.Height());
    cairo_set_source_surface(copy.Cr(), source.Surface(), 0, 0);
    cairo_paint(copy.Cr());
    Blur(copy.Surface(), radius);
    // The context holds its own reference to the surface, so the copy may go out of scope on
    // return.
    cairo_set_source_surface(cr, copy.Surface(), x, y);
    cairo_paint_with_alpha(cr, alpha);
}

void SoftDot(cairo_t* cr, double x, double y, double r, const Rgba& inner) {
    SetRadial(cr, x, y, 0, x, y, r,
              {{0, inner},
               {0.35, inner.WithAlpha(inner.a * 0.55)},
               {0.7, inner.WithAlpha(inner.a * 0.15)},
               {1, inner.WithAlpha(0)}});
    // The arc joins any path already open on the context, so start with an empty one.
    cairo_arc(cr, x, y, r, 0, 6.283185307179586);
    cairo_fill(cr);
}

void GlowStroke(cairo_t* cr, const PathFn& path, const Rgba& colour, double width, int layers) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < layers; ++i) {
        // Runs up to exactly 1. With 4 layers the width falls from 0.78 to 0.12 of the given one
        // while the opacity factor climbs from about 0.09 to 0.30.
        const double t = (i + 1.0) / layers;
        cairo_new_path(cr);
        path(cr);
        cairo_set_line_width(cr, width * (1.0 - t) + width * 0.12 * t);
        SetColour(cr, colour.WithAlpha(colour.a * (0.08 + 0.22 * t * t)));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace assets::pictures
