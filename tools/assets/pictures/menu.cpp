// Boot splash, the corner logos of the title, the main menu's icons and the
// petals the rotating menu background is built from.
#include <cmath>
#include <string>

#include "pictures/badges.h"
#include "pictures/emblem.h"
#include "pictures/families.h"
#include "pictures/motifs.h"
#include "split_mix.h"
#include "pictures/text.h"

namespace assets::pictures {
namespace {

const TextLook kInk{Hex(0x3a2040), Hex(0xffffff, 0.9), 1.2, Hex(0xffffff, 0.9), 6};

void Splash(PictureWriter& out, Language language) {
    Canvas c(800, 600);
    cairo_t* cr = c.Cr();
    SetRadial(cr, 400, 270, 40, 400, 300, 520, {{0, Hex(0xfffafc)}, {1, Hex(0xf4dce8)}});
    cairo_paint(cr);
    SplitMix64 rng(33);
    for (int i = 0; i < 40; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Between(0, 800), rng.Between(0, 600));
        cairo_rotate(cr, rng.Between(0, kTau));
        PetalPath(cr, rng.Between(10, 20), rng.Between(7, 12));
        SetColour(cr, Hex(0xf0a0c4, rng.Between(0.15, 0.4)));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    PaintEmblem(cr, 400, 250, 1.1);
    UseMincho(cr, 40);
    PaintText(
        cr, [](cairo_t* p) { TextPath(p, "QKRN WORKS", 400, 420, Align::Centre); }, kInk);
    UseMincho(cr, 18);
    PaintText(
        cr, [](cairo_t* p) { TextPath(p, "presents  ZeltavoMirabreth", 400, 455, Align::Centre); }, kInk);
    UseMincho(cr, 14);
    const std::string subtitle =
        language == Language::kJapanese ? "春を待つ夜の物語" : "A tale of a night awaiting spring";
    PaintText(
        cr, [&](cairo_t* p) { TextPath(p, subtitle, 400, 540, Align::Centre); }, kInk);
    out.Write(c, InLanguage(language, "img/System/Weakup.png"));
}

// A corner label: a line of ink on the white title ground.
void CornerLabel(PictureWriter& out, const std::string& file, int w, int h, const std::string& text, double size,
                 bool blossom) {
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    UseMincho(cr, size);
    const double baseline = h / 2.0 + size * 0.33;
    const double textX = blossom ? w / 2.0 + 8 : w / 2.0;
    PaintText(cr, [&](cairo_t* p) { TextPath(p, text, textX, baseline, Align::Centre); },
              {kInk.fill, kInk.outline, 0.8, Hex(0xffc0dc, 0.9), 4});
    if (blossom) {
        const double x = textX - TextWidth(cr, text) / 2 - 9;
        PaintBlossom(cr, x, h / 2.0, 7, 0.3, Hex(0xf490b8), Hex(0xd0609a), 0.6);
    }
    out.Write(c, file);
}

// The title in the corner: the name in two inks over a fading hairline.
void TitleLogo(PictureWriter& out) {
    Canvas c(132, 36);
    cairo_t* cr = c.Cr();
    UseMincho(cr, 16);
    const double first = TextWidth(cr, "Zeltavo"), whole = TextWidth(cr, "ZeltavoMirabreth");
    const double x = 66 - whole / 2;
    PaintText(cr, [x](cairo_t* p) { TextPath(p, "Zeltavo", x, 20); },
              {Hex(0xb83a78), kInk.outline, 0.8, Hex(0xffc0dc, 0.9), 4});
    PaintText(cr, [x, first](cairo_t* p) { TextPath(p, "Mirabreth", x + first, 20); },
              {kInk.fill, kInk.outline, 0.8, Hex(0xffc0dc, 0.9), 4});
    SetLinear(cr, 4, 0, 128, 0, {{0, Hex(0xe07aa8, 0)}, {0.5, Hex(0xe07aa8)}, {1, Hex(0xe07aa8, 0)}});
    cairo_rectangle(cr, 4, 26, 124, 1.2);
    cairo_fill(cr);
    PaintBlossom(cr, 66, 26.6, 4.5, 0.3, Hex(0xffb8d4), Hex(0xd0609a), 0.6);
    out.Write(c, "img/System/TitleStr.png");
}

const Rgba kGold = Hex(0xe8c474);

void MenuIcon(cairo_t* cr, int cell) {
    static const unsigned colours[11] = {0x5ab0e0, 0xe0a040, 0xa060d0, 0x60b890, 0xf07aa8, 0x8a8ad8,
                                         0xe8b040, 0xd05a7a, 0x6a70b8, 0x808088, 0x9a50c8};
    // A medallion each, with its own colour and sign.
    PaintBadge(
        cr, [](cairo_t* p) { cairo_arc(p, 32, 32, 26, 0, kTau); },
        [](cairo_t* p) { cairo_arc(p, 32, 32, 22.5, 0, kTau); }, Hex(colours[cell]), kGold);
    switch (cell) {
        case 0:  // practice: a target struck by a needle
            PaintSign(
                cr,
                [](cairo_t* p) {
                    cairo_arc(p, 32, 32, 14, 0, kTau);
                    cairo_new_sub_path(p);
                    cairo_arc(p, 32, 32, 8, 0, kTau);
                    cairo_new_sub_path(p);
                    cairo_arc(p, 32, 32, 3, 0, kTau);
                },
                1.0);
            PaintSign(cr, [](cairo_t* p) {
                cairo_move_to(p, 32, 32);
                cairo_line_to(p, 47, 17);
                cairo_line_to(p, 45, 21);
                cairo_line_to(p, 43, 19);
                cairo_close_path(p);
            });
            break;
        case 1:  // a chapter beyond: a star over the moon
            PaintSign(cr, [](cairo_t* p) { CrescentPath(p, 30, 34, 15, 7, -2.4); });
            PaintSign(cr, [](cairo_t* p) { StarPath(p, 40, 24, 8, 3.5, 5, 0); });
            break;
        case 2:  // two butterflies meeting
            for (int side = 0; side < 2; ++side)
                PaintSign(
                    cr,
                    [side](cairo_t* p) {
                        ButterflyPath(p, side ? 40 : 24, 32, 20, side ? -kTau / 4 - 0.5 : -kTau / 4 + 0.5);
                    },
                    1.0);
            break;
        case 3:  // replays: a rolled scroll
            PaintSign(cr, [](cairo_t* p) {
                RoundedRectPath(p, 18, 22, 28, 20, 2);
                cairo_new_sub_path(p);
                cairo_arc(p, 18, 32, 4, 0, kTau);
                cairo_new_sub_path(p);
                cairo_arc(p, 46, 32, 4, 0, kTau);
            });
            SetColour(cr, Hex(0x3a2048, 0.8));
            cairo_set_line_width(cr, 1.2);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, 25, 27 + i * 5);
                cairo_line_to(cr, 39, 27 + i * 5);
            }
            cairo_stroke(cr);
            break;
        case 4:  // the main game: a full blossom
            PaintSign(cr, [](cairo_t* p) { BlossomPath(p, 32, 32, 17, -kTau / 4); });
            cairo_arc(cr, 32, 32, 3.5, 0, kTau);
            SetColour(cr, Hex(0xffd040));
            cairo_fill(cr);
            break;
        case 5:  // options: a gear of petals
            PaintSign(cr, [](cairo_t* p) {
                StarPath(p, 32, 32, 17, 12.5, 10, 0);
                cairo_new_sub_path(p);
                cairo_arc_negative(p, 32, 32, 5, 0, -kTau);
            });
            break;
        case 6:  // records: a cup
            PaintSign(cr, [](cairo_t* p) {
                cairo_move_to(p, 21, 18);
                cairo_line_to(p, 43, 18);
                cairo_curve_to(p, 43, 32, 38, 36, 34, 37);
                cairo_line_to(p, 34, 42);
                cairo_line_to(p, 40, 46);
                cairo_line_to(p, 24, 46);
                cairo_line_to(p, 30, 42);
                cairo_line_to(p, 30, 37);
                cairo_curve_to(p, 26, 36, 21, 32, 21, 18);
                cairo_close_path(p);
            });
            break;
        case 7:  // achievements: a medal on a ribbon
            PaintSign(
                cr,
                [](cairo_t* p) {
                    cairo_move_to(p, 24, 14);
                    cairo_line_to(p, 30, 14);
                    cairo_line_to(p, 34, 28);
                    cairo_line_to(p, 28, 28);
                    cairo_close_path(p);
                    cairo_move_to(p, 40, 14);
                    cairo_line_to(p, 34, 14);
                    cairo_line_to(p, 30, 28);
                    cairo_line_to(p, 36, 28);
                    cairo_close_path(p);
                },
                1.0);
            PaintSign(cr, [](cairo_t* p) { StarPath(p, 32, 37, 11, 5.5, 5, 0); });
            break;
        case 8:  // quit: the moon with one petal falling
            PaintSign(cr, [](cairo_t* p) { CrescentPath(p, 31, 30, 15, 7, 2.6); });
            PaintSign(
                cr,
                [](cairo_t* p) {
                    cairo_save(p);
                    cairo_translate(p, 40, 42);
                    cairo_rotate(p, 0.9);
                    PetalPath(p, 9, 6);
                    cairo_restore(p);
                },
                1.0);
            break;
        case 9: {  // locked
            UseMincho(cr, 30);
            PaintSign(
                cr, [](cairo_t* p) { TextPath(p, "？", 32, 43, Align::Centre); }, 1.0);
            break;
        }
        default:  // the hidden purple wing
            PaintSign(
                cr, [](cairo_t* p) { ButterflyPath(p, 32, 32, 32, -kTau / 4); }, 1.0);
            break;
    }
}

