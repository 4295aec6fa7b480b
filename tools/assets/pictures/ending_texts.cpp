// The text sheets of the endings. The first sheet is read on a white cover,
// so it is in ink; the rest lie over pictures or black, so they are light.
#include <string>
#include <vector>

#include "pictures/families.h"
#include "pictures/text.h"

namespace assets::pictures {
namespace {

using Lines = std::vector<std::string>;

// Horizontal lines from (x, first baseline), `step` apart.
void WriteLines(cairo_t* cr, const Lines& lines, double x, double baseline, double size, double step,
                const TextLook& look, Align align = Align::Left) {
    // The font has to be chosen before PaintText calls the lambda, since the letter shapes are
    // built there.
    UseMincho(cr, size);
    PaintText(
        cr,
        [&](cairo_t* p) {
            // Line i sits at baseline + i * step. A single line never uses step, so callers pass 0
            // for it, and an empty string still takes up its row and leaves a gap.
            for (size_t i = 0; i < lines.size(); ++i) TextPath(p, lines[i], x, baseline + i * step, align);
        },
        look);
}

// `draw` receives the index of the cell, counted from 0. Callers use it to look up their text, so
// a table must hold at least `cells` entries.
void WriteSheet(PictureWriter& out, const std::string& file, const Grid& grid, int cells,
                const std::function<void(cairo_t*, int)>& draw) {
    Canvas sheet(grid.Width(), grid.Height());
    ForEachCell(sheet, grid, cells, draw);
    out.Write(sheet, file);
}

// Light letters in a dark haze, readable over any picture.
TextLook Soft(double size) {
    // The third value grows with the letters, so small and large text get a haze in the same
    // proportion.
    return GlowingLetters(size, Hex(0x1a0c24, 0.85), size * 0.6);
}

}  // namespace

void DrawEndingTexts(PictureWriter& out) {
    // Vertical columns, read right to left within each cell.
    const std::vector<Lines> columns = {{"夜が、ほどけていく。"},
                                        {"ノクラの紡いだ宵闇は", "ひとひらの花びらに変わった。"},
                                        {"止まっていた季節が", "ゆっくりと息をはじめる。"},
                                        {"――春が、来る。"}};
    // The sheet has four cells side by side, one for each entry of `columns`.
    WriteSheet(out, "img/System/ED/ED_Text0.png", {4, 1, 64, 512}, 4, [&](cairo_t* cr, int cell) {
        UseMincho(cr, 24);
        const Lines& col = columns[cell];
        PaintText(
            cr,
            [&](cairo_t* p) {
                for (size_t i = 0; i < col.size(); ++i) {
                    // A lone column stands in the middle of the 64 pixel cell. Two stand at x 46
                    // and 18, evenly about the middle with the first on the right. A third would
                    // land at -10, outside the cell.
                    const double x = col.size() == 1 ? 32 : 46 - 28.0 * i;
                    VerticalTextPath(p, col[i], x, 20, 24, 27);
                }
            },
            InkLetters(24));
    });
    // With a single cell the index has no use, so the parameter stays unnamed.
    WriteSheet(out, "img/System/ED/ED_Text1.png", {1, 1, 512, 64}, 1, [](cairo_t* cr, int) {
        WriteLines(cr, {"夜明けの風が、眠っていた枝をそっと揺らした。"}, 44, 40, 20, 0, Soft(20));
    });
    WriteSheet(out, "img/System/ED/ED_Text2.png", {1, 1, 512, 128}, 1, [](cairo_t* cr, int) {
        WriteLines(cr, {"蕾はひとつ、またひとつとほころび、", "丘はうすもも色に染まっていく。"}, 14, 46, 22, 40,
                   Soft(22));
    });
    const std::vector<std::pair<std::string, Lines>> dialogue = {
        {"ノクラ", {"「……負けちゃった、のね」"}},
        {"フェニカ", {"「夜はおしまい。", "　次は、春の番だよ」"}},
        {"ノクラ", {"「春なんて、すぐに散ってしまうのに」"}},
        {"フェニカ", {"「散るから、また咲けるんだよ」"}}};
    // Each cell is one turn of the dialogue: the speaker's name in small letters at baseline 26,
    // then the speech from baseline 60. A second speech line lands at 94, inside the cell's 128.
    WriteSheet(out, "img/System/ED/ED_Text3.png", {1, 4, 512, 128}, 4, [&](cairo_t* cr, int cell) {
        TextLook name = Soft(14);
        // The name's colour follows the parity of the cell, not the speaker. It fits because the
        // two alternate in the table; inserting or dropping a turn would swap the colours after
        // it.
        name.fill = cell % 2 ? Hex(0xcfe8ff) : Hex(0xf0d0ff);
        WriteLines(cr, {dialogue[cell].first}, 16, 26, 14, 0, name);
        WriteLines(cr, dialogue[cell].second, 10, 60, 22, 34, Soft(22));
    });
    const std::vector<Lines> asides = {{"ノクラは小さく笑って、", "夜の帳をたたんだ。"},
                                       {"白と黒の蝶が", "空へ還っていく。"}};
    // Both entries have two lines, with baselines at 60 and 100 in a cell 192 high.
    WriteSheet(out, "img/System/ED/ED_Text4.png", {1, 2, 512, 192}, 2,
               [&](cairo_t* cr, int cell) { WriteLines(cr, asides[cell], 12, 60, 22, 40, Soft(22)); });
    // Eight rows, counting the empty one that separates the two paragraphs, put the last baseline
    // at 44 + 7 * 40 = 324 of 384.
    WriteSheet(out, "img/System/ED/ED_Text5.png", {1, 1, 512, 384}, 1, [](cairo_t* cr, int) {
        WriteLines(cr,
                   {"こうして、長い夜は終わった。", "桜は咲き方を思い出し、", "里には遅れてきた春が満ちていく。", "",
                    "夜の魔女がどこへ行ったのか、", "知る者はいない。", "けれど花の散る晩には、",
                    "やさしい宵闇がそっと降りてくるという。"},
                   16, 44, 20, 40, Soft(20));
    });
    WriteSheet(out, "img/System/ED/ED_Text6.png", {1, 1, 256, 128}, 1, [](cairo_t* cr, int) {
        const TextLook end = GlowingLetters(40, Hex(0xff8ac0, 0.8));
        // With centred text, x is the middle of the line, so 128 is half of the sheet's width.
        WriteLines(cr, {"― 終 ―"}, 128, 66, 40, 0, end, Align::Centre);
        WriteLines(cr, {"Thank you for playing"}, 128, 104, 14, 0, Soft(14), Align::Centre);
    });
    WriteSheet(out, "img/System/ChEx/ChEx_Text9.png", {1, 1, 640, 160}, 1, [](cairo_t* cr, int) {
        // Title and subtitle need separate WriteLines calls because one call has a single size and
        // look for all its lines.
        const TextLook big = GlowingLetters(48, Hex(0xa060ff, 0.8));
        WriteLines(cr, {"特別章　終幕"}, 320, 82, 48, 0, big, Align::Centre);
        WriteLines(cr, {"the extra chapter is over"}, 320, 126, 16, 0, Soft(16), Align::Centre);
    });
    WriteSheet(out, "img/System/ChEx/ChEx_Text10.png", {1, 1, 640, 160}, 1, [](cairo_t* cr, int) {
        const TextLook big = GlowingLetters(36, Hex(0xff8ac0, 0.8));
        WriteLines(cr, {"そして、夜は明ける。"}, 320, 92, 36, 0, big, Align::Centre);
    });
}

}  // namespace assets::pictures
