// F12 saves the frame about to be shown as a PNG in Screenshots/, named by
// the date and time. It is no game key: the game never sees it, so it is in
// no binding and no replay.
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/platform/dialogs.h"
#include "app/platform/log.h"
#include "app/platform/paths.h"
#include "app/platform/time.h"
#include "sdl_backend.h"

namespace plat::sdl {

namespace {

bool requested = false;

// "Screenshots/2026-12-31_14-42-02.png", with "-2", "-3"… for more in one second.
std::filesystem::path FreeName() {
    DateTime now;
    GetDateTime(&now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    const std::filesystem::path folder = ResolvePath("Screenshots");
    std::filesystem::path file = folder / (std::string(stamp) + ".png");
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    return file;
}

// What the window shows of the game, at the window's own pixels.
SDL_Surface* ReadFrame(SDL_Renderer* renderer) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    const int w = static_cast<int>(viewport.w * scaleX), h = static_cast<int>(viewport.h * scaleY);
    SDL_Surface* frame = w > 0 && h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24) : nullptr;
    if (frame && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        frame = nullptr;
    }
    SDL_SetRenderTarget(renderer, target);
    return frame;
}

}  // namespace

void NoteScreenshotKey(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F12 && !event.key.repeat)
        requested = true;
}

void SaveRequestedScreenshot() {
    if (!requested) return;
    requested = false;
    SDL_Surface* frame = ReadFrame(State().renderer);
    if (!frame) {
        Log("screenshot: the frame cannot be read (SDL: %s)", SDL_GetError());
        return;
    }
    MakeFolder("Screenshots");
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::absolute(FreeName(), ec);
    const std::string name = PathToUtf8(file);
    if (IMG_SavePNG(frame, name.c_str()) == 0)
        Log("screenshot: %s", name.c_str());
    else
        Log("screenshot: cannot write %s (SDL_image: %s)", name.c_str(), IMG_GetError());
    SDL_FreeSurface(frame);
}

}  // namespace plat::sdl