void MenuIcons(PictureWriter& out) {
    const Grid grid{11, 1, 64, 64};
    Canvas sheet(grid.Width(), grid.Height());
    ForEachCell(sheet, grid, 11, MenuIcon);
    out.Write(sheet, "img/System/Icon.png");
}

// Petals of the kaleidoscope; each is pinned (in the game) by a point left of
// its picture, so the base sits on the left and the tip points outward. They
// are laid on white with an inverting blend, so they stay half transparent:
// single petals turn soft grey and overlaps bloom in pink.
void BackPetal(PictureWriter& out, int index, int w, int h, double bulge) {
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    cairo_translate(cr, 1, h / 2.0);
    PetalPath(cr, w - 2, h * bulge);
    SetLinear(cr, 0, 0, w, 0, {{0, Hex(0xffe4f0, 0.1)}, {0.55, Hex(0xffc6de, 0.4)}, {1, Hex(0xff9ec8, 0.55)}});
    cairo_fill_preserve(cr);
    // A drawn edge and a centre vein give the petals some line work.
    SetColour(cr, Hex(0xf08ab8, 0.65));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.08, 0);
    cairo_curve_to(cr, w * 0.35, -h * 0.04, w * 0.6, -h * 0.04, w * 0.8, 0);
    SetColour(cr, Hex(0xf08ab8, 0.4));
    cairo_stroke(cr);
    out.Write(c, "img/System/BackObj" + std::to_string(index) + ".png");
}

