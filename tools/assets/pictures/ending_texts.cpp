// The text sheets of the endings. The first sheet is read on a white cover,
// so it is in ink; the rest lie over pictures or black, so they are light.
#include <algorithm>
#include <string>
#include <vector>

#include "pictures/families.h"
#include "pictures/text.h"

namespace assets::pictures {
namespace {

using Lines = std::vector<std::string>;

// Horizontal lines from (x, first baseline), `step` apart. A line must not
// run past the cell (the clip), nor past `screenRoom` where the game draws
// the cell near the screen's edge.
void WriteLines(cairo_t* cr, const Lines& lines, double x, double baseline, double size, double step,
                const TextLook& look, Align align = Align::Left, double screenRoom = 1e9) {
    // The font is set before anything else because CheckRoom and TextPath are given no size and
    // depend on the context's current font.
    UseMincho(cr, size);
    double left, top, right, bottom;
    // ForEachCell clips to the cell and moves the origin to its corner, so these extents are the
    // cell's own edges in local coordinates.
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    // A centred line spreads equally both ways, so it may be twice as wide as the shorter side: x
    // = 256 in a 512 cell leaves 512.
    const double cellRoom = align == Align::Left ? right - x : 2 * std::min(x - left, right - x);
    // The smaller limit wins. The last dialogue cell has 502 pixels up to its edge but only 360 on
    // the screen. The default of 1e9 leaves the cell as the only limit.
    const double room = std::min(cellRoom, screenRoom);
    for (const std::string& line : lines) CheckRoom(cr, line, room, "an ending sheet");
    PaintText(
        cr,
        [&](cairo_t* p) {
            // Line i sits i steps below the first baseline, so sheets with a single line can pass
            // a step of 0.
            for (size_t i = 0; i < lines.size(); ++i) TextPath(p, lines[i], x, baseline + i * step, align);
        },
        look);
}

// Draws cells 0 to cells - 1 on one canvas and writes it once, after the last cell. The callbacks
// run before this returns, so they may capture the caller's locals by reference.
void WriteSheet(PictureWriter& out, const std::string& file, const Grid& grid, int cells,
                const std::function<void(cairo_t*, int)>& draw) {
    Canvas sheet(grid.Width(), grid.Height());
    ForEachCell(sheet, grid, cells, draw);
    out.Write(sheet, file);
}

// Light letters in a dark haze, readable over any picture.
TextLook Soft(double size) {
    // The last argument grows with the letters: size 20 gives 12, size 22 gives 13.2.
    return GlowingLetters(size, Hex(0x1a0c24, 0.85), size * 0.6);
}

// The words of the ending sheets in one language.
struct EndingWords {
    // The sheets index these vectors by cell number without a bounds check, so every language
    // needs four openings, four dialogue entries and two asides.
    std::vector<Lines> opening;  // one cell each
    Lines wind, hill;
    // The speaker's name, then the spoken lines.
    std::vector<std::pair<std::string, Lines>> dialogue;
    std::vector<Lines> asides;
    Lines epilogue;
    std::string end, extraEnd, extraEndLine, dawn;
};

// Each table is built once, on the first call, and lives until the program ends, so callers may
// keep the reference. The values are matched to the fields by position: a field added or moved in
// EndingWords must change in both tables. Anything but Japanese gets the English words.
const EndingWords& WordsIn(Language language) {
    static const EndingWords kJapanese = {
        {{"夜が、ほどけていく。"},
         {"ノクラの紡いだ宵闇は", "ひとひらの花びらに変わった。"},
         {"止まっていた季節が", "ゆっくりと息をはじめる。"},
         {"――春が、来る。"}},
        {"夜明けの風が、眠っていた枝をそっと揺らした。"},
        {"蕾はひとつ、またひとつとほころび、", "丘はうすもも色に染まっていく。"},
        {{"ノクラ", {"「……負けちゃった、のね」"}},
         {"フェニカ", {"「夜はおしまい。", "　次は、春の番だよ」"}},
         {"ノクラ", {"「春なんて、すぐに散ってしまうのに」"}},
         {"フェニカ", {"「散るから、また咲けるんだよ」"}}},
        {{"ノクラは小さく笑って、", "夜の帳をたたんだ。"}, {"白と黒の蝶が", "空へ還っていく。"}},
        {"こうして、長い夜は終わった。", "桜は咲き方を思い出し、", "里には遅れてきた春が満ちていく。", "",
         "夜の魔女がどこへ行ったのか、", "知る者はいない。", "けれど花の散る晩には、",
         "やさしい宵闇がそっと降りてくるという。"},
        "― 終 ―",
        "特別章　終幕",
        "the extra chapter is over",
        "そして、夜は明ける。"};
    static const EndingWords kEnglish = {
        {{"The night came undone."},
         {"The dusk that Nocra had spun", "turned into a single petal."},
         {"The season that had stood still", "slowly began to breathe."},
         {"Spring was on its way."}},
        {"The dawn wind stirred the sleeping branches."},
        {"One by one the buds opened,", "and the hill blushed a soft peach pink."},
        {{"Nocra", {"“...So I lost, didn’t I.”"}},
         {"Fennika", {"“The night is over.", " Now it is spring’s turn.”"}},
         {"Nocra", {"“Yet spring scatters so soon.”"}},
         {"Fennika", {"“It scatters,", " so it can bloom again.”"}}},
        {{"Nocra smiled a little", "and folded up the night."}, {"White and black", "butterflies flew home", "to the sky."}},
        {"And so the long night ended.", "The sakura remembered how to bloom,", "and a late spring filled the village.",
         "", "Where the witch of the night went,", "no one knew.", "But on nights when the petals fell,",
         "a gentle dusk, it was said, came softly down."},
        "- The End -",
        "Special Chapter - Finale",
        "the special chapter is over",
        "And so, dawn broke."};
    return language == Language::kJapanese ? kJapanese : kEnglish;
}

// Draws one language's whole set. The sheets have the same file names and cell counts in both
// languages, but the first one also changes its grid with the writing direction.
void DrawEndingTexts(PictureWriter& out, Language language) {
    const EndingWords& w = WordsIn(language);
    auto file = [language](const std::string& path) { return InLanguage(language, path); };
    if (language == Language::kJapanese) {
        // Vertical columns, read right to left within each cell.
        WriteSheet(out, file("img/System/ED/ED_Text0.png"), {4, 1, 64, 512}, 4, [&](cairo_t* cr, int cell) {
            UseMincho(cr, 24);
            const Lines& col = w.opening[cell];
            PaintText(
                cr,
                [&](cairo_t* p) {
                    for (size_t i = 0; i < col.size(); ++i) {
                        // A single column stands in the middle of the 64-pixel cell. Two stand at
                        // 46 and 18, equally far from the middle, with the first on the right.
                        const double x = col.size() == 1 ? 32 : 46 - 28.0 * i;
                        VerticalTextPath(p, col[i], x, 20, 24, 27);
                    }
                },
                InkLetters(24));
        });
    } else {
        // Centred lines, one cell under the other.
        WriteSheet(out, file("img/System/ED/ED_Text0.png"), {1, 4, 512, 64}, 4, [&](cairo_t* cr, int cell) {
            const Lines& lines = w.opening[cell];
            // One line has its baseline at 40; two have theirs at 26 and 54, which keeps the pair
            // balanced in the 64-pixel cell.
            WriteLines(cr, lines, 256, lines.size() == 1 ? 40 : 26, 22, 28, InkLetters(22), Align::Centre);
        });
    }
    WriteSheet(out, file("img/System/ED/ED_Text1.png"), {1, 1, 512, 64}, 1,
               [&](cairo_t* cr, int) { WriteLines(cr, w.wind, 44, 40, 20, 0, Soft(20)); });
    WriteSheet(out, file("img/System/ED/ED_Text2.png"), {1, 1, 512, 128}, 1,
               [&](cairo_t* cr, int) { WriteLines(cr, w.hill, 14, 46, 22, 40, Soft(22)); });
    // The room to the screen's right edge from where the game puts each cell.
    static const double kDialogueRoom[4] = {800 - 20 - 10, 800 - 370 - 10, 800 - 40 - 10, 800 - 430 - 10};
    WriteSheet(out, file("img/System/ED/ED_Text3.png"), {1, 4, 512, 128}, 4, [&](cairo_t* cr, int cell) {
        TextLook name = Soft(14);
        // The colour follows the cell's parity, not the name, so the speakers must keep
        // alternating, with Nocra in the even cells and Fennika in the odd ones.
        name.fill = cell % 2 ? Hex(0xcfe8ff) : Hex(0xf0d0ff);
        WriteLines(cr, {w.dialogue[cell].first}, 16, 26, 14, 0, name);
        // A second spoken line falls at 60 + 34 = 94, inside the 128-pixel cell.
        WriteLines(cr, w.dialogue[cell].second, 10, 60, 22, 34, Soft(22), Align::Left, kDialogueRoom[cell]);
    });
    // These give 358 and 238 pixels, both tighter than the 500 left in the cell, so the second
    // aside needs the shorter lines.
    static const double kAsideRoom[2] = {800 - 430 - 12, 800 - 550 - 12};
    WriteSheet(out, file("img/System/ED/ED_Text4.png"), {1, 2, 512, 192}, 2, [&](cairo_t* cr, int cell) {
        WriteLines(cr, w.asides[cell], 12, 60, 22, 40, Soft(22), Align::Left, kAsideRoom[cell]);
    });
    // The eight lines have baselines from 44 to 324 in a cell 384 high; a ninth would still fit at
    // 364.
    WriteSheet(out, file("img/System/ED/ED_Text5.png"), {1, 1, 512, 384}, 1,
               [&](cairo_t* cr, int) { WriteLines(cr, w.epilogue, 16, 44, 20, 40, Soft(20)); });
    WriteSheet(out, file("img/System/ED/ED_Text6.png"), {1, 1, 256, 128}, 1, [&](cairo_t* cr, int) {
        const TextLook end = GlowingLetters(40, Hex(0xff8ac0, 0.8));
        // The font size depends on the language, while the glow is made for size 40 in both.
        // Centred on 128, the words have the full 256 pixels of the cell.
        WriteLines(cr, {w.end}, 128, 66, language == Language::kJapanese ? 40 : 32, 0, end, Align::Centre);
        WriteLines(cr, {"Thank you for playing"}, 128, 104, 14, 0, Soft(14), Align::Centre);
    });
    WriteSheet(out, file("img/System/ChEx/ChEx_Text9.png"), {1, 1, 640, 160}, 1, [&](cairo_t* cr, int) {
        const TextLook big = GlowingLetters(48, Hex(0xa060ff, 0.8));
        // As on the end sheet, only the letter size changes with the language; the room here is
        // 640 pixels.
        WriteLines(cr, {w.extraEnd}, 320, 82, language == Language::kJapanese ? 48 : 40, 0, big, Align::Centre);
        WriteLines(cr, {w.extraEndLine}, 320, 126, 16, 0, Soft(16), Align::Centre);
    });
    WriteSheet(out, file("img/System/ChEx/ChEx_Text10.png"), {1, 1, 640, 160}, 1, [&](cairo_t* cr, int) {
        const TextLook big = GlowingLetters(36, Hex(0xff8ac0, 0.8));
        WriteLines(cr, {w.dawn}, 320, 92, 36, 0, big, Align::Centre);
    });
}

}  // namespace

// This calls the two-argument overload above once for each language; it does not call itself.
void DrawEndingTexts(PictureWriter& out) {
    for (Language language : kLanguages) DrawEndingTexts(out, language);
}

}  // namespace assets::pictures
