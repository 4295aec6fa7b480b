// Enemy bullets. Left (or upper) cells are the white attribute, right (or
// lower) the black one; sprites that turn with their flight point along +x.
#include <cmath>

#include "pictures/families.h"
#include "pictures/motifs.h"
#include "pictures/sprite_look.h"

namespace assets::pictures {
namespace {

// A two-cell sheet, white then black, each cell drawn by `draw`.
void WritePair(PictureWriter& out, const std::string& file, int cell,
               const std::function<void(cairo_t*, const AttributeLook&, int)>& draw) {
    const Grid grid{2, 1, cell, cell};
    Canvas sheet(grid.Width(), grid.Height());
    // The cell number doubles as the attribute, 0 for white and 1 for black, and is also handed to
    // `draw`.
    ForEachCell(sheet, grid, 2, [&](cairo_t* cr, int i) { draw(cr, LookOf(i), i); });
    out.Write(sheet, file);
}

// Four animation frames per attribute, one attribute per row.
void WriteAnimated(PictureWriter& out, const std::string& file, int w, int h,
                   const std::function<void(cairo_t*, const AttributeLook&, int)>& draw) {
    const Grid grid{4, 2, w, h};
    Canvas sheet(grid.Width(), grid.Height());
    // Cell 6, for example, is attribute 1 and frame 2.
    ForEachCell(sheet, grid, 8, [&](cairo_t* cr, int i) { draw(cr, LookOf(i / 4), i % 4); });
    out.Write(sheet, file);
}

// `c` serves as both x and y, so the cell must be square and `c` half its side.
void Ball(cairo_t* cr, const AttributeLook& look, double c, double r) {
    PaintGlowing(cr, [&](cairo_t* p) { cairo_arc(p, c, c, r, 0, kTau); }, look, {c, c, r, r * 0.62, r * 0.2});
}

// Frames pulse the halo and slide the glint along the body.
void Oval(cairo_t* cr, const AttributeLook& look, int frame, double cx, double cy, double rx, double ry, bool pointed) {
    // Gives 1, 0.75, 0.5 and 0.75 over the four frames, so the last leads back into the first
    // without a jump.
    const double pulse = 0.75 + 0.25 * std::cos(frame * kTau / 4);
    auto shape = [&](cairo_t* p) {
        if (pointed) {
            // Two mirrored curves that meet in a point at the nose and again at the tail. The
            // control points lie beyond `ry` because a curve does not reach them: halfway along,
            // its height is 3/8 × (1.25 + 1.3), about 0.96 of `ry`.
            cairo_move_to(p, cx + rx, cy);
            cairo_curve_to(p, cx + rx * 0.5, cy - ry * 1.25, cx - rx * 0.55, cy - ry * 1.3, cx - rx, cy);
            cairo_curve_to(p, cx - rx * 0.55, cy + ry * 1.3, cx + rx * 0.5, cy + ry * 1.25, cx + rx, cy);
            cairo_close_path(p);
        } else {
            // A unit circle stretched to an ellipse. The scale is undone before anything is
            // painted, so a later outline keeps an even width; the path itself stays stretched.
            cairo_save(p);
            cairo_translate(p, cx, cy);
            cairo_scale(p, rx, ry);
            cairo_arc(p, 0, 0, 1, 0, kTau);
            cairo_restore(p);
        }
    };
    // The look is passed in as const, so the pulse works on a copy, and only the strength of the
    // glow differs between frames.
    AttributeLook pulsing = look;
    pulsing.glow = look.glow.WithAlpha(look.glow.a * pulse);
    // The sine moves the glint by 0, +0.3, 0 and -0.3 of `rx`, a quarter cycle apart from the
    // pulse. For an `rx` of 21 that is 6.3 units either way.
    PaintGlowing(cr, shape, pulsing, {cx + rx * 0.3 * std::sin(frame * kTau / 4), cy, rx, ry * 0.7, ry * 0.28, 0.8});
}

void YinYang(cairo_t* cr, const AttributeLook& look, double c, double r) {
    auto disc = [&](cairo_t* p) { cairo_arc(p, c, c, r, 0, kTau); };
    PaintGlowing(cr, disc, look, {c, c, r, r * 0.18, r * 0.12, 0});
    // The second half: an S through the centre, then the two eyes.
    const Rgba shade = look.coreEdge.Mix(look.rim, 0.55);
    cairo_save(cr);
    // Right half of the disc, from top to bottom. At 0.88 of the radius it leaves an even margin
    // of the lit disc around the pattern.
    cairo_arc(cr, c, c, r * 0.88, -kTau / 4, kTau / 4);
    // Back up from the bottom to the centre along the right, which cuts the lower lobe out of the
    // shaded half. Each arc starts where the last one ended, as 0.44 is half of 0.88, so cairo
    // adds no joining lines.
    cairo_arc_negative(cr, c, c + r * 0.44, r * 0.44, kTau / 4, -kTau / 4);
    // On from the centre to the top along the left, which adds the upper lobe to the shaded half.
    cairo_arc(cr, c, c - r * 0.44, r * 0.44, kTau / 4, kTau * 3 / 4);
    cairo_close_path(cr);
    SetColour(cr, shade);
    cairo_fill(cr);
    // The upper lobe is shaded, so its eye takes the light core colour; the lower eye is the
    // reverse.
    cairo_arc(cr, c, c - r * 0.44, r * 0.13, 0, kTau);
    SetColour(cr, look.coreCentre);
    cairo_fill(cr);
    cairo_arc(cr, c, c + r * 0.44, r * 0.13, 0, kTau);
    SetColour(cr, shade);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Star(cairo_t* cr, const AttributeLook& look, double c, double outer, double halo) {
    auto shape = [&](cairo_t* p) { StarPath(p, c, c, outer, outer * 0.46, 5, 0); };
    PaintGlowing(cr, shape, look, {c, c, outer, halo, outer * 0.14, 0.9});
}

// A crescent shock wave bulging forward.
void Wave(cairo_t* cr, const AttributeLook& look) {
    auto shape = [](cairo_t* p) { CrescentPath(p, 30, 32, 22, 9, 0); };
    // The light is centred at x 44 rather than at the crescent's own 30, since the band lies
    // toward the front.
    PaintGlowing(cr, shape, look, {44, 32, 24, 7, 2.2, 0.7});
}

// A paper talisman lying along the flight, with a brushed seal.
void Card(cairo_t* cr, const AttributeLook& look) {
    auto shape = [](cairo_t* p) { RoundedRectPath(p, 4, 9.5, 24, 13, 1.5); };
    PaintGlowing(cr, shape, look, {16, 16, 14, 3.2, 1.2, 0.5});
    SetColour(cr, look.accent);
    cairo_set_line_width(cr, 1.2);
    // Frame of the seal, 3 units in from the short ends of the paper and 2.5 from the long ones.
    cairo_rectangle(cr, 7, 12, 18, 8);
    cairo_stroke(cr);
    cairo_arc(cr, 16, 16, 2.4, 0, kTau);
    cairo_fill(cr);
}

void Knife(cairo_t* cr, const AttributeLook& look) {
    auto blade = [](cairo_t* p) {
        // The tip, at the +x end. The two edges are curved differently, so the blade is not
        // symmetrical about y 32.
        cairo_move_to(p, 58, 32);
        cairo_curve_to(p, 48, 27.5, 34, 26.5, 22, 27.5);
        cairo_line_to(p, 22, 36.5);
        cairo_curve_to(p, 36, 36, 50, 35, 58, 32);
        cairo_close_path(p);
    };
    PaintGlowing(cr, blade, look, {36, 31, 22, 4, 1.4, 0.8});
    // Guard and grip.
    auto hilt = [](cairo_t* p) {
        // The guard spans x 19 to 22.5 and overlaps the blade's end at 22 by half a unit; painted
        // after the blade, it covers the joint. The grip ends at 19, where the guard begins, and
        // both share one path so that they glow as one piece.
        RoundedRectPath(p, 19, 23, 3.5, 18, 1.5);
        RoundedRectPath(p, 7, 29.5, 12, 5, 2.5);
    };
    PaintGlowing(cr, hilt, look, {14, 32, 8, 2.5, 1.2, 0});
}

void Butterfly(cairo_t* cr, const AttributeLook& look) {
    auto shape = [](cairo_t* p) { ButterflyPath(p, 32, 32, 44, 0); };
    PaintGlowing(cr, shape, look, {32, 32, 22, 5, 1.6, 0.6});
    // Eye spots on the forewings.
    SetColour(cr, look.accent);
    // The wings spread along y because the flight is along x: the spots lie at y 21 and 43, and at
    // x 36, a little ahead of the centre.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 36, 32 + side * 11, 2.6, 0, kTau);
        cairo_fill(cr);
    }
}

// One beam piece: drawn stretched along x and overlapping its neighbours, so
// it fades at both ends and carries a bright core line across.
void LaserPiece(cairo_t* cr, const Rgba& core, const Rgba& glow) {
    // The profile of the beam, symmetrical about the middle. The core holds from 0.46 to 0.54,
    // about 5 of the 64 units, and the glow falls to nothing at both edges so that no cell border
    // shows.
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 0, 64);
    AddStop(across, 0.0, glow.WithAlpha(0));
    AddStop(across, 0.25, glow.WithAlpha(glow.a * 0.35));
    AddStop(across, 0.4, glow);
    AddStop(across, 0.46, core);
    AddStop(across, 0.54, core);
    AddStop(across, 0.6, glow);
    AddStop(across, 0.75, glow.WithAlpha(glow.a * 0.35));
    AddStop(across, 1.0, glow.WithAlpha(0));
    // Used as a mask, so only its alpha matters. It is full from x 19.2 to 44.8 and falls to 0 at
    // the ends, where neighbouring pieces overlap.
    cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, 64, 0);
    AddStop(along, 0.0, Rgba{0, 0, 0, 0});
    AddStop(along, 0.3, Rgba{0, 0, 0, 1});
    AddStop(along, 0.7, Rgba{0, 0, 0, 1});
    AddStop(along, 1.0, Rgba{0, 0, 0, 0});
    cairo_set_source(cr, across);
    // Multiplies the two gradients: halfway up the ramp, at x 9.6, the whole profile has half its
    // strength.
    cairo_mask(cr, along);
    // The mask is already painted and the context holds its own reference to the source, so both
    // patterns can be released here; without this every piece would leak them.
    cairo_pattern_destroy(across);
    cairo_pattern_destroy(along);
}

