/*
 * Draws one small figure in layers from flat paths, faking a turn about the vertical axis.
 * DrawChibi sets up position, scale and lean once, then the part functions work in coordinates
 * centred on the figure, with y growing downwards. Turn converts a point on the body to its screen
 * x and its depth, which the parts use to slide, squeeze or hide details. The sign of cos(yaw)
 * decides whether wings and back hair go under or over the body. DrawDamaged is separate and tints
 * whatever its callback paints.
 */
#include "pictures/chibi.h"

#include <cmath>

#include "pictures/motifs.h"

namespace assets::pictures {
namespace {

const Rgba kLine = Hex(0x24142c, 0.92);

// Expects the shape as the current path. The fill keeps that path for the outline, and the stroke
// then clears it, so the next shape starts empty.
void FillAndLine(cairo_t* cr, const Rgba& fill, double line = 0.9) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, kLine);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A zero scale would make the matrix non-invertible and put the context into an error state,
    // hence the lower bound.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    // The path survives the restore, so a later stroke has an even width instead of one squashed
    // with the ellipse.
    cairo_restore(cr);
}

struct Turn {
    double c, s;  // cos and sin of the yaw
    // z points towards the viewer at yaw 0. At a quarter turn X becomes z and Depth becomes -x; at
    // a half turn both change sign.
    double X(double x, double z) const { return x * c + z * s; }
    double Depth(double x, double z) const { return z * c - x * s; }
};

