/*
 * Paints landscape pieces directly onto a cairo context, each adding to what is already there, so
 * the caller stacks them from far to near. The random pieces draw from one generator passed by
 * reference, so adding or reordering calls changes the shapes that come later. CherryTree sets the
 * proportions and hands over to Branch, which calls itself down to the twigs and puts the flowers
 * there.
 */
#include "pictures/scenery.h"

#include <cmath>

#include "pictures/motifs.h"

namespace assets::pictures {
namespace {

// The depth must start at 0 or more, since recursion ends only at exactly 0.
void Branch(cairo_t* cr, SplitMix64& rng, double x, double y, double angle, double length, double width, int depth,
            double bloom, const Rgba& bark, const Rgba& blossom) {
    const double bend = rng.Between(-0.25, 0.25);
    const double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length;
    cairo_move_to(cr, x, y);
    // Both handles lean to the same side, giving one gentle bow. The end point ignores the bend,
    // so children start exactly on the tip.
    cairo_curve_to(cr, x + std::cos(angle + bend) * length * 0.5, y + std::sin(angle + bend) * length * 0.5,
                   ex - std::cos(angle - bend) * length * 0.3, ey - std::sin(angle - bend) * length * 0.3, ex, ey);
    SetColour(cr, bark);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    if (depth == 0) {
        // A cluster of blossoms at each twig end.
        const int flowers = static_cast<int>(3 + 14 * bloom);
        for (int i = 0; i < flowers; ++i) {
            // An even spread of distances crowds the flowers towards the twig end.
            const double r = rng.Between(0, length * 0.9 + 6);
            const double a = rng.Between(0, kTau);
            const double fx = ex + std::cos(a) * r, fy = ey + std::sin(a) * r * 0.8;
            const double size = rng.Between(2.5, 6) * (0.4 + 0.6 * bloom);
            const Rgba c = blossom.Mix(Hex(0xffffff), rng.Between(0, 0.5));
            // Low bloom draws round buds at half size instead of open flowers.
            if (bloom < 0.3) {
                cairo_arc(cr, fx, fy, size * 0.5, 0, kTau);
                SetColour(cr, c.Mix(Hex(0xc04070), 0.4));
            } else {
                BlossomPath(cr, fx, fy, size, a);
                SetColour(cr, c.WithAlpha(0.85));
            }
            cairo_fill(cr);
        }
        return;
    }
    // From depth 6 this gives 2 * 2 * 2 * 3 * 3 * 3 = 216 twig ends, so one more level multiplies
    // the flowers too.
    const int children = depth > 3 ? 2 : 3;
    for (int i = 0; i < children; ++i) {
        // Dividing by 2.0 centres the fan: factors -0.5 and 0.5 for two children, -1, 0 and 1 for
        // three.
        const double spread = (i - (children - 1) / 2.0) * rng.Between(0.35, 0.6);
        Branch(cr, rng, ex, ey, angle + spread + rng.Between(-0.15, 0.15), length * rng.Between(0.62, 0.8),
               width * 0.66, depth - 1, bloom, bark, blossom);
    }
}

}  // namespace

void SkyGradient(cairo_t* cr, int w, int h, const Rgba& top, const Rgba& middle, const Rgba& horizon) {
    SetLinear(cr, 0, 0, 0, h, {{0, top}, {0.55, middle}, {1, horizon}});
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
}

void Stars(cairo_t* cr, SplitMix64& rng, int w, int h, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Between(0, w), y = rng.Between(0, h);
        SoftDot(cr, x, y, rng.Between(1.2, 3.2), Hex(0xfff8ff, rng.Between(0.4, 1)));
    }
}

void Hill(cairo_t* cr, SplitMix64& rng, int w, int h, double y, double amplitude, const Rgba& top, const Rgba& bottom) {
    const double phase = rng.Between(0, kTau), phase2 = rng.Between(0, kTau);
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 8)
        cairo_line_to(cr, x, y + amplitude * (0.6 * std::sin(x * 0.006 + phase) + 0.4 * std::sin(x * 0.017 + phase2)));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    // The wave weights 0.6 and 0.4 add up to 1, so y - amplitude is the highest the ridge can
    // reach.
    SetLinear(cr, 0, y - amplitude, 0, h, {{0, top}, {1, bottom}});
    cairo_fill(cr);
}

void CherryTree(cairo_t* cr, SplitMix64& rng, double x, double y, double size, double bloom, const Rgba& bark,
                const Rgba& blossom) {
    // Painted first so the haze stays behind the branches.
    if (bloom > 0.5) SoftDot(cr, x, y - size * 1.3, size * 1.4, blossom.WithAlpha(0.35 * bloom));
    Branch(cr, rng, x, y, -kTau / 4 + rng.Between(-0.1, 0.1), size * 0.55, size * 0.09, 6, bloom, bark, blossom);
}

void FallingPetals(cairo_t* cr, SplitMix64& rng, int w, int h, int count, const Rgba& colour) {
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Between(0, w), rng.Between(0, h));
        cairo_rotate(cr, rng.Between(0, kTau));
        // Scaling after the rotation flattens each petal along its own axis, as if seen at an
        // angle.
        cairo_scale(cr, 1, rng.Between(0.4, 1));
        PetalPath(cr, rng.Between(6, 13), rng.Between(5, 9));
        SetColour(cr, colour.Mix(Hex(0xffffff), rng.Between(0, 0.5)).WithAlpha(rng.Between(0.5, 0.95)));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

}  // namespace assets::pictures
