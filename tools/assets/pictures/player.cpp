// The heroine Fennika in both attributes, her option ghosts, her shots, the
// release shot and the barrier that turns around her.
#include <cmath>

#include "pictures/cast.h"
#include "pictures/families.h"
#include "pictures/motifs.h"
#include "pictures/sprite_look.h"

namespace assets::pictures {
namespace {

// The four frames of every looping pattern: wings beat, body bobs.
ChibiPose Frame(int f, double yaw, double lean) {
    // Frame 3 repeats the wing and body values of frame 1, so the beat closes and opens without a
    // jump when the loop restarts. Indexes must stay within 0..3.
    static const double flap[4] = {1.0, 0.72, 0.45, 0.72};
    static const double bob[4] = {0, -0.6, -1.1, -0.6};
    ChibiPose p;
    p.yaw = yaw;
    p.lean = lean;
    p.flap = flap[f];
    p.bob = bob[f];
    // The sway trails against the lean and adds a small swing of 0, 0.25, 0, -0.25 over the four
    // frames, which is what sets frames 1 and 3 apart.
    p.sway = -lean * 0.8 + 0.25 * std::sin(f * kTau / 4);
    return p;
}

// Cells 0-23: six looping patterns of four (forward still/right/left, then
// backward); cells 24-29 turn her once around for the attribute switch.
ChibiPose PlayerCellPose(int cell) {
    // Steps of 60 degrees from a half turn: cell 24 is at 180, cell 27 at 360 and cell 29 at 480,
    // one step short of the starting pose. The wings are held at 0.85 instead of beating.
    if (cell >= 24) {
        ChibiPose p = Frame(0, kTau / 2 + (cell - 24) * kTau / 6, 0);
        p.flap = 0.85;
        return p;
    }
    // Cell 9 is pattern 2, frame 1: forward, moving left, lean -1. Cell 17 is pattern 4, frame 1:
    // backward, moving right, lean 1.
    const int pattern = cell / 4;
    const bool backward = pattern >= 3;
    const int move = pattern % 3;  // 0 still, 1 right, 2 left
    const double lean = move == 1 ? 1 : move == 2 ? -1 : 0;
    const double baseYaw = backward ? 0 : kTau / 2;
    // The sign of the turn flips between forward and backward because the base yaws are half a
    // turn apart. Cell 9 ends at half a turn plus 0.4 radians, cell 17 at 0.4.
    const double turn = backward ? lean * 0.4 : -lean * 0.4;
    return Frame(cell % 4, baseYaw + turn, lean);
}

void PlayerSheets(PictureWriter& out) {
    // The grid has 32 cells but only 30 are drawn, which leaves the last two unused. The count
    // passed below must match the range PlayerCellPose handles.
    const Grid grid{4, 8, 64, 64};
    for (int attribute = 0; attribute < 2; ++attribute) {
        Canvas sheet(grid.Width(), grid.Height());
        const ChibiLook look = FennikaLook(attribute);
        ForEachCell(sheet, grid, 30,
                    [&](cairo_t* cr, int cell) { DrawChibi(cr, 32, 31, 1.0, look, PlayerCellPose(cell)); });
        out.Write(sheet, attribute == kWhite ? "img/Player/PlayerImg_White.png" : "img/Player/PlayerImg_Black.png");
    }
}

// Additive wisps: a flame that flickers through five cells.
void OptionGhosts(PictureWriter& out) {
    const Grid grid{5, 1, 32, 32};
    // Both colour tables are indexed by attribute, in the same order as the loop.
    const Rgba flames[2] = {Hex(0x5ab8ff), Hex(0xd83aa8)};
    const Rgba cores[2] = {Hex(0xf0fbff), Hex(0xffe0f4)};
    for (int attribute = 0; attribute < 2; ++attribute) {
        Canvas sheet(grid.Width(), grid.Height());
        ForEachCell(sheet, grid, 5, [&](cairo_t* cr, int f) {
            // Five steps of 72 degrees make a full circle, so cell 4 leads back into cell 0
            // without a jump.
            const double a = f * kTau / 5;
            // The tip swings sideways by 0, 3.8, 2.4, -2.4 and -3.8 pixels over the cells, while
            // the base of the flame stays put.
            const double tail = 4 * std::sin(a);
            SoftDot(cr, 16, 17, 15, flames[attribute].WithAlpha(0.55));
            cairo_move_to(cr, 16 + tail, 2 + std::cos(a) * 1.5);
            cairo_curve_to(cr, 20 + tail * 0.5, 10, 24, 15, 22, 20);
            cairo_curve_to(cr, 20.5, 25, 11.5, 25, 10, 20);
            // The end repeats the starting expression exactly, so the outline meets at the moving
            // tip; change both together.
            cairo_curve_to(cr, 8, 15, 12 + tail * 0.5, 10, 16 + tail, 2 + std::cos(a) * 1.5);
            cairo_close_path(cr);
            SetRadial(cr, 16, 19, 1, 16, 16, 12,
                      {{0, cores[attribute]},
                       {0.45, flames[attribute].Mix(cores[attribute], 0.3)},
                       {1, flames[attribute].WithAlpha(0.2)}});
            cairo_fill(cr);
            // Doubling the angle makes the core pulse twice per loop, at 5.3 in cell 0 and about
            // 3.9 in cell 1.
            SoftDot(cr, 16, 19, 4.5 + 0.8 * std::cos(a * 2), cores[attribute]);
        });
        out.Write(sheet, attribute == kWhite ? "img/Player/OptionGhost_White.png" : "img/Player/OptionGhost_Black.png");
    }
}

// The "death butterfly" needle: a thin bolt with a small butterfly at its tip.
void PlayerShots(PictureWriter& out) {
    // One cell per attribute, side by side in a single sheet, unlike the ghosts and the player,
    // which get a file each.
    const Grid grid{2, 1, 64, 64};
    Canvas sheet(grid.Width(), grid.Height());
    ForEachCell(sheet, grid, 2, [](cairo_t* cr, int attribute) {
        const AttributeLook& look = LookOf(attribute);
        // The bolt is symmetric about y = 32 and points along +x, ending at x = 50, where the
        // butterfly is centred.
        auto bolt = [](cairo_t* p) {
            cairo_move_to(p, 6, 32);
            cairo_curve_to(p, 20, 29.5, 40, 28.5, 50, 32);
            cairo_curve_to(p, 40, 35.5, 20, 34.5, 6, 32);
            cairo_close_path(p);
        };
        PaintGlowing(cr, bolt, look, {36, 32, 20, 4, 1.0, 0.7});
        auto wings = [](cairo_t* p) { ButterflyPath(p, 50, 32, 18, 0, 0.8); };
        // Painted after the bolt so that the wings cover its tip.
        PaintGlowing(cr, wings, look, {50, 32, 9, 3, 0.9, 0.5});
    });
    out.Write(sheet, "img/Player/PlayerShot_1.png");
}

// A spirit comet for the release: hot head on the right, a streaming tail.
void ReleaseShot(PictureWriter& out) {
    // One column and two rows: the attributes are stacked, each in a cell wide enough for the
    // tail.
    const Grid grid{1, 2, 128, 32};
    Canvas sheet(grid.Width(), grid.Height());
    const Rgba tails[2] = {Hex(0x49a6ff), Hex(0xd234a6)};
    const Rgba heads[2] = {Hex(0xf4fcff), Hex(0xffe4f6)};
    ForEachCell(sheet, grid, 2, [&](cairo_t* cr, int attribute) {
        // The outline mirrors about y = 16 and comes to a point at x = 4. The round end bulges to
        // about x = 114.5, although its control points lie at 118.
        cairo_move_to(cr, 4, 16);
        cairo_curve_to(cr, 40, 9, 80, 6, 104, 8);
        cairo_curve_to(cr, 118, 10, 118, 22, 104, 24);
        cairo_curve_to(cr, 80, 26, 40, 23, 4, 16);
        cairo_close_path(cr);
        // The gradient runs from the tail's point to just past the rounded end, so the tail starts
        // fully transparent and only the head nears its full light colour.
        SetLinear(cr, 4, 0, 116, 0,
                  {{0, tails[attribute].WithAlpha(0)},
                   {0.6, tails[attribute].WithAlpha(0.55)},
                   {0.9, tails[attribute].Mix(heads[attribute], 0.5)},
                   {1, heads[attribute]}});
        cairo_fill(cr);
        // The wide coloured glow goes down first, so the smaller bright core stays on top.
        SoftDot(cr, 104, 16, 14, tails[attribute].WithAlpha(0.8));
        SoftDot(cr, 106, 16, 7, heads[attribute]);
    });
    out.Write(sheet, "img/Player/Kaihou.png");
}

// Drawn ten times at falling alphas while it turns, so the five blossom
// nodes leave comet trails around the ring.
void Barrier(PictureWriter& out) {
    // Both attributes share the sheet, and each ring is centred at (64, 64) in its own cell, so
    // turning a cell about its middle keeps the ring in place.
    const Grid grid{2, 1, 128, 128};
    Canvas sheet(grid.Width(), grid.Height());
    const Rgba lights[2] = {Hex(0x6cc6ff), Hex(0xe048b0)};
    ForEachCell(sheet, grid, 2, [&](cairo_t* cr, int attribute) {
        const Rgba light = lights[attribute];
        cairo_arc(cr, 64, 64, 46, 0, kTau);
        GlowStroke(
            cr, [](cairo_t* p) { cairo_arc(p, 64, 64, 46, 0, kTau); }, light, 10, 6);
        SetColour(cr, light.Mix(Hex(0xffffff), 0.5));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        SetColour(cr, light.WithAlpha(0.6));
        cairo_set_line_width(cr, 0.8);
        cairo_arc(cr, 64, 64, 38, 0, kTau);
        cairo_stroke(cr);
        // Ticks every 15 degrees, starting just outside the inner ring at 39 and reaching 44 and
        // 42 in turn. They are gathered into one path and stroked once, with the inner ring's
        // colour and width.
        for (int i = 0; i < 24; ++i) {
            const double a = i * kTau / 24;
            cairo_move_to(cr, 64 + 39 * std::cos(a), 64 + 39 * std::sin(a));
            cairo_line_to(cr, 64 + (i % 2 ? 42 : 44) * std::cos(a), 64 + (i % 2 ? 42 : 44) * std::sin(a));
        }
        cairo_stroke(cr);
        // The nodes sit on the main ring at radius 46, 72 degrees apart. The stroke above has
        // emptied the path, so the ticks take no part in the blossom fills.
        for (int i = 0; i < 5; ++i) {
            const double a = i * kTau / 5;
            const double x = 64 + 46 * std::cos(a), y = 64 + 46 * std::sin(a);
            SoftDot(cr, x, y, 9, light);
            // Turning each blossom by its own angle points a petal straight outward, so the figure
            // looks the same after a fifth of a turn. Petals end near radius 51, inside the half
            // cell of 64.
            BlossomPath(cr, x, y, 5, a);
            SetColour(cr, light.Mix(Hex(0xffffff), 0.75));
            cairo_fill(cr);
        }
        // A faint veil laid last, over the middle of the ring.
        SoftDot(cr, 64, 64, 40, light.WithAlpha(0.12));
    });
    out.Write(sheet, "img/Player/Barrier.png");
}

}  // namespace

// Writes seven pictures. The steps share nothing but the writer, so their order only sets the
// order of the thumbnails, and a failed file does not stop the ones after it.
void DrawPlayerPictures(PictureWriter& out) {
    PlayerSheets(out);
    OptionGhosts(out);
    PlayerShots(out);
    ReleaseShot(out);
    Barrier(out);
}

}  // namespace assets::pictures
