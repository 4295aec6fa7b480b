// The window and desktop icon: the emblem on a night-blue disc.
#include "pictures/emblem.h"
#include "pictures/families.h"
#include "pictures/motifs.h"

namespace assets::pictures {

void DrawWindowIcon(PictureWriter& out) {
    Canvas c(256, 256);
    cairo_t* cr = c.Cr();
    cairo_arc(cr, 128, 128, 120, 0, kTau);
    SetRadial(cr, 110, 96, 10, 128, 128, 124, {{0, Hex(0x4a3a80)}, {1, Hex(0x140e2c)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xe8c474));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    PaintEmblem(cr, 128, 110, 0.95);
    out.Write(c, "icon.png");
}

}  // namespace assets::pictures
