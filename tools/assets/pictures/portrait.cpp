/*
 * Paints a character as stacked layers, back to front, so what is drawn later hides the seams and
 * roots of what came before. The helpers work in fixed coordinates around the midline x = 150,
 * with y growing downward and the dress ending at 520; paired parts come from loops where side is
 * -1 and then 1. The style picks the colours and switches between a witch with cloak and hat and a
 * winged figure with dress and hair blossoms. The helpers share one cairo context, so the path,
 * colour and line settings left by one step carry into the next.
 */
#include "pictures/portrait.h"

#include <cmath>
#include <vector>

#include "pictures/motifs.h"

namespace assets::pictures {
namespace {

// Besides drawing outlines, this is mixed into hair, skin and outfit shades to darken strands,
// brows and folds.
const Rgba kInkLine = Hex(0x2a1828);

struct P {
    double x, y;
};

// Strokes the current path and clears it, so any fill that needs the same shape must come first
// and use cairo_fill_preserve. The width and the round join stay set on the context afterwards.
void Outline(cairo_t* cr, double width = 2.2) {
    SetColour(cr, kInkLine);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Keeps the path so that Outline can follow. The top and bottom are in the coordinates current at
// the call: TwinTails passes 0 to 360 after moving down by 92, which shades 92 to 452 of the
// portrait.
void VerticalShade(cairo_t* cr, double top, double bottom, const Rgba& a, const Rgba& b) {
    SetLinear(cr, 0, top, 0, bottom, {{0, a}, {1, b}});
    cairo_fill_preserve(cr);
}

// A smooth closed shape through the points (a Catmull-Rom ring).
void SmoothRing(cairo_t* cr, const std::vector<P>& pts) {
    // The list must not be empty, because pts[0] is read and the indices are taken modulo n.
    const size_t n = pts.size();
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero; with 8
        // points, i = 0 gives neighbour 7.
        const P& p0 = pts[(i + n - 1) % n];
        const P& p1 = pts[i];
        const P& p2 = pts[(i + 1) % n];
        const P& p3 = pts[(i + 2) % n];
        // The handles are a sixth of the chord between a point's two neighbours, so the curve
        // passes through the points without corners. In the face ring, the first segment runs from
        // (150, 96) to (204, 112) with its first handle at 150 + (204 - 96) / 6 = 168, 96.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

// Shapes one right-hand wing pair from its root and mirrors it with a scale of -1 for the left.
// The save and restore in the loop keep the second side from inheriting the first side's move and
// flip.
void Wings(cairo_t* cr, const PortraitStyle& s) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 150 + side * 30, 270);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 30, -90, 110, -170, 145, -120);
        cairo_curve_to(cr, 170, -80, 120, -20, 20, 10);
        cairo_close_path(cr);
        cairo_move_to(cr, 10, 20);
        cairo_curve_to(cr, 70, 30, 140, 80, 120, 150);
        cairo_curve_to(cr, 100, 200, 40, 140, 5, 40);
        cairo_close_path(cr);
        // The upper and lower wing are two subpaths of one path, so a single gradient spreads over
        // both, thin at the root and reaching the full wing colour at radius 170.
        SetRadial(cr, 20, 0, 10, 60, 0, 170, {{0, s.wing.WithAlpha(0.25)}, {0.7, s.wing.WithAlpha(0.7)}, {1, s.wing}});
        cairo_fill_preserve(cr);
        SetColour(cr, s.trim);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Veins.
        SetColour(cr, s.trim.WithAlpha(0.5));
        cairo_set_line_width(cr, 1.2);
        // The curves fan out from two shared roots: the upper ends go from (110, -120) to (134,
        // -45), the lower from (95, 120) to (50, 138). They are stroked together after the loop so
        // the translucent colour does not build up where they meet.
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, 8, 0);
            cairo_curve_to(cr, 40, -40 - i * 15, 90, -100 - i * 10, 110 + i * 8, -120 + i * 25);
            cairo_move_to(cr, 8, 25);
            cairo_curve_to(cr, 40, 40 + i * 10, 80, 70 + i * 15, 95 - i * 15, 120 + i * 6);
        }
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 120 - i * 22, -115 + i * 18, 6 - i, 0, kTau);
            SetColour(cr, Hex(0xffffff, 0.6));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

