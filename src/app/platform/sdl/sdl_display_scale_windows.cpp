// The program declares itself aware of each monitor's DPI, so Windows leaves
// its window unscaled: the display's DPI over Windows' 96 is the scale the
// player chose for it.
#include "sdl_window_place.h"

namespace plat::sdl {

double DisplayScale(int displayIndex) {
    constexpr double kUnscaledDpi = 96.0;
    float dpi = 0;
    if (SDL_GetDisplayDPI(displayIndex, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 1.0;
    return dpi / kUnscaledDpi;
}

}  // namespace plat::sdl
