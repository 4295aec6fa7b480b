#pragma once
// The medallion look shared by the menu icons and the achievement icons.
#include "pictures/canvas.h"

namespace assets::pictures {

// A shaded badge inside `outer` with a rim, and a fine ring along `inner`.
void PaintBadge(cairo_t* cr, const PathFn& outer, const PathFn& inner, const Rgba& colour, const Rgba& rim);
// A white sign with a thin dark edge and a soft glow, laid on a badge.
void PaintSign(cairo_t* cr, const PathFn& shape, double line = 1.2);

}  // namespace assets::pictures