// The ring mirrors itself about x = 150, so a point moved on one side needs its partner at 300 -
// x. The alternating 492, 468, 490 at the bottom form the locks of the hem.
void BackHair(cairo_t* cr, const PortraitStyle& s) {
    SmoothRing(cr, {{150, 62},
                    {214, 88},
                    {230, 160},
                    {238, 260},
                    {246, 360},
                    {236, 450},
                    {214, 492},
                    {186, 468},
                    {150, 490},
                    {114, 468},
                    {86, 492},
                    {64, 450},
                    {54, 360},
                    {62, 260},
                    {70, 160},
                    {86, 88}});
    VerticalShade(cr, 60, 500, s.hair, s.hairShade);
    Outline(cr);
}

// Called before BackHair, whose mass then overlaps the inner edge of the tails near their roots.
// The ties are drawn last within each side, over the hair.
void TwinTails(cairo_t* cr, const PortraitStyle& s) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 150 + side * 62, 92);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 40, -14, 74, 30, 78, 110);
        cairo_curve_to(cr, 82, 200, 66, 290, 84, 360);
        cairo_curve_to(cr, 48, 320, 30, 240, 34, 170);
        cairo_curve_to(cr, 36, 110, 22, 50, 0, 24);
        cairo_close_path(cr);
        VerticalShade(cr, 0, 360, s.hair, s.hairShade);
        Outline(cr);
        // A strand line down each tail.
        cairo_move_to(cr, 20, 20);
        cairo_curve_to(cr, 52, 60, 58, 170, 62, 280);
        SetColour(cr, s.hairShade.Mix(kInkLine, 0.3));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // The tie: a ribbon in the trim colour.
        cairo_move_to(cr, 4, 8);
        cairo_curve_to(cr, 20, -22, 40, -20, 34, 2);
        cairo_curve_to(cr, 30, 18, 14, 20, 4, 8);
        cairo_close_path(cr);
        SetColour(cr, s.trim);
        cairo_fill_preserve(cr);
        Outline(cr, 1.4);
        cairo_restore(cr);
    }
}

