/*
 * Wraps the platform's text, box, line and width calls for the menus, fixing the colour to white
 * and turning a font index into its handle from the shared table at each call.
 */
#include "menu_draw.h"

#include <cstring>

#include "app/platform/draw.h"
#include "app/platform/font.h"

namespace {

plat::Color White() { return plat::GetColor(255, 255, 255); }

}  // namespace

void DrawMenuText(int x, int y, const char* text, FontIndex font) {
    plat::DrawText(x, y, text, White(), fonts[font].handle);
}

void DrawHeading(const char* text) { DrawMenuText(50, 50, text, kFont26); }

void DrawWhiteBox(int x1, int y1, int x2, int y2, bool filled) {
    plat::DrawBox(x1, y1, x2, y2, White(), filled);
}

void DrawWhiteLine(int x1, int y1, int x2, int y2) { plat::DrawLine(x1, y1, x2, y2, White()); }

int MenuTextWidth(const char* text, FontIndex font) {
    // The length passed is in bytes, so a two-byte character counts as two.
    return plat::GetTextWidth(text, static_cast<int>(std::strlen(text)), fonts[font].handle);
}
