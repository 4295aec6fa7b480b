// The score frame around the play field and the small pictures the HUD puts
// on it: gauge segment and hexagon, life icons, counter icons, separator.
#include <cmath>

#include "pictures/families.h"
#include "pictures/motifs.h"
#include "split_mix.h"
#include "pictures/sprite_look.h"
#include "pictures/text.h"

namespace assets::pictures {
namespace {

// The field measures 420 by 560. Border, corner blossoms and the cleared area use these edges, but
// the panels' contents have fixed coordinates and would not follow a change.
constexpr double kFieldLeft = 190, kFieldTop = 20, kFieldRight = 610, kFieldBottom = 580;

void NightGround(cairo_t* cr, int h) {
    SetLinear(cr, 0, 0, 0, h, {{0, Hex(0x181433)}, {0.55, Hex(0x241a44)}, {1, Hex(0x32183e)}});
    cairo_paint(cr);
}

// Faint blossoms and drifting petals over the panels.
void PanelBlossoms(cairo_t* cr) {
    // The fixed seed keeps the scatter the same from run to run.
    SplitMix64 rng(1201);
    for (int i = 0; i < 70; ++i) {
        const double x = rng.Between(0, 800), y = rng.Between(0, 600);
        // Saving and restoring the context keeps one petal's shift and rotation from adding up in
        // the next.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Between(0, kTau));
        PetalPath(cr, rng.Between(7, 13), rng.Between(5, 8));
        SetColour(cr, Hex(0xf2a6c8, rng.Between(0.08, 0.22)));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Each row is x, y and radius. The second blossom reaches left to about x 585, past the
    // field's edge at 610; Frame's final clearing cuts that part away.
    const double big[3][3] = {{95, 110, 88}, {705, 470, 120}, {60, 560, 70}};
    for (const auto& b : big) {
        BlossomPath(cr, b[0], b[1], b[2], 0.3);
        SetColour(cr, Hex(0xf6b8d6, 0.05));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0xf6b8d6, 0.12));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// The crescent and a cherry branch in the portrait panel.
void MoonAndBranch(cairo_t* cr) {
    CrescentPath(cr, 720, 78, 46, 16, -2.3);
    SetColour(cr, Hex(0xfff2d8, 0.22));
    cairo_fill(cr);
    SoftDot(cr, 712, 70, 70, Hex(0xffe8f0, 0.08));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Hex(0x120a1a, 0.7));
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 800, 20);
    cairo_curve_to(cr, 760, 40, 700, 30, 640, 62);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.5);
    // The twig starts at (730, 36), on the curve of the thicker branch, so it seems to grow out of
    // it.
    cairo_move_to(cr, 730, 36);
    cairo_curve_to(cr, 715, 55, 700, 70, 690, 96);
    cairo_stroke(cr);
    // Each row is x, y and radius. The rotation is taken from x, which turns the flowers
    // differently without another column.
    const double flowers[6][3] = {{642, 60, 9}, {664, 50, 7}, {694, 42, 8}, {690, 94, 7}, {716, 62, 6}, {760, 32, 8}};
    for (const auto& f : flowers)
        PaintBlossom(cr, f[0], f[1], f[2], f[0] * 0.1, Hex(0xffc0da, 0.8), Hex(0xe07aa8, 0.9), 0.8);
}

