#pragma once
// The game's emblem: a cherry blossom held by a white and a black butterfly.
#include "pictures/canvas.h"

namespace assets::pictures {

// Centred on the blossom at (x, y); `scale` 1 gives a blossom of radius 62.
void PaintEmblem(cairo_t* cr, double x, double y, double scale);

}  // namespace assets::pictures
