/*
 * Builds petals, blossoms, butterflies, stars, crescents, polygons and rounded boxes as Cairo
 * paths, leaving colour and painting to the caller except in PaintBlossom. Turned shapes are laid
 * under a temporary transform, and since Cairo keeps a path in device space, restoring the matrix
 * leaves the points where they were put. Blossoms are made of petals, while stars and polygons
 * share one ring of corners. No state is kept here beyond the Cairo context passed in.
 */
#include "pictures/motifs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace assets::pictures {

// The outer control points sit at 1.15 of the half width, but the curve only reaches about 0.85 of
// it, so a width of 10 draws a petal roughly 8.5 across. The notch is cut back to 0.84 of the
// length.
void PetalPath(cairo_t* cr, double length, double width) {
    const double w = width / 2;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.25, -w * 0.9, length * 0.7, -w * 1.15, length, -w * 0.42);
    cairo_line_to(cr, length * 0.84, 0);
    cairo_line_to(cr, length, w * 0.42);
    cairo_curve_to(cr, length * 0.7, w * 1.15, length * 0.25, w * 0.9, 0, 0);
    cairo_close_path(cr);
}

void BlossomPath(cairo_t* cr, double x, double y, double radius, double turn) {
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn + i * kTau / 5);
        // Petals start 0.08 of the radius out and are 0.92 long, so their tips land at the full
        // radius and the bases leave a small gap in the middle.
        cairo_translate(cr, radius * 0.08, 0);
        PetalPath(cr, radius * 0.92, radius * 0.78);
        cairo_restore(cr);
    }
}

namespace {

struct Pt {
    double x, y;
};

// A closed chain of cubic curves: start, then (control, control, end) per
// segment, the last end being the start. `reverse` walks it backward so that
// mirrored halves keep the same winding and fill as one.
void ClosedCurves(cairo_t* cr, const std::vector<Pt>& p, bool reverse) {
    // The point count must be a multiple of three and not zero. Nine points make three segments,
    // at i = 1, 4 and 7, and the modulo turns the last end, index 9, back into point 0.
    const size_t n = p.size();
    // Backward, point 0 stays first and the rest run from the last down, which also swaps each
    // pair of control points as a reversed cubic needs.
    auto at = [&](size_t i) { return reverse ? p[(n - i) % n] : p[i]; };
    cairo_move_to(cr, at(0).x, at(0).y);
    for (size_t i = 1; i + 2 <= n; i += 3) {
        const Pt a = at(i), b = at(i + 1), c = at((i + 2) % n);
        cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
    }
    cairo_close_path(cr);
}

// `count` corners evenly round (x, y), the first at angle `turn`.
void PointRing(cairo_t* cr, double x, double y, int count, double turn, const std::function<double(int)>& radius) {
    // The radius is asked for per corner index, so one loop serves both alternating and even
    // rings.
    for (int i = 0; i < count; ++i) {
        const double a = turn + i * kTau / count, r = radius(i);
        if (i == 0)
            cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        else
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace

void ButterflyPath(cairo_t* cr, double x, double y, double size, double turn, double open) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    const double s = size / 2;
    // Even at open = 0 the wings keep 0.35 of their spread, so the shape never collapses to a
    // line; 0.8 gives 0.87.
    const double k = 0.35 + 0.65 * open;  // how far the wings spread sideways
    for (int side = -1; side <= 1; side += 2) {
        const double w = side * s * k;
        // Forewing: a broad sail swept toward the head.
        ClosedCurves(cr,
                     {{s * 0.18, 0},
                      {s * 0.3, w * 0.45},
                      {s * 0.62, w * 0.9},
                      {s * 0.5, w * 1.02},
                      {s * 0.3, w * 1.12},
                      {-s * 0.12, w * 0.92},
                      {-s * 0.16, w * 0.5},
                      {-s * 0.18, w * 0.22},
                      {-s * 0.05, w * 0.05}},
                     side < 0);
        // Hindwing: a smaller rounded lobe ending in a short tail.
        ClosedCurves(cr,
                     {{0, 0},
                      {-s * 0.05, w * 0.45},
                      {-s * 0.32, w * 0.8},
                      {-s * 0.78, w * 0.78},
                      {-s * 0.7, w * 0.45},
                      {-s * 0.5, w * 0.15}},
                     side < 0);
    }
    // Body.
    cairo_save(cr);
    // Squashing the y axis turns the circle into a slim ellipse along the flight line, 0.45 s by
    // 0.09 s in half axes.
    cairo_scale(cr, 1, 0.2);
    // Without a new sub-path, the arc would be joined to the last wing by a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, -s * 0.05, 0, s * 0.45, 0, kTau);
    cairo_restore(cr);
    cairo_restore(cr);
}

// Five points make ten corners 36 degrees apart, even ones on the outer radius. The quarter turn
// taken off makes the first point face up at turn 0, as y grows downward.
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points, double turn) {
    PointRing(cr, x, y, points * 2, turn - kTau / 4, [&](int i) { return i % 2 == 0 ? outer : inner; });
}

void CrescentPath(cairo_t* cr, double x, double y, double radius, double thickness, double turn) {
    // Outer arc on the bright side, inner arc of a circle pushed toward it.
    const double inner = radius * 1.02;
    const double shift = thickness;
    // The second circle's centre moves away from the bright side, so along `turn` the band is
    // thickness - 0.02 * radius wide: radius 15 and thickness 7 give 6.7.
    const double cx = x - std::cos(turn) * shift, cy = y - std::sin(turn) * shift;
    const double half =
        std::acos(std::clamp((radius * radius + shift * shift - inner * inner) / (2 * radius * shift), -1.0, 1.0));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, turn - half, turn + half);
    const double ex = x + radius * std::cos(turn + half) - cx, ey = y + radius * std::sin(turn + half) - cy;
    const double sx = x + radius * std::cos(turn - half) - cx, sy = y + radius * std::sin(turn - half) - cy;
    cairo_arc_negative(cr, cx, cy, inner, std::atan2(ey, ex), std::atan2(sy, sx));
    cairo_close_path(cr);
}

