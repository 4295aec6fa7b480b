#pragma once
// Shapes that recur across the whole set: cherry petals and blossoms,
// butterflies, stars, crescents, hexagons. Each appends to the current path.
#include "pictures/canvas.h"

namespace assets::pictures {

constexpr double kTau = 6.283185307179586;

// A notched cherry petal with its base at the origin, pointing along +x.
void PetalPath(cairo_t* cr, double length, double width);
// Five petals around (x, y); `turn` in radians.
void BlossomPath(cairo_t* cr, double x, double y, double radius, double turn);
// A butterfly seen from above centred on (x, y), flying along `turn`
// (radians, 0 = +x); `open` 0..1 spreads the wings.
void ButterflyPath(cairo_t* cr, double x, double y, double size, double turn, double open = 1);
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points, double turn);
// A crescent whose bright side faces `turn` (radians).
void CrescentPath(cairo_t* cr, double x, double y, double radius, double thickness, double turn);
void PolygonPath(cairo_t* cr, double x, double y, double radius, int sides, double turn);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

// A filled, edged blossom with a golden heart.
void PaintBlossom(cairo_t* cr, double x, double y, double radius, double turn, const Rgba& fill, const Rgba& edge,
                  double edgeWidth);

}  // namespace assets::pictures
