#pragma once
// 2-D drawing onto the back buffer or an off-screen surface.
#include <cstdint>

namespace plat {

using Color = std::uint32_t;  // 0x00RRGGBB

constexpr int kBackBuffer = -2;

enum BlendMode : int {
    kBlendNone = 0,
    kBlendAlpha = 1,
    kBlendAdd = 2,
    kBlendSubtract = 3,
    kBlendInvertDest = 9,  // source × (1 − destination)
};

Color GetColor(int r, int g, int b);

void SetDrawTarget(int handle);  // kBackBuffer or a surface from MakeSurface
int MakeSurface(int width, int height, bool withAlpha);
void ClearScreen();
void Flip();

void SetBilinearFiltering(bool on);
void SetClipArea(int x1, int y1, int x2, int y2);  // x2, y2 exclusive
// param is clamped to 0..255.
void SetBlendMode(int mode, int param);
void SetBrightness(int r, int g, int b);

void DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled);
void DrawLine(int x1, int y1, int x2, int y2, Color color, int thickness = 1);
void DrawCircle(int x, int y, int radius, Color color, bool filled);
void DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, Color color, bool filled);

}  // namespace plat
