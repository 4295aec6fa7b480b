// Icons of the thirty achievements and the locked icon. The first three are
// the chapter-1 ones; the rest follow the same families for later chapters,
// release battles and peaceful clears.
#include <cmath>
#include <string>
#include <vector>

#include "pictures/badges.h"
#include "pictures/families.h"
#include "pictures/motifs.h"
#include "pictures/text.h"

namespace assets::pictures {
namespace {

// The chapter's number on its badges, in each language.
const std::vector<std::string> kNumerals[] = {SplitCharacters("一二三四五六七八九十"),
                                              {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}};

// Paints an octagonal medallion, with both octagons turned by half of one side's angle. The locked
// flag only swaps the gold rim for a grey one; the body colour is the caller's choice.
void Badge(cairo_t* cr, const Rgba& colour, bool locked) {
    PaintBadge(
        cr, [](cairo_t* p) { PolygonPath(p, 32, 32, 29, 8, kTau / 16); },
        [](cairo_t* p) { PolygonPath(p, 32, 32, 24, 8, kTau / 16); }, colour, locked ? Hex(0x9a9aa0) : Hex(0xe8c474));
}

// 0..17: three per chapter (cleared, no miss, bloom conquered); 18..22
// further feats; 23..25 release battles; 26, 27 clears without attacking;
// 28, 29 the last secrets.
void AchievementIcon(cairo_t* cr, int k, Language language) {
    // The locked icon returns before the range tests, because 30 would otherwise fall through them
    // all and be drawn like 29.
    if (k == 30) {
        Badge(cr, Hex(0x606068), true);
        UseMincho(cr, 30);
        PaintSign(cr, [](cairo_t* p) { TextPath(p, "？", 32, 43, Align::Centre); });
        return;
    }
    static const unsigned chapterColours[6] = {0xf07aa8, 0x5ab0e0, 0x6ac08a, 0xe0a040, 0x9a6ad8, 0xd05a5a};
    if (k < 18) {
        // For example, k = 7 gives chapter 2 and kind 1, the third chapter's no-miss ring. The k <
        // 18 test keeps chapter within the six colours.
        const int chapter = k / 3, kind = k % 3;
        Badge(cr, Hex(chapterColours[chapter]), false);
        if (kind == 0)
            PaintSign(cr, [](cairo_t* p) { BlossomPath(p, 32, 34, 15, -kTau / 4); });
        else if (kind == 1)
            PaintSign(cr, [](cairo_t* p) {
                // The inner circle runs the opposite way, so under Cairo's default winding rule a
                // fill leaves the centre open. The new sub-path keeps a joining line from being
                // drawn between the circles.
                cairo_arc(p, 32, 34, 14, 0, kTau);
                cairo_new_sub_path(p);
                cairo_arc_negative(p, 32, 34, 9, kTau, 0);
            });
        else
            PaintSign(cr, [](cairo_t* p) {
                CrescentPath(p, 32, 34, 15, 6, -2.4);
                BlossomPath(p, 38, 38, 7, 0.3);
            });
        UseMincho(cr, 13);
        // The rows of kNumerals must stay in the order of the Language values. The chapter counts
        // from 0, so chapter 0 shows the first numeral.
        const std::string numeral = kNumerals[static_cast<int>(language)][chapter];
        PaintSign(cr, [&](cairo_t* p) { TextPath(p, numeral, 32, 19, Align::Centre); });
        return;
    }
    if (k < 23) {
        Badge(cr, Hex(0x7a8ad8), false);
        // The points rise from 5 at k = 18 to 9 at k = 22, which tells the five feats apart.
        const int points = 5 + (k - 18);
        PaintSign(cr, [points](cairo_t* p) { StarPath(p, 32, 32, 16, 7, points, 0); });
        return;
    }
    if (k < 26) {
        Badge(cr, Hex(0xb04aa8), false);
        // One, two or three butterflies for k = 23, 24 and 25.
        const int wings = k - 22;
        for (int i = 0; i < wings; ++i)
            PaintSign(cr, [i, wings](cairo_t* p) {
                // The row stays centred on 32: two butterflies sit at x = 26 and 38, three at 20,
                // 32 and 44. Odd ones hang 4 pixels lower.
                ButterflyPath(p, 32 + (i - (wings - 1) / 2.0) * 12, 32 + (i % 2) * 4, 20, -kTau / 4);
            });
        return;
    }
    if (k < 28) {
        Badge(cr, Hex(0x5ac0b0), false);
        PaintSign(cr, [k](cairo_t* p) {
            for (int i = 0; i < (k == 26 ? 1 : 3); ++i) {
                // Each petal gets its own saved transform, so the shifts and turns don't add up.
                // Points already in the path keep their place when the transform is restored. For
                // k = 27 the petals start at x = 24, 32 and 40 and fan out by half a radian each.
                cairo_save(p);
                cairo_translate(p, 32 + (i - 1) * (k == 26 ? 0 : 8), 40);
                cairo_rotate(p, -kTau / 4 + (i - 1) * 0.5);
                PetalPath(p, 20, 12);
                cairo_restore(p);
            }
        });
        return;
    }
    Badge(cr, Hex(k == 28 ? 0xe8b040 : 0x404a80), false);
    if (k == 28)
        PaintSign(cr, [](cairo_t* p) {
            // A crown: y grows downwards, so the middle peak at 20 stands above the side peaks at
            // 24.
            cairo_move_to(p, 18, 42);
            cairo_line_to(p, 18, 24);
            cairo_line_to(p, 25, 32);
            cairo_line_to(p, 32, 20);
            cairo_line_to(p, 39, 32);
            cairo_line_to(p, 46, 24);
            cairo_line_to(p, 46, 42);
            cairo_close_path(p);
        });
    else
        PaintSign(cr, [](cairo_t* p) {
            CrescentPath(p, 30, 32, 16, 7, -2.6);
            StarPath(p, 42, 24, 5, 2, 4, 0);
        });
}

}  // namespace

void DrawAchievementIcons(PictureWriter& out) {
    const Grid grid{10, 4, 64, 64};
    for (Language language : kLanguages) {
        Canvas sheet(grid.Width(), grid.Height());
        // Cell k holds achievement k, so the locked icon, 30, lands first in the fourth row, and
        // the last nine of the 40 cells are not drawn.
        ForEachCell(sheet, grid, 31, [language](cairo_t* cr, int k) { AchievementIcon(cr, k, language); });
        out.Write(sheet, InLanguage(language, "img/System/AchiveIcon.png"));
    }
}

}  // namespace assets::pictures
