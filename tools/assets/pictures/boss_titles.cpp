// The boss's name plate and her spell-card names, each with a separate glow
// the game tints by her attribute: vertical strips beside the field in
// Japanese, two-line plates across the field's top in English.
#include <string>
#include <vector>

#include "pictures/families.h"
#include "pictures/text.h"

namespace assets::pictures {
namespace {

const std::vector<std::string> kCardNames = {"宵符「交差する月の指」", "白黒「反転する掃き星」",
                                             "沈符「地の底の夜明け」", "幻符「六つ辻の宵闇」", "開花「春告げの夜桜」"};
// The sign above, the name below.
const std::vector<std::pair<std::string, std::string>> kEnglishCardNames = {
    {"Dusk Sign", "“Fingers of the Crossing Moon”"},
    {"White and Black", "“The Inverting Broom Star”"},
    {"Sinking Sign", "“Dawn at the Bottom of the Earth”"},
    {"Illusion Sign", "“Dusk at the Six-Way Crossing”"},
    {"Bloom", "“Night Sakura Heralding Spring”"}};

void NamePlate(PictureWriter& out, Language language) {
    const bool japanese = language == Language::kJapanese;
    Canvas c(320, 88);
    cairo_t* cr = c.Cr();
    UseMincho(cr, 15);
    const TextLook small = GlowingLetters(15, Hex(0x9a4ad0, 0.8));
    const std::string title = japanese ? "宵闇を紡ぐ魔女" : "The Witch Who Spins the Dusk";
    CheckRoom(cr, title, 310, "Nocra_Name.png");
    PaintText(
        cr, [&](cairo_t* p) { TextPath(p, title, 160, 22, Align::Centre); }, small);
    UseMincho(cr, 44);
    const TextLook big = GlowingLetters(44, Hex(0x9a4ad0, 0.9), 16);
    PaintText(
        cr, [&](cairo_t* p) { TextPath(p, japanese ? "ノクラ" : "Nocra", 160, 66, Align::Centre); }, big);
    if (japanese) {
        UseMincho(cr, 12);
        PaintText(
            cr, [](cairo_t* p) { TextPath(p, "N O C R A", 160, 82, Align::Centre); }, small);
    }
    out.Write(c, InLanguage(language, "img/System/Boss/Nocra_Name.png"));
}

// Only adds the path and leaves the painting to the caller. The name sheet, the halo and the
// cut-out all use it, which keeps the three aligned to the same place. It picks the font itself
// because the halo is drawn on a fresh canvas.
void CardColumn(cairo_t* cr, int card) {
    UseMincho(cr, 26);
    VerticalTextPath(cr, kCardNames[card], 32, 36, 26, 30);
}

// Right-aligned, so that the plate ends where the field does.
void CardPlate(cairo_t* cr, int card) {
    const auto& [sign, name] = kEnglishCardNames[card];
    UseMincho(cr, 14);
    TextPath(cr, sign, 394, 17, Align::Right);
    UseMincho(cr, 21);
    CheckRoom(cr, name, 390, "Nocra_Spell.png");
    TextPath(cr, name, 394, 41, Align::Right);
}

void CardNames(PictureWriter& out, Language language) {
    const bool japanese = language == Language::kJapanese;
    const Grid grid = japanese ? Grid{5, 1, 64, 600} : Grid{1, 5, 400, 48};
    auto path = [japanese](cairo_t* cr, int card) { japanese ? CardColumn(cr, card) : CardPlate(cr, card); };
    Canvas names(grid.Width(), grid.Height());
    ForEachCell(names, grid, 5, [&](cairo_t* cr, int card) {
        PaintText(cr, [&](cairo_t* p) { path(p, card); }, {Hex(0xffffff), Hex(0x1a0c24), 1.6, Hex(0x100818, 0.7), 8});
    });
    out.Write(names, InLanguage(language, "img/System/Boss/Nocra_Spell.png"));

    // The glow is painted over the names, so it is a halo with the letters
    // themselves cut out.
    Canvas glow(grid.Width(), grid.Height());
    ForEachCell(glow, grid, 5, [&](cairo_t* cr, int card) {
        Canvas halo(grid.cellWidth, grid.cellHeight);
        path(halo.Cr(), card);
        SetColour(halo.Cr(), Hex(0xffffff));
        cairo_set_line_width(halo.Cr(), 7);
        cairo_set_line_join(halo.Cr(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(halo.Cr());
        cairo_fill(halo.Cr());
        PaintBlurred(cr, halo, 9, 0, 0, 1.0);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        path(cr, card);
        SetColour(cr, Hex(0xffffff));
        cairo_set_line_width(cr, 2);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    });
    out.Write(glow, InLanguage(language, "img/System/Boss/Nocra_Spell_Efe.png"));
}

}  // namespace

void DrawBossTitlePictures(PictureWriter& out) {
    for (Language language : kLanguages) {
        NamePlate(out, language);
        CardNames(out, language);
    }
}

}  // namespace assets::pictures
