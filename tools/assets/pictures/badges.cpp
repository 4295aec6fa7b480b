/*
 * Paints an icon in layers: PaintBadge lays down a halo, a shaded body, a rim and a fine ring
 * around (32, 32), and PaintSign then adds a glowing white shape on top.
 */
#include "pictures/badges.h"

namespace assets::pictures {

void PaintBadge(cairo_t* cr, const PathFn& outer, const PathFn& inner, const Rgba& colour, const Rgba& rim) {
    SoftDot(cr, 32, 32, 32, colour.WithAlpha(0.5));
    cairo_new_path(cr);
    outer(cr);
    SetRadial(cr, 26, 23, 2, 32, 32, 30, {{0, colour.Mix(Hex(0xffffff), 0.7)}, {1, colour.Mix(Hex(0x1c0e26), 0.4)}});
    // Keeps the outline for the rim; the stroke then clears it before `inner` is added.
    cairo_fill_preserve(cr);
    SetColour(cr, rim);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    inner(cr);
    SetColour(cr, Hex(0xffffff, 0.5));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void PaintSign(cairo_t* cr, const PathFn& shape, double line) {
    GlowStroke(cr, shape, Hex(0xffffff, 0.75), 6, 4);
    cairo_new_path(cr);
    shape(cr);
    SetColour(cr, Hex(0xffffff));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x341c3e));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

}  // namespace assets::pictures
