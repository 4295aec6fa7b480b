#pragma once
// The picture table shared by loading and drawing: images, their cells and surfaces.
#include <memory>
#include <vector>

#include "sdl_backend.h"

namespace plat::sdl {

// One texture; the cells of a divided picture share it.
struct Sheet {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool surface = false;  // a render target from MakeSurface
    bool alpha = true;     // a surface made with an alpha channel
    // Of a loaded picture: which pixels are not wholly transparent, row by row.
    std::vector<bool> seen;
    Sheet() = default;
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet();
};

struct Picture {
    std::shared_ptr<Sheet> sheet;  // null for a free handle
    SDL_Rect rect{};               // the part of the sheet this handle draws
    // Within `rect`, the part outside which every pixel is wholly transparent,
    // with a pixel of margin for filtering. Blending leaves the screen as it is
    // outside it, so that is all a blended draw needs to cover.
    SDL_Rect visible{};
};

// nullptr for an unknown or deleted handle.
const Picture* FindPicture(int handle);
// The sheet of a live surface handle, or nullptr.
const Sheet* FindSurface(int handle);

}  // namespace plat::sdl
