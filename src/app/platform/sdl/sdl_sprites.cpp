// Drawing pictures. Every variant becomes one textured quad with float corners,
// so bullets moving by fractions of a pixel move smoothly; quads in a row from
// one sheet go out together.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/platform/image.h"
#include "sdl_pictures.h"

namespace plat {

namespace {

// (cx, cy) of the picture lands on (x, y); the picture is scaled and rotated about it.
void DrawPicture(int handle, double x, double y, double cx, double cy, double scaleX, double scaleY,
                 double angle, bool transparent, bool mirrored) {
    const sdl::Picture* picture = sdl::FindPicture(handle);
    if (!picture || !sdl::State().renderer) return;
    if (picture->sheet->surface && handle == sdl::State().target)
        return;  // cannot draw onto itself
    const sdl::Sheet& sheet = *picture->sheet;
    const SDL_Rect& r = picture->rect;
    const sdl::Ink ink = sdl::CurrentInk(0xffffff, transparent);
    // Blended, the wholly transparent margins change nothing on the screen:
    // only the visible part is filled.
    const SDL_Rect v = ink.blend == SDL_BLENDMODE_NONE ? SDL_Rect{0, 0, r.w, r.h} : picture->visible;
    if (v.w <= 0 || v.h <= 0) return;
    const double c = angle == 0 ? 1 : std::cos(angle);
    const double s = angle == 0 ? 0 : std::sin(angle);
    // A mirrored picture shows its texel column t at x = width - t.
    const double left = mirrored ? r.w - v.x - v.w : v.x, right = left + v.w;
    const double top = v.y, bottom = v.y + v.h;
    const double local[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i) {
        const double lx = (local[i][0] - cx) * scaleX, ly = (local[i][1] - cy) * scaleY;
        corners[i] = SDL_FPoint{float(x + lx * c - ly * s), float(y + lx * s + ly * c)};
    }
    const float u = float(sheet.originX + r.x + v.x), t = float(sheet.originY + r.y + v.y);
    SDL_FRect uv{u / sheet.textureW, t / sheet.textureH, float(v.w) / sheet.textureW, float(v.h) / sheet.textureH};
    if (mirrored) {
        uv.x += uv.w;
        uv.w = -uv.w;
    }
    sdl::SpriteDraw sprite{sheet.texture, ink.blend, {}, uv, ink.color, picture->shape.get()};
    std::copy(std::begin(corners), std::end(corners), sprite.corners);
    sdl::QueueSprite(sprite);
}

}  // namespace

void DrawImage(int x, int y, int handle, bool transparent) {
    DrawPicture(handle, x, y, 0, 0, 1, 1, 0, transparent, false);
}

void DrawRotated(double x, double y, double scale, double angle, int handle, bool transparent,
                 bool mirrored) {
    const sdl::Picture* picture = sdl::FindPicture(handle);
    if (!picture) return;
    DrawPicture(handle, x, y, picture->rect.w / 2.0, picture->rect.h / 2.0, scale, scale, angle,
                transparent, mirrored);
}

void DrawRotatedAbout(double x, double y, double cx, double cy, double scale, double angle,
                      int handle, bool transparent, bool mirrored) {
    DrawPicture(handle, x, y, cx, cy, scale, scale, angle, transparent, mirrored);
}

void DrawRotatedXY(double x, double y, double cx, double cy, double scaleX, double scaleY,
                   double angle, int handle, bool transparent, bool mirrored) {
    DrawPicture(handle, x, y, cx, cy, scaleX, scaleY, angle, transparent, mirrored);
}

}  // namespace plat
