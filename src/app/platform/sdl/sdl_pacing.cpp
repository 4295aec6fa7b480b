// Who paces the frames: the display's retrace where it runs at the game's 60
// Hz (no tearing, no timer jitter), else the game's own timer, as everywhere
// the retrace would run the game too fast or too slow.
#include "app/platform/log.h"
#include "app/platform/window.h"
#include "sdl_backend.h"

namespace plat {

namespace sdl {

int DisplayRefreshHz() {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(State().window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void ChoosePacing(int refreshHz) {
    Backend& s = State();
    const bool suits = refreshHz >= 59 && refreshHz <= 61;
    s.retrace = suits && SDL_RenderSetVSync(s.renderer, 1) == 0;
    if (!s.retrace) SDL_RenderSetVSync(s.renderer, 0);
    if (s.retrace)
        Log("pacing: the display's retrace (%d Hz)", refreshHz);
    else if (suits)
        Log("pacing: the timer (the renderer cannot wait for the retrace: %s)", SDL_GetError());
    else
        Log("pacing: the timer (the display runs at %d Hz)", refreshHz);
}

}  // namespace sdl

bool FlipWaitsForRetrace() { return sdl::State().retrace; }

}  // namespace plat
