// The chapter's enemies: the fuzzball, two kinds of fairy, the magic circle
// (also the boss's aura) and the boss Nocra's sprite. Each comes as a white,
// a black and a damage sheet.
#include <cmath>

#include "pictures/cast.h"
#include "pictures/families.h"
#include "pictures/motifs.h"
#include "split_mix.h"
#include "pictures/sprite_look.h"

namespace assets::pictures {
namespace {

// Indexed by sheet number. The first two entries also match the attribute handed to `draw`, so
// their order cannot change on its own.
const char* const kSheetSuffix[3] = {"_White.png", "_Black.png", "_Dam.png"};

// Writes the three sheets of one enemy; `draw` paints one attribute's sheet.
void WriteThreeSheets(PictureWriter& out, const std::string& stem, const Grid& grid, int cells,
                      const std::function<void(cairo_t*, int attribute, int cell)>& draw) {
    for (int sheet = 0; sheet < 3; ++sheet) {
        Canvas canvas(grid.Width(), grid.Height());
        ForEachCell(canvas, grid, cells, [&](cairo_t* cr, int cell) {
            // Sheets 0 and 1 pass their number on as the attribute. The damage sheet has no
            // drawing of its own: it runs the white one through DrawDamaged, so a new enemy needs
            // to handle just two attributes.
            if (sheet < 2)
                draw(cr, sheet, cell);
            else
                DrawDamaged(cr, grid.cellWidth, grid.cellHeight, [&](cairo_t* c) { draw(c, kWhite, cell); });
        });
        out.Write(canvas, "img/Enemy/" + stem + kSheetSuffix[sheet]);
    }
}

// A ball of soft fur with two round eyes.
void Kedama(cairo_t* cr, int attribute) {
    const AttributeLook& look = LookOf(attribute);
    const Rgba fur = attribute == kWhite ? Hex(0xf4f8ff) : Hex(0x2a1634);
    const Rgba tips = attribute == kWhite ? Hex(0x7cc4f4) : Hex(0xe04aa0);
    SoftDot(cr, 32, 32, 31, look.glow.WithAlpha(0.5));
    // The generator starts afresh from the same seed on each call, so the hairs lie alike on all
    // sheets and the fur does not jump when the game swaps one for another.
    SplitMix64 rng(7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Fur is built from outside in. Reach falls from 22 to 18 to 14 and line width from 3.2 to 2.6
    // to 2.0, so the tip colour of layer 0 shows beyond the later layers, which are mostly fur
    // colour.
    for (int layer = 0; layer < 3; ++layer) {
        const double reach = 22 - layer * 4;
        for (int i = 0; i < 70; ++i) {
            const double a = rng.Between(0, kTau);
            // The longest hair reaches 25 from the centre, plus half its line width, which stays
            // inside the cell's half of 32.
            const double r = reach + rng.Between(-2, 3);
            cairo_move_to(cr, 32 + std::cos(a) * 6, 32 + std::sin(a) * 6);
            // Both control points are turned slightly past angle a while the end returns to it,
            // which bends the hair instead of leaving it a straight spoke.
            cairo_curve_to(cr, 32 + std::cos(a + 0.15) * r * 0.5, 32 + std::sin(a + 0.15) * r * 0.5,
                           32 + std::cos(a + 0.1) * r * 0.85, 32 + std::sin(a + 0.1) * r * 0.85, 32 + std::cos(a) * r,
                           32 + std::sin(a) * r);
            SetColour(cr, layer == 0 ? tips : fur.Mix(tips, 0.25 / (layer + 1)));
            cairo_set_line_width(cr, 3.2 - layer * 0.6);
            cairo_stroke(cr);
        }
    }
    // A soft highlight covers the hair roots, which start 6 pixels out, and fades to nothing at 16
    // so that no disc edge shows in the fur.
    SetRadial(cr, 28, 27, 2, 32, 32, 16, {{0, fur.Mix(Hex(0xffffff), 0.4)}, {1, fur.WithAlpha(0)}});
    cairo_arc(cr, 32, 32, 16, 0, kTau);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 32 + side * 5, 31, 3.4, 0, kTau);
        SetColour(cr, Hex(0xffffff));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x24142c));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        // Both pupils shift by 0.6 to the right and down, so the eyes look the same way.
        cairo_arc(cr, 32 + side * 5 + 0.6, 31.6, 1.9, 0, kTau);
        SetColour(cr, look.rim);
        cairo_fill(cr);
    }
}

