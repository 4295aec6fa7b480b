#pragma once
// The picture table shared by loading and drawing: images, their cells and surfaces.
#include <memory>
#include <string>
#include <vector>

#include "sdl_backend.h"

namespace plat::sdl {

struct AtlasPage;
struct StripTileSets;

// One picture as loaded; the cells of a divided picture share it. Small
// pictures lie in a shared atlas page, the others in a texture of their own.
struct Sheet {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::shared_ptr<AtlasPage> page;  // null: `texture` is the sheet's own
    int originX = 0, originY = 0;     // of the sheet in its texture
    int textureW = 0, textureH = 0;
    bool surface = false;  // a render target from MakeSurface
    bool alpha = true;     // a surface made with an alpha channel
    std::string source;    // the game path of a loaded picture
    // Strips made from the sheet's pictures for rows of overlapping pieces.
    std::shared_ptr<StripTileSets> stripTiles;
    // Of a loaded picture, until it is cut into cells: the alpha of its
    // pixels, row by row.
    std::vector<Uint8> texelAlpha;
    Sheet() = default;
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet();
};

// What a loaded cell shows, in texture coordinates, for the passes over the frame.
struct CellShape {
    // Filtered samples anywhere inside are wholly opaque; empty when there is
    // no such part.
    SDL_FRect opaque{};
    Sheet* sheet = nullptr;  // the sheet the cell was cut from
};

struct Picture {
    std::shared_ptr<Sheet> sheet;  // null for a free handle
    SDL_Rect rect{};               // the part of the sheet this handle draws
    // Within `rect`, the part outside which every pixel is wholly transparent,
    // with a pixel of margin for filtering. Blending leaves the screen as it is
    // outside it, so that is all a blended draw needs to cover.
    SDL_Rect visible{};
    std::shared_ptr<const CellShape> shape;  // null for surfaces: what they show changes
};

// The visible part of `cell` of a loaded sheet, relative to the cell; empty
// when all of it is transparent.
SDL_Rect VisiblePart(const Sheet& sheet, const SDL_Rect& cell);
CellShape ShapeOf(Sheet& sheet, const SDL_Rect& cell);

// A picture file's pixels as ARGB8888, prepared for this renderer's textures;
// null when it cannot be read. The caller frees it.
SDL_Surface* DecodePicture(const std::string& path);

// w × h prepared pixels in the page being filled, or a new one; null when
// they fit no page. `at` is where they went.
std::shared_ptr<AtlasPage> PlacePixels(const Uint32* pixels, int w, int h, SDL_Point* at);
SDL_Texture* PageTexture(const AtlasPage& page);
int PageSide(const AtlasPage& page);
// Lets the page kept in reserve go (End, with the pictures).
void ReleaseAtlasReserve();

// Copies the prepared pixels into an atlas page and points the sheet there;
// false for a picture too large to share a page (or with the atlas off).
bool PlaceInAtlas(Sheet& sheet, const SDL_Surface* argb);

// The texture picture of a model, in a texture of its own (its texture
// coordinates span the whole texture): loaded on first use and kept until the
// pictures go; -1 when it cannot be loaded, and it is not tried again.
int ModelTexture(const std::string& path);

// nullptr for an unknown or deleted handle.
const Picture* FindPicture(int handle);
// The sheet of a live surface handle, or nullptr.
const Sheet* FindSurface(int handle);

}  // namespace plat::sdl