void Plate(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRectPath(cr, x, y, w, h, 8);
    SetColour(cr, Hex(0x0c0818, 0.55));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xe8b8d4, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Works from the back forwards: ground, decoration, dark wells, then the border. The field is cut
// out at the very end, so earlier steps may spill into it freely.
void Frame(PictureWriter& out) {
    Canvas c(800, 600);
    cairo_t* cr = c.Cr();
    NightGround(cr, 600);
    PanelBlossoms(cr);
    MoonAndBranch(cr);
    // Wells for the gauge, the counters and the lives on the left.
    cairo_arc(cr, 94, 110, 62, 0, kTau);
    SetColour(cr, Hex(0x0a0614, 0.6));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xe8b8d4, 0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, 94, 110, 66, 0, kTau);
    SetColour(cr, Hex(0xd8a848, 0.35));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Both plates run from x 8 to 182, clear of the border line at 186, with 10 pixels between
    // them.
    Plate(cr, 8, 182, 174, 312);
    Plate(cr, 8, 504, 174, 40);
    // A strip under the top line of scores.
    cairo_rectangle(cr, 0, 0, 800, 19);
    SetColour(cr, Hex(0x0a0614, 0.55));
    cairo_fill(cr);
    // The field's border: a golden line with a pink glow, blossoms at the corners.
    auto border = [](cairo_t* p) {
        // The border lies outside the field: 4 pixels on the left, right and bottom, 3 at the top.
        // That gives a rectangle from (186, 17) to (614, 584), whose corners are repeated in
        // `corners` below.
        cairo_rectangle(p, kFieldLeft - 4, kFieldTop - 3, kFieldRight - kFieldLeft + 8, kFieldBottom - kFieldTop + 7);
    };
    GlowStroke(cr, border, Hex(0xff8ac0, 0.8), 10, 5);
    border(cr);
    SetColour(cr, Hex(0xe8c474));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    const double corners[4][2] = {{kFieldLeft - 4, kFieldTop - 3},
                                  {kFieldRight + 4, kFieldTop - 3},
                                  {kFieldLeft - 4, kFieldBottom + 4},
                                  {kFieldRight + 4, kFieldBottom + 4}};
    for (const auto& k : corners) PaintBlossom(cr, k[0], k[1], 9, 0.2, Hex(0xffc4dc), Hex(0xc86a98), 0.8);
    UseMincho(cr, 13);
    // The text is centred at x 705, halfway between the field's right edge and the canvas edge.
    auto name = [](cairo_t* p) { TextPath(p, "ZeltavoMirabreth", 705, 592, Align::Centre); };
    PaintText(cr, name, {Hex(0xf8e4f0, 0.8), Hex(0, 0), 0, Hex(0xff8ac0, 0.5), 5});
    // The play field itself stays clear.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, kFieldLeft, kFieldTop, kFieldRight - kFieldLeft, kFieldBottom - kFieldTop);
    cairo_fill(cr);
    out.Write(c, "img/System/ScoreFlame/flame.png");
}

