// Pictures of the chapter's stage events: the opening strips, the bloom
// seals, the warning emblem and the chapter title line with its characters.
#include <cmath>
#include <string>
#include <vector>

#include "pictures/families.h"
#include "pictures/motifs.h"
#include "pictures/text.h"

namespace assets::pictures {
namespace {

// The opening monologue, one column each; the second and third are partly
// below the field, so they are short. In English, one line each across the
// field.
void OpeningStrips(PictureWriter& out) {
    const std::vector<std::string> lines = {"春は、まだ夜の向こうで眠っている。", "桜は咲き方を忘れた。",
                                            "だから私は、夜を渡りにゆく。"};
    const std::vector<std::string> english = {"Spring still sleeps beyond the night.",
                                              "The sakura have forgotten how to bloom.", "So I set out to cross the dark."};
    const TextLook look = GlowingLetters(22, Hex(0xff7ab4, 0.7), 8);
    const Grid grid{3, 1, 32, 512};
    Canvas sheet(grid.Width(), grid.Height());
    ForEachCell(sheet, grid, 3, [&](cairo_t* cr, int i) {
        UseMincho(cr, 22);
        PaintText(
            cr, [&](cairo_t* p) { VerticalTextPath(p, lines[i], 16, 8, 22, 26); }, look);
    });
    out.Write(sheet, "img/System/ware.png");

    const Grid across{1, 3, 512, 32};
    Canvas lined(across.Width(), across.Height());
    ForEachCell(lined, across, 3, [&](cairo_t* cr, int i) {
        UseMincho(cr, 19);
        CheckRoom(cr, english[i], 400, "ware.png");
        PaintText(
            cr, [&](cairo_t* p) { TextPath(p, english[i], 256, 23, Align::Centre); }, look);
    });
    out.Write(lined, InLanguage(Language::kEnglish, "img/System/ware.png"));
}

// Six seals spelling the bloom declaration. They are drawn without blending,
// so every pixel is opaque.
void BloomSeals(PictureWriter& out, Language language) {
    const Grid grid{1, 6, 64, 64};
    const std::vector<std::string> chars =
        SplitCharacters(language == Language::kJapanese ? "弾幕開花宣言" : "BLOOM!");
    Canvas sheet(grid.Width(), grid.Height());
    ForEachCell(sheet, grid, 6, [&](cairo_t* cr, int i) {
        SetRadial(cr, 26, 22, 4, 32, 32, 46, {{0, Hex(0xff9cc8)}, {1, Hex(0x8a1450)}});
        cairo_paint(cr);
        BlossomPath(cr, 32, 32, 30, -kTau / 4 + i * 0.4);
        SetColour(cr, Hex(0xffffff, 0.12));
        cairo_fill(cr);
        cairo_rectangle(cr, 3, 3, 58, 58);
        SetColour(cr, Hex(0xf2cf7a));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        UseMincho(cr, 42);
        PaintText(cr, [&](cairo_t* q) { TextPath(q, chars[i], 32, 47, Align::Centre); },
                  {Hex(0xffffff), Hex(0x4a0828), 1.4, Hex(0x4a0828, 0.8), 6});
    });
    out.Write(sheet, InLanguage(language, "img/System/kaika.png"));
}

// The boss warning: added to the field and tinted by the game, so it is
// drawn in whites and greys on transparency.
void WarningEmblem(PictureWriter& out, Language language) {
    Canvas c(400, 400);
    cairo_t* cr = c.Cr();
    const double m = 200;
    const Rgba light = Hex(0xffffff);
    auto rings = [m](cairo_t* p) {
        for (double r : {190.0, 182.0, 140.0, 134.0, 70.0}) {
            cairo_new_sub_path(p);
            cairo_arc(p, m, m, r, 0, kTau);
        }
        StarPath(p, m, m, 134, 134 * std::cos(kTau / 6), 6, 0);
    };
    GlowStroke(cr, rings, light.WithAlpha(0.7), 10, 5);
    rings(cr);
    SetColour(cr, light);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Words running round the band between the outer rings.
    UseMincho(cr, 20);
    const std::vector<std::string> band =
        SplitCharacters(language == Language::kJapanese ? "WARNING ◆ 少女接近 ◆ WARNING ◆ 少女接近 ◆ WARNING ◆ 少女接近 ◆ "
                                                        : "WARNING ◆ A GIRL DRAWS NEAR ◆ WARNING ◆ A GIRL DRAWS NEAR ◆ ");
    for (size_t i = 0; i < band.size(); ++i) {
        const double a = i * kTau / band.size();
        cairo_save(cr);
        cairo_translate(cr, m + 161 * std::cos(a), m + 161 * std::sin(a));
        cairo_rotate(cr, a + kTau / 4);
        TextPath(cr, band[i], 0, 7, Align::Centre);
        cairo_restore(cr);
    }
    SetColour(cr, light.WithAlpha(0.9));
    cairo_fill(cr);
    UseMincho(cr, 44);
    PaintText(cr, [m](cairo_t* p) { TextPath(p, "WARNING", m, m + 15, Align::Centre); },
              {light, Hex(0x808080), 1, light.WithAlpha(0.6), 10});
    for (int i = 0; i < 6; ++i) {
        const double a = i * kTau / 6 + kTau / 12;
        BlossomPath(cr, m + 104 * std::cos(a), m + 104 * std::sin(a), 14, a);
        SetColour(cr, Hex(0xd0d0d0, 0.9));
        cairo_fill(cr);
    }
    out.Write(c, InLanguage(language, "img/System/Syouzyo.png"));
}

// The title bar: solid toward its right end (the pinned end), fading to the
// left, with a row of small square windows punched through.
void TitleLine(PictureWriter& out) {
    Canvas c(512, 32);
    cairo_t* cr = c.Cr();
    SetLinear(cr, 0, 0, 512, 0, {{0, Hex(0xffffff, 0)}, {0.4, Hex(0xffffff, 0.9)}, {1, Hex(0xffffff)}});
    cairo_rectangle(cr, 0, 4, 512, 24);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (int x = 8; x < 500; x += 16) cairo_rectangle(cr, x, 7, 5, 5);
    cairo_rectangle(cr, 0, 25, 512, 1);
    cairo_fill(cr);
    out.Write(c, "img/System/SquareLine.png");
}

// The chapter and its name, a character a cell. In English the first cell
// is wide enough for "Chapter 1" (the cells after it stay empty under it) and
// two blossoms stand where the name's characters do.
void ChapterCharacters(PictureWriter& out, Language language) {
    const bool japanese = language == Language::kJapanese;
    const Grid grid = japanese ? Grid{1, 5, 32, 32} : Grid{1, 5, 128, 32};
    const std::vector<std::string> chars = japanese ? SplitCharacters("第一章宵桜") : std::vector<std::string>{"Chapter 1"};
    Canvas sheet(grid.Width(), grid.Height());
    ForEachCell(sheet, grid, 5, [&](cairo_t* cr, int i) {
        UseMincho(cr, japanese ? 27 : 25);
        const TextLook look = GlowingLetters(27, Hex(0xff8ac0, 0.8), 7);
        if (!japanese && i == 0) CheckRoom(cr, chars[0], grid.cellWidth - 4, "Ch1Str1.png");
        PaintText(
            cr,
            [&](cairo_t* p) {
                if (japanese)
                    TextPath(p, chars[i], 16, 26, Align::Centre);
                else if (i == 0)
                    TextPath(p, chars[0], 2, 25);
                else if (i >= 3)
                    BlossomPath(p, 16, 16, 12, -kTau / 4);
            },
            look);
    });
    out.Write(sheet, InLanguage(language, "img/System/Ch1Str1.png"));
}

void ChapterSubtitles(PictureWriter& out, Language language) {
    const Grid grid{1, 2, 256, 32};
    const std::string lines[2] = {"Chapter 1 - Sleeping Blossoms", language == Language::kJapanese
                                                                        ? "～ 夜明けを待つ桜並木 ～"
                                                                        : "~ Cherry Rows Awaiting Dawn ~"};
    Canvas sheet(grid.Width(), grid.Height());
    ForEachCell(sheet, grid, 2, [&](cairo_t* cr, int i) {
        UseMincho(cr, i == 0 ? 13 : 17);
        PaintText(
            cr, [&](cairo_t* p) { TextPath(p, lines[i], 128, 22, Align::Centre); }, LightLetters(16));
        CheckRoom(cr, lines[i], 250, "Ch1Str2.png");
    });
    out.Write(sheet, InLanguage(language, "img/System/Ch1Str2.png"));
}

}  // namespace

void DrawStageEventPictures(PictureWriter& out) {
    OpeningStrips(out);
    TitleLine(out);
    for (Language language : kLanguages) {
        BloomSeals(out, language);
        WarningEmblem(out, language);
        ChapterCharacters(out, language);
        ChapterSubtitles(out, language);
    }
}

}  // namespace assets::pictures