void Lasers(PictureWriter& out) {
    const Grid grid{3, 1, 64, 64};
    Canvas sheet(grid.Width(), grid.Height());
    // Cells 0 and 1 are added to the screen; cell 2 is subtracted, so its pale
    // green leaves a deep violet trace.
    const Rgba cores[3] = {Hex(0xffffff), Hex(0xffd6f0), Hex(0xf8ffe8)};
    const Rgba glows[3] = {Hex(0x4aa8ff, 0.9), Hex(0xc02aa0, 0.95), Hex(0x9cf0a0, 0.9)};
    ForEachCell(sheet, grid, 3, [&](cairo_t* cr, int i) { LaserPiece(cr, cores[i], glows[i]); });
    out.Write(sheet, "img/Shot/Laser.png");
}

// The blossom bullet and pickup: always pink, it belongs to neither attribute.
void SakuraBullet(PictureWriter& out) {
    Canvas c(40, 40);
    // A look built by hand instead of one from LookOf, so the blossom goes through the same
    // PaintGlowing as the other bullets.
    const AttributeLook pink{Hex(0xff8ac0, 0.9), Hex(0xe25a96),      Hex(0xfff4f8),
                             Hex(0xffb6d4),      Hex(0xffffff, 0.9), Hex(0xd04080)};
    auto shape = [](cairo_t* p) { BlossomPath(p, 20, 20, 15, -kTau / 4); };
    PaintGlowing(c.Cr(), shape, pink, {20, 20, 15, 3, 1.2, 0.6});
    SetColour(c.Cr(), pink.accent);
    for (int i = 0; i < 5; ++i) {
        // Five dots 72 degrees apart, the first straight up at (20, 15). They start at the angle
        // given to BlossomPath, so the two must be turned together.
        const double a = -kTau / 4 + i * kTau / 5;
        cairo_arc(c.Cr(), 20 + 5 * std::cos(a), 20 + 5 * std::sin(a), 1.1, 0, kTau);
        cairo_fill(c.Cr());
    }
    SetColour(c.Cr(), Hex(0xffe070));
    // Its radius of 2.4 ends short of the dots, whose inner edges lie 3.9 from the centre.
    cairo_arc(c.Cr(), 20, 20, 2.4, 0, kTau);
    cairo_fill(c.Cr());
    out.Write(c, "img/Shot/Sakura.png");
}

}  // namespace