void DrawWingPair(cairo_t* cr, const ChibiLook& look, const ChibiPose& pose, const Turn& t) {
    for (int side = -1; side <= 1; side += 2) {
        const double anchor = t.X(side * 3.5, -4);
        // The sign follows cos(yaw) so that a wing keeps pointing away from the body. At yaw pi
        // the right wing's anchor moves from 3.5 to -3.5 and its stretch from 1 to -1 with flap 1.
        // Side-on, 0.14 keeps a thin wing visible, and flap 0 still leaves 55% of the span.
        const double stretch = side * std::max(0.14, std::fabs(t.c)) * (t.c >= 0 ? 1 : -1) * (0.55 + 0.45 * pose.flap);
        cairo_save(cr);
        cairo_translate(cr, anchor, -1);
        // Opposite angles on the two sides make the wings rise or fall together.
        cairo_rotate(cr, -side * pose.lean * 0.12);
        cairo_scale(cr, stretch, 1);
        if (look.wings == Wings::Butterfly) {
            // Upper and lower wing as two lobes reaching outward.
            cairo_move_to(cr, 0, -2);
            cairo_curve_to(cr, 6, -16, 22, -22, 27, -14);
            cairo_curve_to(cr, 30, -6, 18, 0, 2, 1);
            cairo_close_path(cr);
            cairo_move_to(cr, 0, 1);
            cairo_curve_to(cr, 12, 2, 22, 8, 18, 15);
            cairo_curve_to(cr, 14, 20, 6, 14, 0, 5);
            cairo_close_path(cr);
        } else {
            Ellipse(cr, 10, -6, 11, 4.2);
            Ellipse(cr, 9, 3, 8, 3.2);
        }
        // Undo the stretch before painting: the gradient below is given in figure coordinates, and
        // the edge would otherwise be drawn with a distorted pen.
        cairo_restore(cr);
        SetLinear(cr, t.X(side * 2, -4), 0, t.X(side * 26, -4), 0,
                  {{0, look.wing.WithAlpha(look.wing.a * 0.3)}, {1, look.wing}});
        cairo_fill_preserve(cr);
        SetColour(cr, look.wingEdge);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

void DrawDress(cairo_t* cr, const ChibiLook& look, const ChibiPose& pose, const Turn& t) {
    // Added to the lower points only, so the hem swings while the shoulders stay put.
    const double sw = pose.sway * 2;
    if (look.cape) {
        cairo_move_to(cr, -6, -5);
        cairo_curve_to(cr, -14, 4, -17 + sw, 14, -15 + sw, 21);
        cairo_curve_to(cr, -6, 23, 6, 23, 15 + sw, 21);
        cairo_curve_to(cr, 17 + sw, 14, 14, 4, 6, -5);
        cairo_close_path(cr);
        // The cape goes down before the dress, which covers its middle. It shows the trim colour
        // from the front and the darker dress shade from behind.
        FillAndLine(cr, t.c > 0 ? look.trim : look.dressShade);
    }
    // A bell of a dress with a scalloped hem.
    cairo_move_to(cr, -4.5, -5);
    cairo_curve_to(cr, -6, 2, -10 + sw, 10, -11 + sw, 17);
    for (int i = 0; i < 4; ++i) {
        // Four scallops of 5.5 span the hem from -11 to 11, so the last one ends where the right
        // side of the dress begins.
        const double x0 = -11 + sw + i * 5.5;
        cairo_curve_to(cr, x0 + 1.5, 19.5, x0 + 4, 19.5, x0 + 5.5, 17);
    }
    cairo_curve_to(cr, 10 + sw, 10, 6, 2, 4.5, -5);
    cairo_close_path(cr);
    SetLinear(cr, -10, 0, 10, 0, {{0, look.dressShade}, {0.45, look.dress}, {1, look.dressShade}});
    cairo_fill_preserve(cr);
    SetColour(cr, kLine);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // Hem trim.
    SetColour(cr, look.trim);
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, -10.2 + sw, 15.5);
    cairo_curve_to(cr, -4, 17.2, 4, 17.2, 10.2 + sw, 15.5);
    cairo_stroke(cr);
    // A ribbon on the chest, seen only from the front.
    const double depth = t.Depth(0, 5);
    if (depth > 0) {
        const double x = t.X(0, 5);
        cairo_save(cr);
        cairo_translate(cr, x, -1.5);
        // Narrows the ribbon with the turn but never below a fifth, so it does not collapse near
        // profile.
        cairo_scale(cr, std::max(0.2, t.c), 1);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, -4, -2.5);
        cairo_line_to(cr, -4, 2.5);
        cairo_close_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 4, -2.5);
        cairo_line_to(cr, 4, 2.5);
        cairo_close_path(cr);
        cairo_restore(cr);
        FillAndLine(cr, look.trim, 0.6);
    }
    // A bow tied at the back, seen when she faces away.
    if (t.Depth(0, -6) > 0) {
        // Equals -6 times sin(yaw), so the bow is centred from straight behind and slides sideways
        // as she turns.
        const double x = t.X(0, -6);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, x, 8);
            cairo_curve_to(cr, x + side * 3, 4.5, x + side * 6.5, 6, x + side * 5.5, 10);
            cairo_close_path(cr);
            cairo_move_to(cr, x, 8.5);
            cairo_line_to(cr, x + side * 3.5, 15);
            cairo_line_to(cr, x + side * 1.2, 15.5);
            cairo_close_path(cr);
        }
        FillAndLine(cr, look.trim, 0.6);
    }
    // Arms and feet.
    for (int side = -1; side <= 1; side += 2) {
        // Arms and feet close in on the centre line towards profile. Only the arms shift with the
        // lean.
        Ellipse(cr, t.X(side * 6.5, 0) + pose.lean * 0.8, 1.5, 2.0, 4.5);
        FillAndLine(cr, look.dressShade.Mix(look.dress, 0.4), 0.7);
        Ellipse(cr, t.X(side * 3.2, 0), 20, 2.2, 1.8);
        FillAndLine(cr, look.trim, 0.6);
    }
}

