// X11 scales nobody's windows: a window is as many pixels as it asks for.
#include "sdl_window_place.h"

namespace plat::sdl {

double DisplayScale(int) { return 1.0; }

}  // namespace plat::sdl
