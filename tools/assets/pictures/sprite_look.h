#pragma once
// The white/black attribute palette every sprite shares, and the painter
// that turns a shape into a glowing bullet-like sprite: a halo, a solid rim
// (so white sprites still read on the white field) and a graded core.
#include "pictures/canvas.h"

namespace assets::pictures {

struct AttributeLook {
    Rgba glow;        // halo around the shape
    Rgba rim;         // edge ring
    Rgba coreCentre;  // core gradient, centre to edge
    Rgba coreEdge;
    Rgba highlight;  // small glint
    Rgba accent;     // markings inside a sprite
};

enum Attribute { kWhite = 0, kBlack = 1 };
const AttributeLook& LookOf(int attribute);

struct Glowing {
    double cx, cy;     // centre of the core gradient
    double radius;     // reach of the core gradient
    double halo;       // halo width beyond the edge
    double rim;        // rim thickness
    double glint = 1;  // strength of the highlight (0 = none)
};
void PaintGlowing(cairo_t* cr, const PathFn& shape, const AttributeLook& look, const Glowing& g);

}  // namespace assets::pictures