// The neck goes first so that the top of the dress covers its lower edge at y = 250. The witch
// flag then chooses between sash, sailor collar and bow, or cloak collar, lining and crescent.
void Body(cairo_t* cr, const PortraitStyle& s) {
    // Neck.
    cairo_move_to(cr, 134, 200);
    cairo_line_to(cr, 134, 250);
    cairo_line_to(cr, 166, 250);
    cairo_line_to(cr, 166, 200);
    cairo_close_path(cr);
    SetColour(cr, s.skin);
    cairo_fill_preserve(cr);
    Outline(cr, 1.6);
    cairo_move_to(cr, 134, 214);
    cairo_curve_to(cr, 145, 228, 155, 228, 166, 214);
    cairo_line_to(cr, 166, 200);
    cairo_line_to(cr, 134, 200);
    cairo_close_path(cr);
    SetColour(cr, s.skin.Mix(Hex(0xb07080), 0.3));
    cairo_fill(cr);
    // Shoulders and dress (or cloak).
    const double wide = s.witch ? 14 : 0;
    // Only the points from the shoulders down move outward for a cloak, so the neckline still fits
    // the neck. The hem spans 58 to 242 for a dress and 44 to 256 for a cloak.
    SmoothRing(cr, {{150, 244},
                    {110, 250},
                    {84 - wide, 276},
                    {70 - wide, 340},
                    {62 - wide, 430},
                    {58 - wide, 520},
                    {242 + wide, 520},
                    {238 + wide, 430},
                    {230 + wide, 340},
                    {216 + wide, 276},
                    {190, 250}});
    SetLinear(cr, 60, 0, 240, 0, {{0, s.outfitShade}, {0.4, s.outfit}, {0.65, s.outfit}, {1, s.outfitShade}});
    cairo_fill_preserve(cr);
    Outline(cr);
    // Arms resting at her sides: a fold line each, and a sash at the waist.
    for (int side = -1; side <= 1; side += 2) {
        // The folds follow the wider cloak: they run from 58 to 62 units off the midline on a
        // dress and from 65 to 76 on a cloak, inside the hem's 92 and 106.
        cairo_move_to(cr, 150 + side * (58 + wide * 0.5), 290);
        cairo_curve_to(cr, 150 + side * (54 + wide * 0.5), 360, 150 + side * (56 + wide), 430, 150 + side * (62 + wide),
                       520);
        SetColour(cr, s.outfitShade.Mix(kInkLine, 0.4));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    if (!s.witch) {
        cairo_move_to(cr, 95, 404);
        cairo_curve_to(cr, 130, 414, 170, 414, 205, 404);
        cairo_line_to(cr, 206, 424);
        cairo_curve_to(cr, 170, 434, 130, 434, 94, 424);
        cairo_close_path(cr);
        SetColour(cr, s.trim);
        cairo_fill_preserve(cr);
        Outline(cr, 1.6);
    }
    if (s.witch) {
        // High pointed collar of the cloak and its lining.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 150 + side * 14, 252);
            cairo_curve_to(cr, 150 + side * 40, 240, 150 + side * 62, 220, 150 + side * 72, 196);
            cairo_curve_to(cr, 150 + side * 70, 236, 150 + side * 60, 262, 150 + side * 30, 282);
            cairo_close_path(cr);
            SetColour(cr, s.trim);
            cairo_fill_preserve(cr);
            Outline(cr, 1.8);
        }
        // The lining starts under the collar and widens to 44 units at the hem. It has to precede
        // the crescent, which sits on its narrow top.
        cairo_move_to(cr, 150, 262);
        cairo_line_to(cr, 128, 520);
        cairo_line_to(cr, 172, 520);
        cairo_close_path(cr);
        SetColour(cr, s.trim.Mix(s.outfitShade, 0.4));
        cairo_fill(cr);
        CrescentPath(cr, 150, 284, 13, 6, -2.4);
        SetColour(cr, Hex(0xf2d070));
        cairo_fill_preserve(cr);
        Outline(cr, 1.4);
    } else {
        // A sailor-style collar and a ribbon.
        for (int side = -1; side <= 1; side += 2) {
            // One pass builds half a collar, its stripe, and a bow loop with its tail. The right
            // pass overlaps the left at the midline.
            cairo_move_to(cr, 150, 290);
            cairo_curve_to(cr, 150 + side * 12, 270, 150 + side * 30, 252, 150 + side * 38, 248);
            cairo_curve_to(cr, 150 + side * 60, 262, 150 + side * 74, 290, 150 + side * 70, 306);
            cairo_curve_to(cr, 150 + side * 40, 310, 150 + side * 20, 305, 150, 290);
            cairo_close_path(cr);
            SetColour(cr, s.outfit.Mix(Hex(0xffffff), 0.6));
            cairo_fill_preserve(cr);
            Outline(cr, 1.6);
            cairo_move_to(cr, 150 + side * 32, 260);
            cairo_curve_to(cr, 150 + side * 50, 272, 150 + side * 60, 290, 150 + side * 60, 300);
            SetColour(cr, s.trim);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            cairo_move_to(cr, 150, 296);
            cairo_curve_to(cr, 150 + side * 18, 282, 150 + side * 34, 290, 150 + side * 30, 306);
            cairo_curve_to(cr, 150 + side * 20, 312, 150 + side * 8, 304, 150, 296);
            cairo_close_path(cr);
            cairo_move_to(cr, 150, 298);
            cairo_line_to(cr, 150 + side * 16, 350);
            cairo_line_to(cr, 150 + side * 4, 346);
            cairo_close_path(cr);
            SetColour(cr, s.trim);
            cairo_fill_preserve(cr);
            Outline(cr, 1.4);
        }
        // Comes after both passes to cover the point where the bow halves meet.
        BlossomPath(cr, 150, 298, 9, -kTau / 4);
        SetColour(cr, Hex(0xffc4dc));
        cairo_fill_preserve(cr);
        Outline(cr, 1.2);
    }
}