// Short hair falls through both branches and draws nothing. No Turn is passed in, so the outline
// is the same at each yaw and DrawChibi's layering does the rest.
void DrawHairBack(cairo_t* cr, const ChibiLook& look, const ChibiPose& pose) {
    const double sw = pose.sway * 2.5;
    if (look.hairStyle == Hair::Long) {
        // Falls to the waist and ends in three points.
        cairo_move_to(cr, -9.5, -14);
        cairo_curve_to(cr, -11, -6, -9.5 + sw, 0, -7.5 + sw, 5);
        cairo_line_to(cr, -4.5 + sw, 2.5);
        cairo_line_to(cr, -2 + sw, 6.5);
        cairo_line_to(cr, 0.5 + sw, 3);
        cairo_line_to(cr, 3 + sw, 6.5);
        cairo_line_to(cr, 5 + sw, 2.5);
        cairo_line_to(cr, 7.5 + sw, 5);
        cairo_curve_to(cr, 9.5 + sw, 0, 11, -6, 9.5, -14);
        cairo_close_path(cr);
        FillAndLine(cr, look.hairShade);
        // A few strands so the back of the head is not a flat blob.
        SetColour(cr, look.hair.Mix(Hex(0xffffff), 0.3).WithAlpha(0.8));
        cairo_set_line_width(cr, 0.8);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, i * 2.4, -8);
            // The sway grows from 0 at the root through 0.4 and 0.7 to its full value at the tip,
            // so strands bend instead of sliding.
            cairo_curve_to(cr, i * 3.0 + sw * 0.4, -4, i * 2.8 + sw * 0.7, 0, i * 2.4 + sw, 3);
        }
        cairo_stroke(cr);
    } else if (look.hairStyle == Hair::Twin) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * 7, -18);
            cairo_curve_to(cr, side * 15, -16, side * 15 + sw, -4, side * 11 + sw, 4);
            cairo_curve_to(cr, side * 9 + sw, 0, side * 9, -10, side * 5, -14);
            cairo_close_path(cr);
            FillAndLine(cr, look.hairShade);
        }
    }
}

void DrawHead(cairo_t* cr, const ChibiLook& look, const ChibiPose& pose, const Turn& t) {
    const double hy = -13;
    // Hair as a full cap; the face is cut into it on the side that faces us.
    Ellipse(cr, 0, hy, 9.4, 9.0);
    SetRadial(cr, -3, hy - 5, 1, 0, hy, 10,
              {{0, look.hair.Mix(Hex(0xffffff), 0.35)}, {0.6, look.hair}, {1, look.hairShade}});
    cairo_fill_preserve(cr);
    SetColour(cr, kLine);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // Near profile and beyond, the hair cap is left whole as the back of the head. The limit also
    // keeps the square root below away from negative values.
    if (t.c > 0.05) {
        // The face slides towards the side she turns to: yaw 0.5 moves it about 2.7 to the right.
        const double fx = t.X(0, 7.5) * 0.75;
        // The square root narrows the face more slowly than the turn itself: at cos 0.25 it keeps
        // half its width, not a quarter.
        Ellipse(cr, fx, hy + 2.8, 7.2 * std::sqrt(t.c), 5.6);
        SetColour(cr, look.skin);
        cairo_fill(cr);
        // Bangs: three locks falling over the brow.
        SetColour(cr, look.hair);
        for (int i = -1; i <= 1; ++i) {
            const double bx = fx + i * 3.6 * t.c;
            cairo_move_to(cr, bx - 3 * t.c, hy - 3);
            cairo_curve_to(cr, bx - 1, hy + 1.5, bx + 0.5, hy + 1.5, bx + 1.8 * t.c, hy + 2.2);
            cairo_line_to(cr, bx + 3 * t.c, hy - 3);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        for (int side = -1; side <= 1; side += 2) {
            const double ex = fx + t.X(side * 3.1, 0) * 0.9;
            // The constant 0.25 keeps a sliver of eye when the turn has squeezed the rest away.
            Ellipse(cr, ex, hy + 3.0, 1.35 * t.c + 0.25, 1.9);
            SetColour(cr, look.eyes);
            cairo_fill(cr);
            Ellipse(cr, ex - 0.4, hy + 2.3, 0.5, 0.6);
            SetColour(cr, Hex(0xffffff));
            cairo_fill(cr);
        }
        // Cheeks.
        for (int side = -1; side <= 1; side += 2) {
            Ellipse(cr, fx + side * 4.6 * t.c, hy + 5.6, 1.4 * t.c, 0.8);
            SetColour(cr, Hex(0xff8aa8, 0.45));
            cairo_fill(cr);
        }
    }
    // Side locks framing the face.
    for (int side = -1; side <= 1; side += 2) {
        const double lx = t.X(side * 8, 2);
        // Skips the lock on the far side of the head. At yaw 1 the right one has depth about -5.6
        // and goes, the left about 7.8 and stays; from straight behind both are at -2 and remain.
        if (t.Depth(side * 8, 2) < -3) continue;
        cairo_move_to(cr, lx - 1.5, hy - 2);
        cairo_curve_to(cr, lx - 2 + pose.sway, hy + 6, lx + pose.sway, hy + 10, lx + 0.5 + pose.sway, hy + 11);
        cairo_curve_to(cr, lx + 2, hy + 6, lx + 2, hy + 2, lx + 1.5, hy - 2);
        cairo_close_path(cr);
        FillAndLine(cr, look.hair, 0.6);
    }
    if (look.witchHat) {
        cairo_save(cr);
        // Moves the origin to the brim, so the extra tilt turns the hat about its own base on top
        // of the whole figure's lean.
        cairo_translate(cr, 0, hy - 6);
        cairo_rotate(cr, pose.lean * 0.15);
        Ellipse(cr, 0, 0, 15, 3.6);
        FillAndLine(cr, look.hat);
        cairo_move_to(cr, -7.5, -0.5);
        cairo_curve_to(cr, -6, -8, -1, -12.5, 7 + pose.sway * 2, -15);
        cairo_curve_to(cr, 3, -12, 5, -6, 7.5, -0.5);
        cairo_close_path(cr);
        FillAndLine(cr, look.hat);
        cairo_move_to(cr, -7.2, -1.8);
        cairo_curve_to(cr, -2, -0.4, 2, -0.4, 7.2, -1.8);
        SetColour(cr, look.hatBand);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        BlossomPath(cr, 5.5, -3, 3.2, 0.3);
        FillAndLine(cr, Hex(0xffb0d0), 0.5);
        cairo_restore(cr);
    } else {
        // A cherry blossom pinned over one ear.
        const double ox = t.X(6.5, 2);
        // At a quarter turn the depth is -6.5 and the blossom is hidden; from straight behind it
        // is -2, so it shows on the opposite side of the screen.
        if (t.Depth(6.5, 2) > -4) PaintBlossom(cr, ox, hy - 6, 3.4, 0.4, Hex(0xffb4d2), kLine, 0.5);
    }
}

}  // namespace

