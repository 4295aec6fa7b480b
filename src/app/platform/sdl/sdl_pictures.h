#pragma once
// The picture table shared by loading and drawing: images, their cells and surfaces.
#include <memory>

#include "sdl_backend.h"

namespace plat::sdl {

// One texture; the cells of a divided picture share it.
struct Sheet {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool surface = false;  // a render target from MakeSurface
    bool alpha = true;     // a surface made with an alpha channel
    Sheet() = default;
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet();
};

struct Picture {
    std::shared_ptr<Sheet> sheet;  // null for a free handle
    SDL_Rect rect{};               // the part of the sheet this handle draws
};

// nullptr for an unknown or deleted handle.
const Picture* FindPicture(int handle);
// The sheet of a live surface handle, or nullptr.
const Sheet* FindSurface(int handle);

}  // namespace plat::sdl
