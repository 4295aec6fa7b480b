// The window and the backend's lifetime.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "app/platform/log.h"
#include "app/platform/text.h"
#include "app/platform/window.h"
#include "app/platform/model_geometry.h"
#include "sdl_backend.h"
#include "sdl_window_place.h"

namespace plat {

namespace sdl {

// The static is built on the first call, whichever code asks first. Callers share this one object
// by reference, so the reset in End reaches them too.
Backend& State() {
    static Backend state;
    return state;
}

}  // namespace sdl

namespace {

constexpr int kGameIcon = 101;

// What the game asks for before the window exists.
struct WindowSettings {
    std::string title = "ZeltavoMirabreth";
    bool icon = false;
    bool windowed = false;  // the default is full screen
    bool audioOpen = false;
    bool quit = false;
};

// End clears only audioOpen here, so a title, icon or window mode chosen before Init waits for
// OpenWindow, and one chosen earlier still holds if Init runs again.
WindowSettings& Settings() {
    static WindowSettings settings;
    return settings;
}

// Called from both SetWindowIcon and OpenWindow: whichever comes second finds the window and the
// flag together, so the icon may be asked for before or after Init.
void ApplyIcon() {
    SDL_Window* window = sdl::State().window;
    if (window && Settings().icon) sdl::ShowGameIcon(window);
}

void ApplyWindowMode() {
    SDL_Window* window = sdl::State().window;
    const bool windowed = Settings().windowed;
    // Full screen is left before the window is placed, because the size and position set next are
    // meant for an ordinary window.
    SDL_SetWindowFullscreen(window, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (windowed) sdl::PlaceWindowOnItsDisplay(window);
    SDL_ShowCursor(windowed ? SDL_ENABLE : SDL_DISABLE);
}

bool OpenWindow() {
    sdl::Backend& s = sdl::State();
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | (Settings().windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    s.window = SDL_CreateWindow(Settings().title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, sdl::kScreenW, sdl::kScreenH, flags);
    if (!s.window) {
        Log("no display: cannot open the game window (SDL: %s)", SDL_GetError());
        return false;
    }
    // The display and the borders can only be asked of an existing window, so it is created at the
    // base size first and resized here.
    if (Settings().windowed) sdl::PlaceWindowOnItsDisplay(s.window);
    SDL_ShowCursor(Settings().windowed ? SDL_ENABLE : SDL_DISABLE);
    ApplyIcon();
    return true;
}

// A failure returns at once and leaves the libraries already started as they are; Init then calls
// End, which shuts them down.
bool StartSdl() {
    sdl::UseRealDisplaysOnly();
    constexpr Uint32 kSystems =
        SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
    if (SDL_Init(kSystems) != 0) {
        Log("no display: cannot open the game window (SDL: %s)", SDL_GetError());
        return false;
    }
    // IMG_Init returns the set of formats that are ready, not an error code, so the PNG bit itself
    // is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log("no PNG support: cannot load pictures (SDL_image: %s)", IMG_GetError());
        return false;
    }
    if (TTF_Init() != 0) {
        Log("no font support: cannot draw text (SDL_ttf: %s)", TTF_GetError());
        return false;
    }
    return true;
}

}  // namespace

void SetWindowIcon(int resourceId) {
    Settings().icon = resourceId == kGameIcon;
    if (!Settings().icon) Log("window icon %d is unknown: the window keeps no icon", resourceId);
    ApplyIcon();
}

void SetWindowTitle(const char* cp932) {
    // A null title becomes an empty one. The UTF-8 text is kept even without a window, for
    // OpenWindow to use.
    Settings().title = text::ToUtf8(cp932 ? cp932 : "");
    if (sdl::State().window) SDL_SetWindowTitle(sdl::State().window, Settings().title.c_str());
}

void SetGraphMode(int width, int height, int, int) {
    if (width != sdl::kScreenW || height != sdl::kScreenH)
        Log("graph mode %dx%d is not offered: the screen stays %dx%d", width, height, sdl::kScreenW,
            sdl::kScreenH);
}

void SetWindowed(bool windowed) {
    Settings().windowed = windowed;
    // Before Init only the setting changes, and OpenWindow reads it when it picks its flags.
    if (sdl::State().window) ApplyWindowMode();
}

bool IsWindowed() { return Settings().windowed; }

// The log always goes to stderr; there is no log file to switch.
void SetLogFileEnabled(bool) {}

int Init() {
    // Cleared so that a quit request from an earlier run does not end this one at its first
    // ProcessMessages.
    Settings().quit = false;
    ResetView3D();
    if (!StartSdl() || !OpenWindow() || !sdl::CreateRenderer()) {
        End();
        return -1;
    }
    SetDrawTarget(kBackBuffer);
    // Without a device the game plays on in silence.
    Settings().audioOpen = sdl::OpenAudio();
    return 0;
}

// The order matters: fonts are closed while SDL_ttf still runs, pictures go before the renderer
// that owns their textures, the renderer before its window, and SDL itself last. Assigning a fresh
// Backend clears the window pointer that SetWindowed, SetWindowTitle and ProcessMessages test.
void End() {
    sdl::Backend& s = sdl::State();
    if (Settings().audioOpen) sdl::CloseAudio();
    Settings().audioOpen = false;
    sdl::ReleaseFonts();
    sdl::ReleasePictures();
    TTF_Quit();
    IMG_Quit();
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    s = sdl::Backend{};
    SDL_Quit();
}

int ProcessMessages() {
    SDL_Event event;
    // A quit event does not break the loop: the events behind it are still handled, and the flag
    // stays set, so later calls return 1 too until Init clears it.
    while (sdl::State().window && SDL_PollEvent(&event)) {
        // SDL raises SDL_QUIT for the window's close button and for SIGINT / SIGTERM.
        if (event.type == SDL_QUIT) Settings().quit = true;
        sdl::HandleInputEvent(event);
        sdl::NoteScreenshotKey(event);
    }
    return Settings().quit ? 1 : 0;
}

bool FramesShown() { return true; }

}  // namespace plat
