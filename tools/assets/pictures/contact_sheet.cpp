/*
 * Lays thumbnails out in rows of seven on a sheet whose height follows their number, then saves it
 * as one PNG. A tile gets a checkerboard first, the picture centred over it and the label
 * underneath. The thumbnails are painted unscaled, so they should already fit the picture area.
 */
#include "pictures/contact_sheet.h"

#include <cstdio>

namespace assets::pictures {
namespace {

constexpr int kColumns = 7;
// A tile includes its gap: 248 less the margin of 8 leaves 240 for the picture, and 184 less 154
// leaves 30 below it for the label.
constexpr int kTileW = 248, kTileH = 184, kPictureH = 154, kHeader = 48, kMargin = 8;

void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Squares at the right and bottom edges may overhang the area; the clip trims them.
    cairo_clip(cr);
    SetColour(cr, Hex(0x8c8c96));
    cairo_paint(cr);
    SetColour(cr, Hex(0xa8a8b2));
    for (int j = 0; j * 8 < h; ++j)
        for (int i = (j % 2); i * 8 < w; i += 2) cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

bool WriteContactSheet(const std::vector<Thumbnail>& pictures, const std::filesystem::path& file) {
    // Rounds up: 8 pictures need 2 rows, and an empty list gives 0, leaving just the header and
    // margin.
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kTileW + kMargin, kHeader + rows * kTileH + kMargin);
    cairo_t* cr = sheet.Cr();
    SetColour(cr, Hex(0x1c1826));
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 20);
    SetColour(cr, Hex(0xf4e8f0));
    cairo_move_to(cr, kMargin + 4, 32);
    const std::string title = "ZeltavoMirabreth - generated pictures (" + std::to_string(pictures.size()) + ")";
    cairo_show_text(cr, title.c_str());
    cairo_set_font_size(cr, 10);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const double x = kMargin + (i % kColumns) * kTileW;
        const double y = kHeader + (i / kColumns) * kTileH;
        const Canvas& pic = pictures[i].picture;
        Checkerboard(cr, x, y, kTileW - kMargin, kPictureH);
        // Integer halving keeps the offset on whole pixels, so the thumbnail is not resampled; a
        // width of 100 starts 70 in.
        cairo_set_source_surface(cr, pic.Surface(), x + (kTileW - kMargin - pic.Width()) / 2,
                                 y + (kPictureH - pic.Height()) / 2);
        cairo_paint(cr);
        SetColour(cr, Hex(0xe8e0ec));
        cairo_move_to(cr, x + 2, y + kPictureH + 14);
        cairo_show_text(cr, pictures[i].label.c_str());
    }
    if (!SavePng(sheet, file)) {
        std::fprintf(stderr, "pictures: cannot write the contact sheet %s\n", file.string().c_str());
        return false;
    }
    return true;
}

}  // namespace assets::pictures
