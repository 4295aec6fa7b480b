/*
 * Paints the emblem from a single radius r, so the whole scales together: glow, blossom and golden
 * centre first, then two mirrored butterflies over its lower left and lower right.
 */
#include "pictures/emblem.h"

#include "pictures/motifs.h"
#include "pictures/sprite_look.h"

namespace assets::pictures {

void PaintEmblem(cairo_t* cr, double x, double y, double scale) {
    const double r = 62 * scale;
    SoftDot(cr, x, y, r * 1.8, Hex(0xff9ac8, 0.5));
    BlossomPath(cr, x, y, r, -kTau / 4);
    SetRadial(cr, x, y, r * 0.1, x, y, r * 1.03, {{0, Hex(0xffffff)}, {1, Hex(0xf8a4c6)}});
    // Keeps the path so the outline can follow the same petals.
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xc85088));
    cairo_set_line_width(cr, 2.5 * scale);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 0.18, 0, kTau);
    SetColour(cr, Hex(0xffd860));
    cairo_fill(cr);
    for (int side = 0; side < 2; ++side) {
        const double bx = x + (side == 0 ? -1 : 1) * r * 0.8, by = y + r * 0.93;
        // Straight up, tilted outwards by 0.45 radians on each side.
        const double turn = -kTau / 4 + (side == 0 ? -0.45 : 0.45);
        auto wings = [=](cairo_t* p) { ButterflyPath(p, bx, by, r * 1.13, turn); };
        PaintGlowing(cr, wings, LookOf(side), {bx, by, r * 0.56, r * 0.11, r * 0.04, 0.6});
    }
}

}  // namespace assets::pictures