// Twelve cells: still, moving right, moving left; four frames each.
ChibiPose WalkerPose(int cell) {
    static const double flap[4] = {1.0, 0.6, 0.3, 0.6};
    // The group of four gives the movement and the remainder the frame. Cell 6, for example, is
    // move 1, frame 2: lean 0.8 and flap 0.3.
    const int move = cell / 4, f = cell % 4;
    const double lean = move == 1 ? 0.8 : move == 2 ? -0.8 : 0;
    ChibiPose p;
    p.yaw = lean * 0.45;
    p.lean = lean;
    p.flap = flap[f];
    // Over the four frames the sine gives 0, 1, 0, -1, so the bob returns to its start and the
    // cycle loops without a jump. The flap table closes in the same way.
    p.bob = -std::sin(f * kTau / 4) * 1.0;
    // Sway goes against the lean, as if trailing behind the movement, with a small swing on top.
    // Cell 5 gets -0.8 + 0.35 = -0.45.
    p.sway = -lean + 0.35 * std::sin(f * kTau / 4);
    return p;
}

// Rings, a hexagram and tick marks; the white circle glows pale, the black
// one is drawn in deep violet with a magenta glow.
void MagicCircle(cairo_t* cr, int attribute) {
    const double c = 64;
    const Rgba line = attribute == kWhite ? Hex(0xf4fbff) : Hex(0x5a1a78);
    const Rgba glow = LookOf(attribute).glow;
    // One path serves both glows and the sharp line, so they cannot drift apart. Each circle
    // starts a new sub-path, or cairo would connect it to the one before.
    auto rings = [c](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_arc(p, c, c, 58, 0, kTau);
        cairo_new_sub_path(p);
        cairo_arc(p, c, c, 52, 0, kTau);
        cairo_new_sub_path(p);
        cairo_arc(p, c, c, 30, 0, kTau);
        StarPath(p, c, c, 50, 50 * std::cos(kTau / 6), 6, 0);
        // Two triangles half a turn apart interlock into the hexagram, their corners at the same
        // radius of 50 as the star's.
        PolygonPath(p, c, c, 50, 3, -kTau / 4);
        PolygonPath(p, c, c, 50, 3, kTau / 4);
    };
    SoftDot(cr, c, c, 62, glow.WithAlpha(0.3));
    // A wide glow in the plain colour goes under a narrow, lighter one, so the light seems to
    // gather at the lines.
    GlowStroke(cr, rings, glow, 8, 6);
    GlowStroke(cr, rings, glow.Mix(Hex(0xffffff), 0.3), 3, 3);
    // Starts from an empty path, so that the stroke below covers the rings and nothing left over.
    cairo_new_path(cr);
    rings(cr);
    SetColour(cr, line);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (int i = 0; i < 36; ++i) {
        const double a = i * kTau / 36;
        // Ticks come every 10 degrees and each third one is longer. They run from radius 53 to 55
        // or 57, which keeps them between the circles at 52 and 58.
        const double r2 = i % 3 == 0 ? 57 : 55;
        cairo_move_to(cr, c + 53 * std::cos(a), c + 53 * std::sin(a));
        cairo_line_to(cr, c + r2 * std::cos(a), c + r2 * std::sin(a));
    }
    // All 36 ticks are still in one path and are stroked together, in the line colour set for the
    // rings.
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        // The extra twelfth of a turn shifts the six dots by 30 degrees.
        const double a = i * kTau / 6 + kTau / 12;
        cairo_arc(cr, c + 40 * std::cos(a), c + 40 * std::sin(a), 3, 0, kTau);
        SetColour(cr, glow);
        cairo_fill(cr);
    }
    BlossomPath(cr, c, c, 13, -kTau / 4);
    SetColour(cr, line.WithAlpha(0.85));
    cairo_fill_preserve(cr);
    SetColour(cr, glow);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

}  // namespace

void DrawEnemyPictures(PictureWriter& out) {
    WriteThreeSheets(out, "Kedama", {1, 1, 64, 64}, 1, [](cairo_t* cr, int a, int) { Kedama(cr, a); });
    // Twelve cells match the three movements of four frames that WalkerPose produces.
    WriteThreeSheets(out, "Yousei", {4, 3, 64, 64}, 12, [](cairo_t* cr, int a, int cell) {
        DrawChibi(cr, 32, 33, 0.82, FairyLook(a, false), WalkerPose(cell));
    });
    WriteThreeSheets(out, "Yousei2", {4, 3, 64, 64}, 12, [](cairo_t* cr, int a, int cell) {
        DrawChibi(cr, 32, 32, 1.0, FairyLook(a, true), WalkerPose(cell));
    });
    WriteThreeSheets(out, "Circle", {1, 1, 128, 128}, 1, [](cairo_t* cr, int a, int) { MagicCircle(cr, a); });
    WriteThreeSheets(out, "Nocra", {4, 3, 64, 64}, 12, [](cairo_t* cr, int a, int cell) {
        ChibiPose pose = WalkerPose(cell);
        // Replaces only the flap; lean, bob and sway still come from the walking cycle.
        pose.flap = 0;
        DrawChibi(cr, 32, 38, 0.96, NocraLook(a), pose);
    });
}

}  // namespace assets::pictures
