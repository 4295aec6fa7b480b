#pragma once
// The small Cairo layer every picture family draws through: colours and
// gradients, an owned surface with its context, cell grids and a few paint
// helpers (blur, soft lights, glows).
#include <cairo.h>

#include <functional>
#include <initializer_list>

namespace assets::pictures {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    Rgba Mix(const Rgba& other, double t) const;
};
Rgba Hex(unsigned rgb, double alpha = 1.0);

void SetColour(cairo_t* cr, const Rgba& colour);
void AddStop(cairo_pattern_t* pattern, double offset, const Rgba& colour);

// Gradient sources: colour stops along a line, or between two circles.
struct Stop {
    double offset;
    Rgba colour;
};
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void SetRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
               std::initializer_list<Stop> stops);

// Builds a path on the context; kept as a function so a shape can be
// filled, stroked and glowed several times.
using PathFn = std::function<void(cairo_t*)>;

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas& operator=(Canvas&&) = delete;

    cairo_t* Cr() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

struct Grid {
    int columns, rows, cellWidth, cellHeight;
    int Width() const { return columns * cellWidth; }
    int Height() const { return rows * cellHeight; }
};

// Calls draw for cells 0..count-1 (left to right, then top to bottom) with
// the origin on the cell's top-left corner and drawing clipped to the cell.
void ForEachCell(const Canvas& canvas, const Grid& grid, int count, const std::function<void(cairo_t*, int)>& draw);

// Paints `source` onto cr at (x, y) after blurring a copy of it (three box
// passes, close to a Gaussian of the given radius).
void PaintBlurred(cairo_t* cr, const Canvas& source, int radius, double x, double y, double alpha);

// A radial light: `inner` at the centre fading to nothing at radius r.
void SoftDot(cairo_t* cr, double x, double y, double r, const Rgba& inner);

// Strokes the path several times, wide and faint first, narrow and strong
// last: a soft light hugging the shape.
void GlowStroke(cairo_t* cr, const PathFn& path, const Rgba& colour, double width, int layers);

}  // namespace assets::pictures
