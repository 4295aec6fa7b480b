// The boss's name plate and her spell-card names: vertical strips beside
// the field, each with a separate glow the game tints by her attribute.
#include <string>
#include <vector>

#include "pictures/families.h"
#include "pictures/text.h"

namespace assets::pictures {
namespace {

// The position of a name is its column in both sheets drawn below, so reordering the list moves
// the names and their glows together.
const std::vector<std::string> kCardNames = {"宵符「交差する月の指」", "白黒「反転する掃き星」",
                                             "沈符「地の底の夜明け」", "幻符「六つ辻の宵闇」", "開花「春告げの夜桜」"};

void NamePlate(PictureWriter& out) {
    Canvas c(320, 88);
    cairo_t* cr = c.Cr();
    UseMincho(cr, 15);
    // Shared by the title above the name and the Latin line below it, although the latter is set
    // at size 12.
    const TextLook small = GlowingLetters(15, Hex(0x9a4ad0, 0.8));
    PaintText(
        cr, [](cairo_t* p) { TextPath(p, "宵闇を紡ぐ魔女", 160, 22, Align::Centre); }, small);
    UseMincho(cr, 44);
    const TextLook big = GlowingLetters(44, Hex(0x9a4ad0, 0.9), 16);
    PaintText(
        cr, [](cairo_t* p) { TextPath(p, "ノクラ", 160, 66, Align::Centre); }, big);
    UseMincho(cr, 12);
    PaintText(
        cr, [](cairo_t* p) { TextPath(p, "N O C R A", 160, 82, Align::Centre); }, small);
    out.Write(c, "img/System/Boss/Nocra_Name.png");
}

// Only adds the path and leaves the painting to the caller. The name sheet, the halo and the
// cut-out all use it, which keeps the three aligned to the same place. It picks the font itself
// because the halo is drawn on a fresh canvas.
void CardColumn(cairo_t* cr, int card) {
    UseMincho(cr, 26);
    VerticalTextPath(cr, kCardNames[card], 32, 36, 26, 30);
}

void CardNames(PictureWriter& out) {
    // Both sheets use this grid, so a name and its glow have the same cell. The five columns and
    // the count of 5 must match kCardNames.
    const Grid grid{5, 1, 64, 600};
    Canvas names(grid.Width(), grid.Height());
    ForEachCell(names, grid, 5, [](cairo_t* cr, int card) {
        PaintText(cr, [card](cairo_t* p) { CardColumn(p, card); },
                  {Hex(0xffffff), Hex(0x1a0c24), 1.6, Hex(0x100818, 0.7), 8});
    });
    out.Write(names, "img/System/Boss/Nocra_Spell.png");

    // The glow is painted over the names, so it is a halo with the letters
    // themselves cut out.
    Canvas glow(grid.Width(), grid.Height());
    ForEachCell(glow, grid, 5, [](cairo_t* cr, int card) {
        // The halo needs a canvas of its own so that it can be blurred as a whole before it
        // reaches the sheet.
        Canvas halo(64, 600);
        CardColumn(halo.Cr(), card);
        SetColour(halo.Cr(), Hex(0xffffff));
        // Reaches 3.5 units beyond the letter outlines; with the fill below, this gives solid,
        // fattened letters to blur.
        cairo_set_line_width(halo.Cr(), 7);
        // Sharp corners would otherwise grow pointed mitres at this width.
        cairo_set_line_join(halo.Cr(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(halo.Cr());
        cairo_fill(halo.Cr());
        PaintBlurred(cr, halo, 9, 0, 0, 1.0);
        // From here on painting erases: only the alpha of the source counts, not its colour. It
        // must follow PaintBlurred, which has to add the halo normally.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        CardColumn(cr, card);
        SetColour(cr, Hex(0xffffff));
        // Widens the cut by 1 unit on each side of the letter outlines.
        cairo_set_line_width(cr, 2);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    });
    out.Write(glow, "img/System/Boss/Nocra_Spell_Efe.png");
}

}  // namespace

void DrawBossTitlePictures(PictureWriter& out) {
    NamePlate(out);
    CardNames(out);
}

}  // namespace assets::pictures
