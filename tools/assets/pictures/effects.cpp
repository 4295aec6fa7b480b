// Effect sprites: the release ripple, the seven colour balls of the bloom,
// the tinted petal and ring, the lock-on marker, the chain counter and the
// placeholder picture. Tinted ones are drawn white so the game can colour them.
#include <cmath>
#include <string>

#include "pictures/families.h"
#include "pictures/motifs.h"
#include "pictures/text.h"

namespace assets::pictures {
namespace {

// The gradient spans the canvas from the centre to radius 63 and its last stop has zero alpha, so
// painting the whole square leaves no visible edge. The brightest stop, 0.9, lies at about 57
// pixels.
void Ripple(PictureWriter& out) {
    Canvas c(128, 128);
    SetRadial(c.Cr(), 64, 64, 0, 64, 64, 63,
              {{0.0, Hex(0xffffff, 0.0)},
               {0.55, Hex(0xc8d8ff, 0.08)},
               {0.8, Hex(0xe4d6ff, 0.45)},
               {0.9, Hex(0xffffff, 0.95)},
               {0.95, Hex(0xf0c8f0, 0.45)},
               {1.0, Hex(0xffffff, 0.0)}});
    cairo_paint(c.Cr());
    out.Write(c, "img/Effect/Ripple.png");
}

// Spring's seven colours, added to the screen as they fall into the boss.
void ColourBalls(PictureWriter& out) {
    const Grid grid{7, 1, 64, 64};
    Canvas sheet(grid.Width(), grid.Height());
    const unsigned colours[7] = {0xff5a7a, 0xffa04a, 0xffe060, 0x7ae07a, 0x5ad8e8, 0x5a8aff, 0xc070ff};
    // Coordinates are local to a cell, so one centre, (32, 32), serves all seven. Radius 31 in a
    // 64 pixel cell keeps each ball off its neighbours.
    ForEachCell(sheet, grid, 7, [&](cairo_t* cr, int i) {
        SoftDot(cr, 32, 32, 31, Hex(colours[i], 0.85));
        // A small core mixed with white goes over the coloured dot, so the middle looks hot while
        // the rim keeps the hue.
        SoftDot(cr, 32, 32, 12, Hex(colours[i]).Mix(Hex(0xffffff), 0.7));
    });
    out.Write(sheet, "img/Effect/ColorBall.png");
}

void PalePetal(PictureWriter& out) {
    Canvas c(32, 32);
    cairo_t* cr = c.Cr();
    // Moves the origin to the petal's base, so the path and the gradient below share an x axis
    // along its length of 25.
    cairo_translate(cr, 4, 16);
    PetalPath(cr, 25, 17);
    SetLinear(cr, 0, 0, 25, 0, {{0, Hex(0xffffff, 0.55)}, {0.6, Hex(0xffffff, 0.95)}, {1, Hex(0xf4eef4, 0.9)}});
    cairo_fill(cr);
    // The fill has used up the petal's path, so this vein is a new one. It stops at 19, short of
    // the tip at 25.
    cairo_move_to(cr, 2, 0);
    cairo_curve_to(cr, 8, -1, 14, -1, 19, 0);
    SetColour(cr, Hex(0xd8d0dc, 0.8));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    out.Write(c, "img/Effect/SAKURA.png");
}

void Ring(PictureWriter& out) {
    Canvas c(128, 128);
    // The circle is a lambda because it is needed twice: once for the glow and once for the sharp
    // line on top.
    auto ring = [](cairo_t* p) { cairo_arc(p, 64, 64, 52, 0, kTau); };
    GlowStroke(c.Cr(), ring, Hex(0xffffff), 18, 6);
    ring(c.Cr());
    SetColour(c.Cr(), Hex(0xffffff));
    cairo_set_line_width(c.Cr(), 3);
    cairo_stroke(c.Cr());
    // Five blossoms sit on the ring's own radius, 72 degrees apart, the first at (116, 64). With
    // radius 7 they reach 59 from the centre, inside the canvas half of 64.
    for (int i = 0; i < 5; ++i) {
        BlossomPath(c.Cr(), 64 + 52 * std::cos(i * kTau / 5), 64 + 52 * std::sin(i * kTau / 5), 7, i * 0.7);
        SetColour(c.Cr(), Hex(0xffffff, 0.9));
        cairo_fill(c.Cr());
    }
    out.Write(c, "img/Effect/Ring1.png");
}

// A turning reticle: broken ring, four pointers and a centre diamond.
void Target(PictureWriter& out) {
    Canvas c(64, 64);
    cairo_t* cr = c.Cr();
    auto marks = [](cairo_t* p) {
        for (int i = 0; i < 4; ++i) {
            // Each quarter turn holds one pointer at angle a and one arc trimmed by 0.25 radians
            // at both ends. That leaves about 1.07 radians of arc and a gap around each pointer.
            const double a = i * kTau / 4;
            // Without a new sub-path, cairo_arc would join the previous pointer's end to this arc
            // with a straight line.
            cairo_new_sub_path(p);
            cairo_arc(p, 32, 32, 24, a + 0.25, a + kTau / 4 - 0.25);
            // The pointer runs inwards from radius 30 to 18, crossing the ring's radius of 24 in
            // the gap.
            cairo_move_to(p, 32 + 30 * std::cos(a), 32 + 30 * std::sin(a));
            cairo_line_to(p, 32 + 18 * std::cos(a), 32 + 18 * std::sin(a));
        }
    };
    GlowStroke(cr, marks, Hex(0xffffff, 0.8), 7, 4);
    marks(cr);
    SetColour(cr, Hex(0xffffff));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The source is still the opaque white of the stroke above, so the diamond needs no colour of
    // its own.
    PolygonPath(cr, 32, 32, 4, 4, 0);
    cairo_fill(cr);
    out.Write(c, "img/Effect/Target.png");
}

// Chain counter: "1 CHAIN" to "11 CHAIN", then the full chain.
void ChainNumbers(PictureWriter& out) {
    const Grid grid{1, 12, 128, 64};
    Canvas sheet(grid.Width(), grid.Height());
    ForEachCell(sheet, grid, 12, [](cairo_t* cr, int i) {
        const std::string number = i < 11 ? std::to_string(i + 1) : "MAX";
        // The font is set on the context before the path lambda runs. The word takes a smaller
        // size than the numbers to suit the 128 pixel cell.
        UseMincho(cr, i < 11 ? 34 : 28);
        auto big = [&](cairo_t* p) { TextPath(p, number, 64, 36, Align::Centre); };
        const TextLook look = GlowingLetters(34, Hex(0xff6ab0, 0.9));
        PaintText(cr, big, look);
        // The font changes only after the number has been painted, because its path is built
        // inside PaintText.
        UseMincho(cr, 14);
        auto word = [](cairo_t* p) { TextPath(p, "C H A I N", 64, 56, Align::Centre); };
        PaintText(cr, word, LightLetters(14));
    });
    out.Write(sheet, "img/Effect/ChainStr.png");
}

}  // namespace

void DrawEffectPictures(PictureWriter& out) {
    Ripple(out);
    ColourBalls(out);
    PalePetal(out);
    Ring(out);
    Target(out);
    ChainNumbers(out);
    // Nothing is drawn on this canvas before it is written.
    out.Write(Canvas(16, 16), "img/dummy.png");
}

}  // namespace assets::pictures