// Here side points outward, so cx - side * 17 is the corner by the nose and cx + side * 16 the
// outer one. Openness changes the height of the lids but not the size of the iris, which the clip
// cuts off instead; at 0.5, h falls from 17 to 8.5.
void Eye(cairo_t* cr, const PortraitStyle& s, double cx, double cy, int side) {
    const double open = s.eyeOpen;
    const double h = 17 * open;
    cairo_save(cr);
    // White of the eye.
    cairo_move_to(cr, cx - side * 17, cy - 2 * open);
    cairo_curve_to(cr, cx - side * 10, cy - h, cx + side * 8, cy - h - 1, cx + side * 16, cy - 5 * open);
    cairo_curve_to(cr, cx + side * 14, cy + h * 0.8, cx - side * 10, cy + h * 0.95, cx - side * 17, cy - 2 * open);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xfffafa));
    cairo_fill_preserve(cr);
    // Holds the iris, pupil and glints inside the white. The outer restore lifts the clip again;
    // without it the lids and all later layers would be cut to this eye.
    cairo_clip(cr);
    // Iris, darker at the top under the lid.
    cairo_save(cr);
    // The ellipse is a unit circle under a temporary scale, undone before painting. Cairo keeps
    // the path already built, while the gradient and the 1.4 line are measured in unscaled units;
    // otherwise the line would be stretched too.
    cairo_translate(cr, cx + side * 1, cy + 2);
    cairo_scale(cr, 10.5, 14);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    SetLinear(cr, 0, cy - 12, 0, cy + 16,
              {{0, s.iris.Mix(Hex(0x100818), 0.7)}, {0.55, s.iris}, {1, s.iris.Mix(Hex(0xffffff), 0.55)}});
    cairo_fill_preserve(cr);
    SetColour(cr, s.iris.Mix(Hex(0x100818), 0.6));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + side * 1, cy + 1);
    cairo_scale(cr, 4.2, 6.5);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    SetColour(cr, s.iris.Mix(Hex(0x0a0410), 0.85));
    cairo_fill(cr);
    // The offset of 4 is not multiplied by side, so the large glint lies up and to the left in
    // both eyes, as from one light; only the 1-unit shift follows the iris.
    cairo_arc(cr, cx - 4 + side * 1, cy - 5, 3.6, 0, kTau);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
    cairo_arc(cr, cx + 4 + side * 1, cy + 8, 1.8, 0, kTau);
    SetColour(cr, Hex(0xffffff, 0.85));
    cairo_fill(cr);
    cairo_restore(cr);
    // Upper lid: a thick tapering line with a flick at the outer corner.
    cairo_move_to(cr, cx - side * 18, cy - 1 * open);
    // The lower edge runs out to the flick and a higher edge returns, closing to a point at the
    // inner corner. The fixed offsets of 2, 3, 6 and 7 keep the lid thick even as h shrinks.
    cairo_curve_to(cr, cx - side * 10, cy - h - 2, cx + side * 8, cy - h - 3, cx + side * 19, cy - 7 * open);
    cairo_line_to(cr, cx + side * 22, cy - 10 * open);
    cairo_curve_to(cr, cx + side * 10, cy - h - 7, cx - side * 10, cy - h - 6, cx - side * 18, cy - 1 * open);
    cairo_close_path(cr);
    SetColour(cr, kInkLine);
    cairo_fill(cr);
    // The lower lid uses the ink colour still set from the upper one.
    cairo_move_to(cr, cx - side * 9, cy + h * 0.88);
    cairo_curve_to(cr, cx - side * 2, cy + h * 0.98, cx + side * 6, cy + h * 0.9, cx + side * 12, cy + h * 0.6);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void Face(cairo_t* cr, const PortraitStyle& s) {
    SmoothRing(cr, {{150, 96}, {204, 112}, {206, 160}, {190, 200}, {150, 228}, {110, 200}, {94, 160}, {96, 112}});
    SetRadial(cr, 140, 160, 20, 150, 170, 90, {{0, s.skin.Mix(Hex(0xffffff), 0.25)}, {1, s.skin}});
    cairo_fill_preserve(cr);
    Outline(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 150 + side * 36, 196);
        // Flattens the round soft dot into a blush 14 wide and 6 high from its centre.
        cairo_scale(cr, 14, 6);
        SoftDot(cr, 0, 0, 1, Hex(0xff8098, 0.5));
        cairo_restore(cr);
    }
    Eye(cr, s, 124, 166, -1);
    Eye(cr, s, 176, 166, 1);
    // Brows, nose, mouth.
    SetColour(cr, s.hairShade.Mix(kInkLine, 0.5));
    cairo_set_line_width(cr, 2);
    for (int side = -1; side <= 1; side += 2) {
        // When the eyes are not fully open, the inner end drops from 138 to 140 and the outer
        // rises from 140 to 136, which slants the brows.
        cairo_move_to(cr, 150 + side * 12, 138 - (s.eyeOpen < 1 ? -2 : 0));
        cairo_curve_to(cr, 150 + side * 22, 134, 150 + side * 32, 134, 150 + side * 42, 140 + (s.eyeOpen < 1 ? -4 : 0));
    }
    cairo_stroke(cr);
    cairo_move_to(cr, 151, 190);
    cairo_line_to(cr, 149, 194);
    SetColour(cr, s.skin.Mix(kInkLine, 0.5));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    if (s.smile) {
        // Two arcs of different depth enclose the smile, about 3 units thick in the middle; the
        // other mouth is a single line whose ends dip slightly.
        cairo_move_to(cr, 140, 207);
        cairo_curve_to(cr, 145, 214, 155, 214, 160, 207);
        cairo_curve_to(cr, 155, 210, 145, 210, 140, 207);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xc85a6a));
        cairo_fill_preserve(cr);
        Outline(cr, 1.4);
    } else {
        cairo_move_to(cr, 143, 210);
        cairo_curve_to(cr, 147, 208, 153, 208, 157, 210);
        SetColour(cr, kInkLine);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

// The hair over the head: a cap, then bangs ending in points over the brow.
void FrontHair(cairo_t* cr, const PortraitStyle& s) {
    // Long and short tips alternate. They are listed left to right but walked backwards, because
    // the cap's curve ends on the right at (216, 180).
    const std::vector<P> tips = {{96, 170},  {110, 150}, {124, 176}, {138, 152}, {152, 180},
                                 {166, 150}, {180, 174}, {194, 148}, {206, 168}};
    cairo_move_to(cr, 84, 180);
    cairo_curve_to(cr, 70, 110, 110, 60, 150, 60);
    cairo_curve_to(cr, 190, 60, 232, 110, 216, 180);
    // Testing before decrementing lets the unsigned index run from 8 down to 0 without wrapping.
    for (size_t i = tips.size(); i-- > 0;) {
        const P& t = tips[i];
        // The sine varies the gaps between strands repeatably, always between 112 and 124; i = 0
        // gives 118 and i = 1 about 124. Tips need to stay below that range on screen, as the
        // highest does at 148, or a strand would turn upside down.
        const double notch = 118 + 6 * std::sin(i * 1.7);
        cairo_curve_to(cr, t.x + 4, t.y - 20, t.x + 2, t.y - 6, t.x, t.y);
        cairo_curve_to(cr, t.x - 2, t.y - 20, t.x - 4, notch + 10, t.x - 7, notch);
    }
    // The last notch is at (89, 118), so closing adds the straight left edge down to (84, 180).
    cairo_close_path(cr);
    SetLinear(cr, 0, 60, 0, 180, {{0, s.hair.Mix(Hex(0xffffff), 0.2)}, {1, s.hair}});
    cairo_fill_preserve(cr);
    Outline(cr);
    // A band of shine across the crown.
    cairo_move_to(cr, 100, 96);
    // The two curves pass about 6 units apart at the middle, so strokes 6 wide merge into one band
    // there. One stroke for both keeps the overlap from becoming whiter.
    cairo_curve_to(cr, 125, 84, 175, 84, 200, 96);
    cairo_curve_to(cr, 175, 92, 125, 92, 100, 96);
    SetColour(cr, Hex(0xffffff, 0.55));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Long locks down both sides of the face.
    for (int side = -1; side <= 1; side += 2) {
        // These reach down to y = 330, in front of the shoulders, since this runs after Body.
        cairo_move_to(cr, 150 + side * 56, 120);
        cairo_curve_to(cr, 150 + side * 70, 190, 150 + side * 66, 260, 150 + side * 78, 330);
        cairo_curve_to(cr, 150 + side * 60, 290, 150 + side * 48, 230, 150 + side * 44, 170);
        cairo_close_path(cr);
        VerticalShade(cr, 120, 330, s.hair, s.hairShade);
        Outline(cr, 1.8);
    }
}

// Works in coordinates centred on the brim and adds its own slight anticlockwise lean to the tilt
// of the head. The crown is drawn over the brim, then the band, then the blossoms.
void Hat(cairo_t* cr, const PortraitStyle& s) {
    cairo_save(cr);
    cairo_translate(cr, 150, 84);
    cairo_rotate(cr, -0.08);
    cairo_save(cr);
    cairo_scale(cr, 142, 26);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    VerticalShade(cr, -26, 26, s.outfit.Mix(s.outfitShade, 0.3), s.outfitShade);
    Outline(cr);
    cairo_move_to(cr, -62, 4);
    cairo_curve_to(cr, -50, -60, -10, -100, 60, -82);
    cairo_curve_to(cr, 30, -70, 50, -30, 62, 4);
    cairo_curve_to(cr, 20, 14, -20, 14, -62, 4);
    cairo_close_path(cr);
    VerticalShade(cr, -90, 10, s.outfit, s.outfitShade);
    Outline(cr);
    cairo_move_to(cr, -60, -6);
    cairo_curve_to(cr, -20, 4, 20, 4, 61, -6);
    SetColour(cr, s.trim);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        // The middle blossom sits 6 units higher and the radii shrink 9, 8, 7 to the right.
        BlossomPath(cr, 30 + i * 14, -8 - (i % 2) * 6, 9 - i, i * 0.8);
        SetColour(cr, Hex(0xffbcd8));
        cairo_fill_preserve(cr);
        Outline(cr, 1.2);
    }
    cairo_restore(cr);
}

