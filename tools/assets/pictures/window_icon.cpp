// The window and desktop icon: the emblem on a night-blue disc.
#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>

#include "pictures/emblem.h"
#include "pictures/families.h"
#include "pictures/motifs.h"
#include "pictures/sprite_look.h"

namespace assets::pictures {

namespace {

// Drawn on a 256-pixel grid and scaled, so every size is sharp.
Canvas DrawIcon(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.Cr();
    cairo_scale(cr, size / 256.0, size / 256.0);
    cairo_arc(cr, 128, 128, 120, 0, kTau);
    SetRadial(cr, 110, 96, 10, 128, 128, 124, {{0, Hex(0x4a3a80)}, {1, Hex(0x140e2c)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xe8c474));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    PaintEmblem(cr, 128, 110, 0.95);
    return c;
}

// Scaled down, the picture above blurs into a muddy disc: the small sizes
// are drawn for their own pixels instead. No glow; the blossom fills the
// disc; lines a pixel wide or more; from 32 pixels up the butterflies come
// back as flat wings in their attributes' colours.
Canvas DrawSmallIcon(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.Cr();
    const double s = size, mid = s / 2;
    const double line = std::max(1.0, s / 24);
    cairo_arc(cr, mid, mid, mid - line / 2, 0, kTau);
    SetRadial(cr, mid * 0.85, mid * 0.75, 0, mid, mid, mid, {{0, Hex(0x4a3a80)}, {1, Hex(0x140e2c)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xe8c474));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    const bool wings = size >= 32;
    if (wings) {
        for (int side = 0; side < 2; ++side) {
            const double sign = side == 0 ? -1 : 1;
            ButterflyPath(cr, mid + sign * s * 0.19, mid + s * 0.16, s * 0.3, -kTau / 4 + sign * 0.45);
            const AttributeLook& look = LookOf(side);
            SetColour(cr, look.coreEdge);
            cairo_fill_preserve(cr);
            SetColour(cr, look.rim);
            cairo_set_line_width(cr, line * 0.75);
            cairo_stroke(cr);
        }
    }
    const double r = s * (wings ? 0.27 : 0.37), y = wings ? mid - s * 0.07 : mid;
    BlossomPath(cr, mid, y, r, -kTau / 4);
    SetRadial(cr, mid, y, r * 0.1, mid, y, r, {{0, Hex(0xffffff)}, {1, Hex(0xf8a4c6)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xc85088));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_arc(cr, mid, y, std::max(1.0, r * 0.22), 0, kTau);
    SetColour(cr, Hex(0xffd860));
    cairo_fill(cr);
    return c;
}

}  // namespace

void DrawWindowIcon(PictureWriter& out) { out.Write(DrawIcon(256), "icon.png"); }

bool WriteDesktopIcons(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool ok = !ec;
    for (int size : kDesktopIconSizes) {
        const Canvas icon = size <= 64 ? DrawSmallIcon(size) : DrawIcon(size);
        ok = SavePng(icon, folder / ("icon-" + std::to_string(size) + ".png")) && ok;
    }
    if (!ok) std::fprintf(stderr, "pictures: the desktop icons could not be written into %s\n", folder.c_str());
    return ok;
}

}  // namespace assets::pictures
