#pragma once
// The small figures of the play field (the heroine, the fairies, the boss
// sprite) share one drawing: a turning, leaning chibi with hair, dress,
// wings and an optional hat, sized for a 64×64 cell.
#include "pictures/canvas.h"

namespace assets::pictures {

enum class Wings { None, Butterfly, Fairy };
enum class Hair { Long, Short, Twin };

struct ChibiLook {
    Rgba skin, hair, hairShade, eyes;
    Rgba dress, dressShade, trim;
    Rgba wing, wingEdge;
    Rgba aura;
    Wings wings = Wings::None;
    Hair hairStyle = Hair::Long;
    bool witchHat = false;
    bool cape = false;
    Rgba hat, hatBand;
};

struct ChibiPose {
    double yaw = 0;   // radians; 0 faces the viewer, pi shows the back
    double lean = 0;  // -1..1, leaning into a sideways move
    double flap = 1;  // 0..1, how far the wings are open
    double bob = 0;   // vertical offset in pixels
    double sway = 0;  // -1..1, hair and hem swing
};

// Draws the figure centred on (cx, cy); `size` 1 fills a 64×64 cell.
void DrawChibi(cairo_t* cr, double cx, double cy, double size, const ChibiLook& look, const ChibiPose& pose);

// Draws `draw` and washes it with a red-white flash: the damage sheets.
void DrawDamaged(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& draw);

}  // namespace assets::pictures