// One twelfth of the gauge ring; the HUD turns it about (16, 32) and tints it.
void GaugeSegment(PictureWriter& out) {
    Canvas c(32, 96);
    cairo_t* cr = c.Cr();
    // The segment spans 27 of the 30 degrees in a twelfth, leaving a gap of 3 degrees between
    // neighbours. A quarter turn points down because y grows downwards.
    const double half = 13.5 * kTau / 360, down = kTau / 4;
    cairo_arc(cr, 16, 32, 62, down - half, down + half);
    // The inner arc runs backwards, so cairo joins the ends with short straight sides and the path
    // closes into a slice of the ring. A forward arc would go the long way round. The slice fits
    // the canvas: it ends at y 94 of 96 and is about 29 pixels wide at most.
    cairo_arc_negative(cr, 16, 32, 35, down + half, down - half);
    cairo_close_path(cr);
    // The gradient uses the two arc radii, so its stops run across the band. It stays near grey so
    // that the tint decides the colour.
    SetRadial(cr, 16, 32, 35, 16, 32, 62, {{0, Hex(0xb8b8c0)}, {0.7, Hex(0xffffff)}, {1, Hex(0xe0e0e8)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x606068));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    out.Write(c, "img/System/ScoreFlame/LifeGauge.png");
}

void GaugeHexagon(PictureWriter& out) {
    Canvas c(56, 56);
    cairo_t* cr = c.Cr();
    PolygonPath(cr, 28, 28, 25, 6, kTau / 12);
    // The light circle lies up and left of the centre, which gives the plate a raised look.
    SetRadial(cr, 24, 22, 2, 28, 28, 26, {{0, Hex(0x3a2a58)}, {1, Hex(0x120a20)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xe8c474));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A second hexagon with the same turn, 4 pixels smaller, makes a fine line inside the golden
    // edge.
    PolygonPath(cr, 28, 28, 21, 6, kTau / 12);
    SetColour(cr, Hex(0xff9ac8, 0.6));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    out.Write(c, "img/System/ScoreFlame/Hexagon.png");
}

void LifeIcons(PictureWriter& out) {
    const Grid grid{2, 1, 32, 32};
    Canvas sheet(grid.Width(), grid.Height());
    // The cell number is used directly as the attribute for LookOf, so the order of the cells
    // follows the attribute values.
    ForEachCell(sheet, grid, 2, [](cairo_t* cr, int attribute) {
        auto shape = [](cairo_t* p) { ButterflyPath(p, 16, 16, 28, -kTau / 4); };
        PaintGlowing(cr, shape, LookOf(attribute), {16, 16, 14, 2, 1.2, 0.6});
    });
    out.Write(sheet, "img/System/ScoreFlame/LifeIcon.png");
}

// Absorbed, blossoms, destroyed, releases, spring rate.
void CounterIcons(PictureWriter& out) {
    const Grid grid{5, 1, 32, 32};
    Canvas sheet(grid.Width(), grid.Height());
    ForEachCell(sheet, grid, 5, [](cairo_t* cr, int i) {
        const AttributeLook& cool = LookOf(kWhite);
        // The cell number selects the icon, so the cases must keep the order listed above the
        // function. Each case sets its own colours and line widths, as cells drawn earlier may
        // have left others behind.
        switch (i) {
            case 0: {
                auto ring = [](cairo_t* p) { cairo_arc(p, 16, 16, 11, 0, kTau); };
                GlowStroke(cr, ring, cool.glow, 5, 4);
                ring(cr);
                SetColour(cr, Hex(0xdff4ff));
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                SoftDot(cr, 16, 16, 7, Hex(0xffffff));
                break;
            }
            case 1:
                PaintBlossom(cr, 16, 16, 13, -kTau / 4, Hex(0xffb6d4), Hex(0xd85a92), 1);
                break;
            case 2:
                StarPath(cr, 16, 16, 14, 5, 8, 0.2);
                SetColour(cr, Hex(0xffc870));
                cairo_fill_preserve(cr);
                SetColour(cr, Hex(0xe05a3a));
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                SoftDot(cr, 16, 16, 6, Hex(0xffffff));
                break;
            case 3: {
                // The shape is that of the black life icon, slightly smaller and with a fainter
                // last value.
                auto wings = [](cairo_t* p) { ButterflyPath(p, 16, 16, 26, -kTau / 4); };
                PaintGlowing(cr, wings, LookOf(kBlack), {16, 16, 13, 2, 1, 0.5});
                break;
            }
            // With five cells this branch is reached only for cell 4.
            default:
                // A bud opening on its stem.
                cairo_move_to(cr, 16, 30);
                cairo_curve_to(cr, 15, 24, 17, 20, 16, 16);
                SetColour(cr, Hex(0x6ac06a));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                cairo_save(cr);
                cairo_translate(cr, 16, 24);
                cairo_rotate(cr, -0.7);
                PetalPath(cr, 8, 5);
                // cairo fixes path points as they are added, so the leaf stays tilted although the
                // rotation is undone before the fill.
                cairo_restore(cr);
                SetColour(cr, Hex(0x7ad07a));
                cairo_fill(cr);
                // Centred 5 pixels above the stem's end and painted after it, so the flower covers
                // the tip.
                BlossomPath(cr, 16, 11, 9, -kTau / 4);
                SetColour(cr, Hex(0xffd0e2));
                cairo_fill_preserve(cr);
                SetColour(cr, Hex(0xe06a9c));
                cairo_set_line_width(cr, 0.9);
                cairo_stroke(cr);
                break;
        }
    });
    out.Write(sheet, "img/System/ScoreFlame/ScoreIcon.png");
}

// The line between counters: fades out at both ends, a diamond at its middle.
void Separator(PictureWriter& out) {
    Canvas c(160, 8);
    cairo_t* cr = c.Cr();
    // The ends use the gold with zero alpha, so the line fades without turning grey.
    SetLinear(cr, 0, 0, 160, 0, {{0, Hex(0xe8c474, 0)}, {0.5, Hex(0xffd8ea)}, {1, Hex(0xe8c474, 0)}});
    // The line is 1.5 high from y 3.25, which centres it on y 4, the middle of the canvas.
    cairo_rectangle(cr, 0, 3.25, 160, 1.5);
    cairo_fill(cr);
    // The diamond is filled with the same gradient. It sits at x 80, where the gradient is at its
    // opaque midpoint, so it comes out solid.
    PolygonPath(cr, 80, 4, 3.6, 4, 0);
    cairo_fill(cr);
    out.Write(c, "img/System/ScoreFlame/KaihouGauge1.png");
}

}  // namespace

void DrawHudPictures(PictureWriter& out) {
    Frame(out);
    GaugeSegment(out);
    GaugeHexagon(out);
    LifeIcons(out);
    CounterIcons(out);
    Separator(out);
}

}  // namespace assets::pictures
