/*
 * Works out the size and position of the windowed game and applies them. PlaceWindowOnItsDisplay
 * gathers the display's usable area, its scale and the window's borders from SDL, with a fallback
 * for each SDL query that fails, and PlaceWindow does the arithmetic without touching a window.
 */
#include "sdl_window_place.h"

#include <algorithm>
#include <cmath>

#include "sdl_backend.h"

namespace plat::sdl {

WindowPlace PlaceWindow(double scale, const SDL_Rect& workArea, const WindowFrame& frame) {
    const int frameW = frame.left + frame.right, frameH = frame.top + frame.bottom;
    // With a work area of 1920x1040 at 0,0, a 30 pixel title bar as the only border and scale 2,
    // fit is min(2.4, 1.683): the inside becomes 1347x1010 at 286,30.
    const double fit = std::min(static_cast<double>(workArea.w - frameW) / kScreenW,
                                static_cast<double>(workArea.h - frameH) / kScreenH);
    const double s = std::max(1.0, std::min(scale, fit));
    const int w = static_cast<int>(std::lround(kScreenW * s)), h = static_cast<int>(std::lround(kScreenH * s));
    // A window larger than the work area keeps its title bar inside it.
    return {workArea.x + std::max(0, (workArea.w - w - frameW) / 2) + frame.left,
            workArea.y + std::max(0, (workArea.h - h - frameH) / 2) + frame.top, w, h};
}

void PlaceWindowOnItsDisplay(SDL_Window* window) {
    // SDL answers with a negative index on failure; display 0 is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(display, &area) != 0 && SDL_GetDisplayBounds(display, &area) != 0)
        area = {0, 0, kScreenW, kScreenH};
    WindowFrame frame;
    // Unknown (no window manager yet) leaves it 0.
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) frame = {};
    const WindowPlace place = PlaceWindow(DisplayScale(display), area, frame);
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
}

}  // namespace plat::sdl
