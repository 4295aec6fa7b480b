#pragma once
// Drawing steps the stage events share. Angles are radians.

namespace event_draw {

void ClipToField();
void ClipBack();
// System picture (row, cell) centred on (x, y).
void Rotated(int row, int cell, double x, double y, double scale, double angle);
// System picture (row, cell) with its point (px, py) placed on (x, y).
void Pivot(int row, int cell, double x, double y, double px, double py, double scaleX, double scaleY,
           double angle);
void FilledBox(int x1, int y1, int x2, int y2, int r, int g, int b);

}  // namespace event_draw
