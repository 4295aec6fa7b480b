/*
 * Supplies the two colour sets and paints any shape with them, as halo, graded core, rim and
 * glint. The shape is a callback that is run again for each stage needing its path.
 */
#include "pictures/sprite_look.h"

namespace assets::pictures {

// The looks are built once and live until exit, so the reference can be kept. Any value other than
// kBlack gives white.
const AttributeLook& LookOf(int attribute) {
    static const AttributeLook white{Hex(0x62c4ff, 0.95), Hex(0x3a78d6),       Hex(0xffffff),
                                     Hex(0xbfe2ff),       Hex(0xffffff, 0.95), Hex(0x7fb4f0)};
    static const AttributeLook black{Hex(0xd2348e, 0.95), Hex(0xe0489e),       Hex(0x0c0612),
                                     Hex(0x4a1650),       Hex(0xffa8dc, 0.75), Hex(0x9a2ab8)};
    return attribute == kBlack ? black : white;
}

void PaintGlowing(cairo_t* cr, const PathFn& shape, const AttributeLook& look, const Glowing& g) {
    // Drawn first, so the core covers its inner half.
    if (g.halo > 0) GlowStroke(cr, shape, look.glow, g.halo * 2 + g.rim * 2, 7);
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    SetRadial(cr, g.cx - g.radius * 0.2, g.cy - g.radius * 0.25, 0, g.cx, g.cy, g.radius,
              {{0, look.coreCentre}, {0.55, look.coreCentre.Mix(look.coreEdge, 0.5)}, {1, look.coreEdge}});
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Doubled because the clip removes the outer half: a rim of 3 needs a pen of 6.
    cairo_set_line_width(cr, g.rim * 2);
    // Clipped, so the rim lies inside the outline and the halo stays soft.
    cairo_clip_preserve(cr);
    SetColour(cr, look.rim);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (g.glint > 0) {
        cairo_save(cr);
        cairo_new_path(cr);
        shape(cr);
        cairo_clip(cr);
        // The clip is already fixed, so moving and flattening the glint cannot push it outside the
        // shape.
        cairo_translate(cr, g.cx - g.radius * 0.32, g.cy - g.radius * 0.38);
        cairo_scale(cr, 1.0, 0.6);
        SoftDot(cr, 0, 0, g.radius * 0.5, look.highlight.WithAlpha(look.highlight.a * g.glint));
        cairo_restore(cr);
    }
}

}  // namespace assets::pictures