// A row of small blossoms for the fine outer rings.
void BlossomChain(PictureWriter& out, int index, int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    for (int i = 0; i * h < w; ++i) {
        const double x = h / 2.0 + i * h;
        BlossomPath(cr, x, h / 2.0, h * 0.45 * (1 - 0.5 * i * h / w), i * 0.5);
        SetColour(cr, Hex(0xffb8d4, 0.55 - 0.3 * i * h / w));
        cairo_fill(cr);
    }
    out.Write(c, "img/System/BackObj" + std::to_string(index) + ".png");
}

}  // namespace

void DrawMenuPictures(PictureWriter& out) {
    for (Language language : kLanguages) Splash(out, language);
    TitleLogo(out);
    CornerLabel(out, "img/System/CircleStr.png", 132, 36, "QKRN WORKS", 15, true);
    CornerLabel(out, "img/System/verTrial.png", 92, 16, "ver Trial 1.00", 11, false);
    MenuIcons(out);
    BackPetal(out, 1, 90, 32, 0.95);
    BackPetal(out, 2, 200, 16, 0.9);
    BackPetal(out, 3, 120, 64, 0.95);
    BlossomChain(out, 4, 96, 32);
    BlossomChain(out, 5, 128, 16);
}

}  // namespace assets::pictures