void HairOrnament(cairo_t* cr) {
    const double spots[2][3] = {{204, 100, 15}, {190, 82, 10}};
    // The entries hold x, y and radius, and x also serves as the turn in radians, so moving a
    // blossom sideways rotates it as well.
    for (const auto& f : spots) PaintBlossom(cr, f[0], f[1], f[2], f[0], Hex(0xffbcd8), kInkLine, 1.4);
}

// The three arcs have radii 30, 40 and 50, inside the 60-unit glow, and start 1.3 radians apart,
// so their gaps do not line up.
void Orb(cairo_t* cr, const PortraitStyle& s) {
    SoftDot(cr, 246, 360, 60, s.aura);
    SoftDot(cr, 246, 360, 24, Hex(0xffffff));
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 246, 360, 30 + i * 10, i * 1.3, i * 1.3 + 2.2);
        SetColour(cr, s.trim.Mix(Hex(0xffffff), 0.4).WithAlpha(0.8));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

}  // namespace

// Transforms are restored before returning, but the colour and line settings are not, so a caller
// that needs its own must save them first.
void DrawPortrait(cairo_t* cr, const PortraitStyle& s) {
    cairo_save(cr);
    cairo_translate(cr, 150, 260);
    // Stretches the 150-unit glow into an oval reaching 180 to the sides and 240 up and down.
    cairo_scale(cr, 1.2, 1.6);
    SoftDot(cr, 0, 0, 150, s.aura);
    cairo_restore(cr);
    if (!s.witch) Wings(cr, s);
    cairo_save(cr);
    cairo_translate(cr, 150, 240);
    // Tilts about (150, 240) at the base of the neck, which stays put while the hair swings. A
    // tilt of 0.1 carries a point 156 units above it about 16 to the right.
    cairo_rotate(cr, s.tilt);
    cairo_translate(cr, -150, -240);
    if (s.twinTails) TwinTails(cr, s);
    BackHair(cr, s);
    cairo_restore(cr);
    Body(cr, s);
    cairo_save(cr);
    cairo_translate(cr, 150, 240);
    // Must match the transform used for the back hair, or the head would come apart from it; Body
    // lies between the two and stays upright.
    cairo_rotate(cr, s.tilt);
    cairo_translate(cr, -150, -240);
    Face(cr, s);
    FrontHair(cr, s);
    if (s.witch)
        Hat(cr, s);
    else
        HairOrnament(cr);
    cairo_restore(cr);
    // Drawn outside the tilt, so the orb keeps its place and covers anything beneath it.
    if (s.orb) Orb(cr, s);
}

}  // namespace assets::pictures
