// The boss's card background: a turning mandala of blossoms and rings, pale
// for her white attribute and deep plum for the black one. Only the middle
// shows through the field, so the detail gathers there.
#include <cmath>

#include "pictures/families.h"
#include "pictures/motifs.h"

namespace assets::pictures {
namespace {

struct Palette {
    Rgba centre, edge, line, bloom;
};

// Layers go from the background outwards in detail, all placed by angle around one centre. The
// blossom rings and dots sit in the gaps between the circles: 115 lies between 80 and 150, 505
// between 450 and 560.
void Mandala(cairo_t* cr, const Palette& p) {
    const double c = 600;
    SetRadial(cr, c, c, 0, c, c, 600, {{0, p.centre}, {1, p.edge}});
    cairo_paint(cr);
    // Rays.
    for (int i = 0; i < 48; ++i) {
        // Each ray is 0.036 radians wide, about 22 at radius 600, with a new one every 0.131. One
        // fill for all of them keeps the faint colour even at the centre.
        const double a = i * kTau / 48, w = 0.018;
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + 600 * std::cos(a - w), c + 600 * std::sin(a - w));
        cairo_line_to(cr, c + 600 * std::cos(a + w), c + 600 * std::sin(a + w));
        cairo_close_path(cr);
    }
    SetColour(cr, p.line.WithAlpha(0.08));
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    for (double r : {80.0, 150.0, 156.0, 240.0, 330.0, 338.0, 450.0, 560.0}) {
        cairo_arc(cr, c, c, r, 0, kTau);
        SetColour(cr, p.line.WithAlpha(0.45));
        cairo_stroke(cr);
    }
    StarPath(cr, c, c, 330, 330 * std::cos(kTau / 6), 6, 0);
    PolygonPath(cr, c, c, 240, 6, kTau / 12);
    SetColour(cr, p.line.WithAlpha(0.35));
    cairo_stroke(cr);
    // Rings of blossoms, larger further out.
    const double rings[4][3] = {{115, 10, 22}, {196, 16, 30}, {285, 24, 26}, {395, 30, 40}};
    for (const auto& ring : rings) {
        for (int i = 0; i < ring[1]; ++i) {
            const double a = i * kTau / ring[1];
            const double x = c + ring[0] * std::cos(a), y = c + ring[0] * std::sin(a);
            BlossomPath(cr, x, y, ring[2], a);
            SetColour(cr, p.bloom.WithAlpha(0.28));
            cairo_fill_preserve(cr);
            SetColour(cr, p.line.WithAlpha(0.5));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    }
    // Small dots between the outer rings.
    for (int i = 0; i < 96; ++i) {
        const double a = i * kTau / 96;
        // Large and small dots alternate, and the even count keeps the pattern unbroken where the
        // ring closes.
        cairo_arc(cr, c + 505 * std::cos(a), c + 505 * std::sin(a), i % 2 ? 3 : 6, 0, kTau);
        SetColour(cr, p.line.WithAlpha(0.45));
        cairo_fill(cr);
    }
    BlossomPath(cr, c, c, 60, -kTau / 4);
    SetColour(cr, p.bloom.WithAlpha(0.45));
    cairo_fill_preserve(cr);
    SetColour(cr, p.line.WithAlpha(0.7));
    // Uses the 1.4 line width left by the ring loop.
    cairo_stroke(cr);
}

}  // namespace

void DrawSpellBackground(PictureWriter& out) {
    const Grid grid{2, 1, 1200, 1200};
    Canvas sheet(grid.Width(), grid.Height());
    const Palette palettes[2] = {{Hex(0xfdfbff), Hex(0xcad8f6), Hex(0x5a8ad8), Hex(0xffc8e0)},
                                 {Hex(0x3a1448), Hex(0x0e0614), Hex(0xe05aae), Hex(0x9a2a8a)}};
    // The cell number picks the palette, so the order must follow kWhite = 0 and kBlack = 1, and
    // the count must not exceed the two palettes.
    ForEachCell(sheet, grid, 2, [&](cairo_t* cr, int attribute) { Mandala(cr, palettes[attribute]); });
    out.Write(sheet, "img/Enemy/nocra_Spell_Back.png");
}

}  // namespace assets::pictures
