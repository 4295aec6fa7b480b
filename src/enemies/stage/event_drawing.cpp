/*
 * Wraps the platform's drawing calls for the stage events, looking up system pictures by row and
 * cell and switching the clip area between the play field and the whole 800 by 600 screen.
 */
#include "event_drawing.h"

#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/system_images.h"
#include "world/object_helpers.h"

namespace event_draw {

void ClipToField() { plat::SetClipArea(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom); }

// Follows ClipToField once the clipped drawing is done.
void ClipBack() { plat::SetClipArea(0, 0, 800, 600); }

void Rotated(int row, int cell, double x, double y, double scale, double angle) {
    plat::DrawRotated(x, y, scale, angle, GetSystemImageHandle(row, cell), true);
}

void Pivot(int row, int cell, double x, double y, double px, double py, double scaleX, double scaleY,
           double angle) {
    plat::DrawRotatedXY(x, y, px, py, scaleX, scaleY, angle, GetSystemImageHandle(row, cell), true);
}

void FilledBox(int x1, int y1, int x2, int y2, int r, int g, int b) {
    plat::DrawBox(x1, y1, x2, y2, plat::GetColor(r, g, b), true);
}

}  // namespace event_draw
