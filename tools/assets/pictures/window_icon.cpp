// The window and desktop icon: the emblem on a night-blue disc.
#include <cstdio>
#include <string>
#include <system_error>

#include "pictures/emblem.h"
#include "pictures/families.h"
#include "pictures/motifs.h"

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

}  // namespace

void DrawWindowIcon(PictureWriter& out) { out.Write(DrawIcon(256), "icon.png"); }

bool WriteDesktopIcons(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool ok = !ec;
    for (int size : {48, 128, 256}) ok = SavePng(DrawIcon(size), folder / ("icon-" + std::to_string(size) + ".png")) && ok;
    if (!ok) std::fprintf(stderr, "pictures: the desktop icons could not be written into %s\n", folder.c_str());
    return ok;
}

}  // namespace assets::pictures