// Unlike StarPath there is no quarter turn here, so turn 0 puts the first corner on +x.
void PolygonPath(cairo_t* cr, double x, double y, double radius, int sides, double turn) {
    PointRing(cr, x, y, sides, turn, [radius](int) { return radius; });
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Capping the radius at half the shorter side keeps the corners from overlapping: a 10 by 4
    // box asked for radius 5 gets 2.
    const double r = std::min(radius, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // Only the corners are drawn; Cairo joins each arc to the one before with a straight edge, and
    // closing the path adds the top edge.
    cairo_arc(cr, x + w - r, y + r, r, -kTau / 4, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kTau / 4);
    cairo_arc(cr, x + r, y + h - r, r, kTau / 4, kTau / 2);
    cairo_arc(cr, x + r, y + r, r, kTau / 2, kTau * 3 / 4);
    cairo_close_path(cr);
}

// Start with an empty path, since whatever is already in it is filled and edged along with the
// petals. The source colour and line width stay changed afterwards.
void PaintBlossom(cairo_t* cr, double x, double y, double radius, double turn, const Rgba& fill, const Rgba& edge,
                  double edgeWidth) {
    BlossomPath(cr, x, y, radius, turn);
    SetColour(cr, fill);
    // The path is kept for the edge stroke, which then clears it so that the heart is filled
    // alone.
    cairo_fill_preserve(cr);
    SetColour(cr, edge);
    cairo_set_line_width(cr, edgeWidth);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, radius * 0.22, 0, kTau);
    SetColour(cr, Hex(0xffdc68));
    cairo_fill(cr);
}

}  // namespace assets::pictures
