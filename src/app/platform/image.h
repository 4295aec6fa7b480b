#pragma once
// Pictures: loading, cutting into cells and drawing. Angles are radians.

namespace plat {

int LoadImage(const char* path);  // -1 when it cannot be loaded
// Cuts a picture into `total` cells of w × h, left to right, then top to bottom.
// Answers 0 and fills `handles`, or -1 (then every handle is -1).
int LoadDividedImage(const char* path, int total, int columns, int rows, int cellW, int cellH,
                     int* handles);
// Images, surfaces and sounds alike.
void DeleteHandle(int handle);
// Answers false for an unknown handle.
bool GetImageSize(int handle, int* width, int* height);

void DrawImage(int x, int y, int handle, bool transparent);
// Centred on (x, y).
void DrawRotated(double x, double y, double scale, double angle, int handle, bool transparent,
                 bool mirrored = false);
// (cx, cy) is the point of the picture placed on (x, y), from its top-left corner.
void DrawRotatedAbout(double x, double y, double cx, double cy, double scale, double angle,
                      int handle, bool transparent, bool mirrored = false);
void DrawRotatedXY(double x, double y, double cx, double cy, double scaleX, double scaleY,
                   double angle, int handle, bool transparent, bool mirrored = false);

}  // namespace plat
