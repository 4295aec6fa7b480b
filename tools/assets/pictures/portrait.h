#pragma once
// Bust portraits for the cut-ins and the HUD's portrait panel, drawn in a
// 300×500 cell with the figure a little left of centre (the panel shows the
// middle of the cell).
#include "pictures/canvas.h"

namespace assets::pictures {

struct PortraitStyle {
    Rgba skin, hair, hairShade, iris;
    Rgba outfit, outfitShade, trim;
    Rgba wing, aura;
    bool witch = false;    // hat and high-collared cloak instead of wings
    bool twinTails = false;  // two tails tied high, swinging out past the shoulders
    double eyeOpen = 1.0;  // below 1 narrows the eyes
    bool smile = true;
    bool orb = false;  // a light held beside her
    double tilt = 0;   // head tilt, radians
};

void DrawPortrait(cairo_t* cr, const PortraitStyle& style);

}  // namespace assets::pictures
