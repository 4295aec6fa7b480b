// What a cell of a loaded picture shows: found once, when it is cut.
#include <algorithm>
#include <vector>

#include "sdl_pictures.h"

namespace plat::sdl {

namespace {

Uint8 AlphaAt(const Sheet& sheet, const SDL_Rect& cell, int x, int y) {
    return sheet.texelAlpha[static_cast<size_t>(cell.y + y) * sheet.width + cell.x + x];
}

// The largest rectangle of wholly opaque texels, relative to the cell: each
// row's run heights, then the widest rectangle under them.
SDL_Rect LargestOpaqueRect(const Sheet& sheet, const SDL_Rect& cell) {
    std::vector<int> height(cell.w + 1, 0);  // a 0 at the end closes every run
    std::vector<int> starts;
    SDL_Rect best{0, 0, 0, 0};
    for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) height[x] = AlphaAt(sheet, cell, x, y) == 255 ? height[x] + 1 : 0;
        starts.clear();
        for (int x = 0; x <= cell.w; ++x) {
            int start = x;
            while (!starts.empty() && height[starts.back()] >= height[x]) {
                const int top = starts.back();
                starts.pop_back();
                start = starts.empty() ? 0 : starts.back() + 1;
                const int w = x - start, h = height[top];
                if (w * h > best.w * best.h) best = SDL_Rect{start, y - h + 1, w, h};
            }
            starts.push_back(x);
        }
    }
    return best;
}

}  // namespace

SDL_Rect VisiblePart(const Sheet& sheet, const SDL_Rect& cell) {
    int left = cell.w, top = cell.h, right = -1, bottom = -1;
    for (int y = 0; y < cell.h; ++y)
        for (int x = 0; x < cell.w; ++x)
            if (AlphaAt(sheet, cell, x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return SDL_Rect{0, 0, 0, 0};
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(cell.w - 1, right + 1);
    bottom = std::min(cell.h - 1, bottom + 1);
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

CellShape ShapeOf(Sheet& sheet, const SDL_Rect& cell) {
    CellShape shape;
    shape.sheet = &sheet;
    const SDL_Rect r = LargestOpaqueRect(sheet, cell);
    // A filtered sample reads the texels within half a texel of it; a little
    // more is kept off for the rounding of texture coordinates.
    constexpr float kInset = 0.55f;
    if (r.w >= 2 && r.h >= 2) {
        const float x = float(sheet.originX + cell.x + r.x) + kInset, y = float(sheet.originY + cell.y + r.y) + kInset;
        const float w = float(sheet.textureW), h = float(sheet.textureH);
        shape.opaque = SDL_FRect{x / w, y / h, (r.w - 2 * kInset) / w, (r.h - 2 * kInset) / h};
    }
    return shape;
}

}  // namespace plat::sdl
