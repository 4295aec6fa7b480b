// SDL gives every window it makes the program's own icon (101, the only
// one), from which Windows takes the image drawn for each size it shows: 16
// pixels in the title bar, 32 and more in the taskbar. A picture set here
// would be shrunk into them instead.
#include "sdl_backend.h"

namespace plat::sdl {

void ShowGameIcon(SDL_Window*) {}

}  // namespace plat::sdl
