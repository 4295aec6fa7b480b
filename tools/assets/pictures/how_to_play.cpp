// The pictures of the How to play page, one cell per rule: the two colours
// of bullet at the barrier, the release gauge, and the spring rate opening
// the Bloom card. Only figures appear on them, so one sheet serves both
// languages.
#include <cmath>
#include <string>

#include "pictures/families.h"
#include "pictures/motifs.h"
#include "pictures/sprite_look.h"
#include "pictures/text.h"

namespace assets::pictures {
namespace {

constexpr Grid kCells{1, 3, 150, 96};

void DarkPlate(cairo_t* cr) {
    RoundedRectPath(cr, 2, 2, kCells.cellWidth - 4, kCells.cellHeight - 4, 9);
    SetColour(cr, Hex(0x0c0818, 0.7));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xe8b8d4, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Bullet(cairo_t* cr, int attribute, double x, double y, double r) {
    PaintGlowing(cr, [&](cairo_t* p) { cairo_arc(p, x, y, r, 0, kTau); }, LookOf(attribute),
                 {x, y, r, r * 0.6, r * 0.22});
}

// The spirit in its white barrier: white bullets stream in and dissolve, a
// black one outside is crossed out.
void Colours(cairo_t* cr) {
    const double cx = 54, cy = 48, ring = 30;
    const Rgba light = LookOf(kWhite).glow;
    GlowStroke(cr, [&](cairo_t* p) { cairo_arc(p, cx, cy, ring, 0, kTau); }, light, 8, 5);
    cairo_arc(cr, cx, cy, ring, 0, kTau);
    SetColour(cr, Hex(0xe8f6ff));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    PaintGlowing(cr, [&](cairo_t* p) { ButterflyPath(p, cx, cy, 22, -kTau / 4); }, LookOf(kWhite),
                 {cx, cy, 11, 1.5, 1, 0.6});
    // Absorbed: fading the deeper they sink.
    const double absorbed[3][3] = {{cx - 22, cy - 14, 0.35}, {cx - 4, cy - 24, 0.6}, {cx + 18, cy - 38, 1}};
    for (const auto& b : absorbed) {
        cairo_push_group(cr);
        Bullet(cr, kWhite, b[0], b[1], 6);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, b[2]);
    }
    SoftDot(cr, cx - 22, cy - 14, 10, Hex(0xffffff, 0.5));
    Bullet(cr, kBlack, 118, 30, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.5);
    SetColour(cr, Hex(0xff4a5a));
    cairo_move_to(cr, 108, 56);
    cairo_line_to(cr, 128, 76);
    cairo_move_to(cr, 128, 56);
    cairo_line_to(cr, 108, 76);
    cairo_stroke(cr);
}

// The ring of twelve with seven lit, and three homing butterflies let go.
void Gauge(cairo_t* cr) {
    const double cx = 52, cy = 48, inner = 22, outer = 40, half = 13.5 * kTau / 360;
    for (int i = 0; i < 12; ++i) {
        const double a = -kTau / 4 + i * kTau / 12;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, outer, a - half, a + half);
        cairo_arc_negative(cr, cx, cy, inner, a + half, a - half);
        cairo_close_path(cr);
        SetColour(cr, i < 7 ? Hex(0x00b4b4) : Hex(0x646464));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x303038));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    PolygonPath(cr, cx, cy, 16, 6, kTau / 12);
    SetColour(cr, Hex(0x1a1030));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xe8c474));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    UseMincho(cr, 16);
    CheckRoom(cr, "7", 24, "HowToPlay.png");
    PaintText(cr, [&](cairo_t* p) { TextPath(p, "7", cx, cy + 6, Align::Centre); }, LightLetters(16));
    const double shots[3][3] = {{108, 24, -0.5}, {124, 50, 0}, {108, 76, 0.5}};
    for (const auto& s : shots)
        PaintGlowing(cr, [&](cairo_t* p) { ButterflyPath(p, s[0], s[1], 18, s[2]); }, LookOf(kBlack),
                     {s[0], s[1], 9, 2, 1, 0.5});
}

// A bud, the rate filling to 100, and the full blossom at its end.
void SpringRate(cairo_t* cr) {
    const double left = 22, right = 116, y = 70;
    RoundedRectPath(cr, left, y - 4, right - left, 8, 4);
    SetLinear(cr, left, 0, right, 0, {{0, Hex(0x7ad07a)}, {1, Hex(0xff9cc8)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xffffff, 0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, left, y - 12);
    cairo_rotate(cr, -kTau / 4);
    PetalPath(cr, 16, 11);
    cairo_restore(cr);
    SetColour(cr, Hex(0xffb6d4));
    cairo_fill(cr);
    SoftDot(cr, 122, 36, 26, Hex(0xffe0ee, 0.5));
    PaintBlossom(cr, 122, 36, 20, -kTau / 4, Hex(0xffc0da), Hex(0xd85a92), 1.2);
    UseMincho(cr, 17);
    const std::string full = "100%";
    CheckRoom(cr, full, 70, "HowToPlay.png");
    PaintText(cr, [&](cairo_t* p) { TextPath(p, full, 60, 40, Align::Centre); }, LightLetters(17));
}

}  // namespace

void DrawHowToPlayPictures(PictureWriter& out) {
    Canvas sheet(kCells.Width(), kCells.Height());
    ForEachCell(sheet, kCells, 3, [](cairo_t* cr, int cell) {
        DarkPlate(cr);
        if (cell == 0) Colours(cr);
        if (cell == 1) Gauge(cr);
        if (cell == 2) SpringRate(cr);
    });
    out.Write(sheet, "img/System/HowToPlay.png");
}

}  // namespace assets::pictures