// The numbers given to each shape are in cell units, so its centre has to be half the cell size
// named beside it: 16 for 32, 32 for 64, and (32, 16) for the 64 by 32 frames. Changing a cell
// size means changing these too.
void DrawBulletPictures(PictureWriter& out) {
    WritePair(out, "img/Shot/Bullet_S.png", 32, [](cairo_t* cr, const AttributeLook& l, int) { Ball(cr, l, 16, 9); });
    WritePair(out, "img/Shot/Bullet_M.png", 64, [](cairo_t* cr, const AttributeLook& l, int) { Ball(cr, l, 32, 19); });
    WriteAnimated(out, "img/Shot/Daen.png", 64, 32,
                  [](cairo_t* cr, const AttributeLook& l, int f) { Oval(cr, l, f, 32, 16, 21, 9, false); });
    WriteAnimated(out, "img/Shot/Kome.png", 32, 32,
                  [](cairo_t* cr, const AttributeLook& l, int f) { Oval(cr, l, f, 16, 16, 11, 5.5, true); });
    WritePair(out, "img/Shot/Onmyou.png", 32, [](cairo_t* cr, const AttributeLook& l, int) { YinYang(cr, l, 16, 13); });
    WritePair(out, "img/Shot/Onmyou_M.png", 64,
              [](cairo_t* cr, const AttributeLook& l, int) { YinYang(cr, l, 32, 28); });
    WritePair(out, "img/Shot/Hoshi_S.png", 32,
              [](cairo_t* cr, const AttributeLook& l, int) { Star(cr, l, 16, 11.5, 3.5); });
    WritePair(out, "img/Shot/Hoshi_M.png", 32,
              [](cairo_t* cr, const AttributeLook& l, int) { Star(cr, l, 16, 14, 1.8); });
    WritePair(out, "img/Shot/Wave.png", 64, [](cairo_t* cr, const AttributeLook& l, int) { Wave(cr, l); });
    WritePair(out, "img/Shot/Huda.png", 32, [](cairo_t* cr, const AttributeLook& l, int) { Card(cr, l); });
    WritePair(out, "img/Shot/knife.png", 64, [](cairo_t* cr, const AttributeLook& l, int) { Knife(cr, l); });
    WritePair(out, "img/Shot/Tyou.png", 64, [](cairo_t* cr, const AttributeLook& l, int) { Butterfly(cr, l); });
    Lasers(out);
    SakuraBullet(out);
}

}  // namespace assets::pictures
