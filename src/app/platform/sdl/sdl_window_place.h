#pragma once
// Where the game's window opens in windowed play: 800×600 times the
// display's scale (on Windows at 200 % the window would be tiny otherwise),
// shrunk to fit the work area with its frame but never below 800×600, and
// centred there. The picture scales with the window as it does on a resize.
#include <SDL.h>

namespace plat::sdl {

struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};
struct WindowPlace {
    int x, y, w, h;  // the inside of the window
};

WindowPlace PlaceWindow(double scale, const SDL_Rect& workArea, const WindowFrame& frame);

// How much the system scales what it shows on the display (2 at 200 %); 1
// where it leaves that to nobody's window (Linux).
double DisplayScale(int displayIndex);

// Sizes and places `window` so on the display it is on.
void PlaceWindowOnItsDisplay(SDL_Window* window);

}  // namespace plat::sdl