void DrawChibi(cairo_t* cr, double cx, double cy, double size, const ChibiLook& look, const ChibiPose& pose) {
    const Turn t{std::cos(pose.yaw), std::sin(pose.yaw)};
    cairo_save(cr);
    // The translation comes before the scale, so bob has to be multiplied by size to stay in
    // proportion.
    cairo_translate(cr, cx, cy + pose.bob * size);
    cairo_scale(cr, size, size);
    cairo_rotate(cr, pose.lean * 0.16);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (look.aura.a > 0) {
        cairo_save(cr);
        cairo_scale(cr, 1.0, 1.25);
        SoftDot(cr, 0, 0, 27, look.aura);
        cairo_restore(cr);
    }
    // Later parts cover earlier ones. From the front, wings and back hair go under the dress and
    // head; from behind, the same two are painted last, with the wings on top.
    const bool backToUs = t.c < 0;
    if (look.wings != Wings::None && !backToUs) DrawWingPair(cr, look, pose, t);
    if (!backToUs) DrawHairBack(cr, look, pose);
    DrawDress(cr, look, pose, t);
    DrawHead(cr, look, pose, t);
    if (backToUs) DrawHairBack(cr, look, pose);
    if (look.wings != Wings::None && backToUs) DrawWingPair(cr, look, pose, t);
    cairo_restore(cr);
}

void DrawDamaged(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& draw) {
    // The group isolates the drawing, so the wash sees its pixels alone and not what the context
    // already holds.
    cairo_push_group(cr);
    draw(cr);
    // ATOP tints where the group has coverage and leaves transparent areas clear. Popping the
    // group brings back the caller's operator for the final paint.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // Assumes the origin is the picture's top-left corner. For 64×64 the radius is 38.4; the
    // corners lie further out and take the last stop's colour.
    SetRadial(cr, width / 2.0, height / 2.0, 0, width / 2.0, height / 2.0, std::max(width, height) * 0.6,
              {{0, Hex(0xfff4ec, 0.5)}, {1, Hex(0xff3a30, 0.55)}});
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

}  // namespace assets::pictures
