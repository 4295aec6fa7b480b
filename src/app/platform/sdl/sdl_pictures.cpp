// Loading pictures, cutting them into cells, off-screen surfaces and handles.
#include "sdl_pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/platform/archive.h"
#include "app/platform/image.h"
#include "app/platform/log.h"
#include "app/platform/sound.h"

namespace plat {

namespace sdl {

// Waiting draws that use the texture go out before it can disappear. A texture in an atlas page is
// left alone, because other sheets may lie in it too.
Sheet::~Sheet() {
    if (!texture) return;
    FlushDrawingFrom(texture);
    if (!page) SDL_DestroyTexture(texture);
}

}  // namespace sdl

namespace {

using sdl::Picture;
using sdl::Sheet;

struct Table {
    std::vector<Picture> pictures{1};  // handle 0 is never given out
    std::vector<int> freeHandles;
    // The menu makes and releases a full-screen surface every frame; released
    // surfaces wait here to be handed out again instead of being remade.
    std::vector<std::shared_ptr<Sheet>> spareSurfaces;
    // Holds -1 for a texture that failed to load.
    std::unordered_map<std::string, int> modelTextures;  // by game path
};

constexpr size_t kMaxSpareSurfaces = 2;

Table& Pictures() {
    static Table table;
    return table;
}

// Takes the handle freed last, or else grows the table. Growing can move the pictures in memory,
// so a pointer from FindPicture must not be used after this call.
int AddPicture(Picture picture) {
    Table& t = Pictures();
    if (!t.freeHandles.empty()) {
        const int handle = t.freeHandles.back();
        t.freeHandles.pop_back();
        t.pictures[handle] = std::move(picture);
        return handle;
    }
    t.pictures.push_back(std::move(picture));
    return static_cast<int>(t.pictures.size()) - 1;
}

// The decoded picture as a texture, or null. Nothing is logged: a missing
// picture is simply absent.
std::shared_ptr<Sheet> LoadSheet(const char* path, bool mayShare) {
    SDL_Renderer* renderer = sdl::State().renderer;
    if (!renderer || !path) return nullptr;
    SDL_Surface* argb = sdl::DecodePicture(path);
    if (!argb) return nullptr;
    auto sheet = std::make_shared<Sheet>();
    sheet->source = path;
    sheet->width = argb->w;
    sheet->height = argb->h;
    sheet->texelAlpha.resize(static_cast<size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are found through the pitch, in bytes, because a surface row may be longer than its
        // pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) sheet->texelAlpha[static_cast<size_t>(y) * argb->w + x] = row[x] >> 24;
    }
    // A sheet that may not share a page, or finds no place in one, gets a texture of exactly its
    // own size.
    if (!mayShare || !sdl::PlaceInAtlas(*sheet, argb)) {
        sheet->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           argb->w, argb->h);
        if (sheet->texture) SDL_UpdateTexture(sheet->texture, nullptr, argb->pixels, argb->pitch);
        sheet->textureW = argb->w;
        sheet->textureH = argb->h;
    }
    SDL_FreeSurface(argb);
    return sheet->texture ? sheet : nullptr;
}

// A spare must match in size and in alpha, and it still holds its old picture: the caller has to
// clear it. Null when SDL cannot make a new texture.
std::shared_ptr<Sheet> TakeSpareSurface(int width, int height, bool withAlpha) {
    auto& spare = Pictures().spareSurfaces;
    for (auto it = spare.begin(); it != spare.end(); ++it) {
        if ((*it)->width == width && (*it)->height == height && (*it)->alpha == withAlpha) {
            std::shared_ptr<Sheet> sheet = std::move(*it);
            spare.erase(it);
            return sheet;
        }
    }
    auto sheet = std::make_shared<Sheet>();
    sheet->width = sheet->textureW = width;
    sheet->height = sheet->textureH = height;
    sheet->surface = true;
    sheet->alpha = withAlpha;
    sheet->texture = SDL_CreateTexture(sdl::State().renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, width, height);
    return sheet->texture ? sheet : nullptr;
}

}  // namespace

namespace sdl {

SDL_Surface* DecodePicture(const std::string& path) {
    static std::vector<std::uint8_t> file;  // kept to reuse its capacity
    if (!ReadGameFile(path.c_str(), file) || file.empty()) return nullptr;
    // SDL reads straight from `file` without copying it, so the buffer must stay unchanged until
    // decoding is done. The final 1 lets SDL_image close the stream, also on failure.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1);
    if (!decoded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (argb) PrepareAlpha(argb);
    return argb;
}

const Picture* FindPicture(int handle) {
    const auto& pictures = Pictures().pictures;
    // Handle 0, the -1 of a failed load and a freed slot all end here.
    if (handle <= 0 || handle >= static_cast<int>(pictures.size()) || !pictures[handle].sheet)
        return nullptr;
    return &pictures[handle];
}

const Sheet* FindSurface(int handle) {
    const Picture* picture = FindPicture(handle);
    return picture && picture->sheet->surface ? picture->sheet.get() : nullptr;
}

void ReleasePictures() {
    // Dropping the table runs the sheets' destructors, which may flush draws and destroy textures,
    // so the renderer must still exist. Every handle given out before is invalid afterwards.
    Pictures() = Table{};
    ReleaseAtlasReserve();
}

}  // namespace sdl

namespace {

int AddCell(std::shared_ptr<Sheet> sheet, const SDL_Rect& cell) {
    // The visible part and the shape are worked out before the sheet is moved into the picture.
    // The shape keeps only a plain pointer to the sheet, which the picture beside it keeps alive.
    const SDL_Rect visible = sdl::VisiblePart(*sheet, cell);
    auto shape = std::make_shared<const sdl::CellShape>(sdl::ShapeOf(*sheet, cell));
    return AddPicture(Picture{std::move(sheet), cell, visible, std::move(shape)});
}

int AddWholePicture(std::shared_ptr<Sheet> sheet) {
    if (!sheet) return -1;
    const SDL_Rect whole{0, 0, sheet->width, sheet->height};
    const int handle = AddCell(sheet, whole);
    // The only cell has been cut, so the alpha values have done their work.
    sheet->texelAlpha = {};
    return handle;
}

}  // namespace

namespace sdl {

int ModelTexture(const std::string& path) {
    auto& known = Pictures().modelTextures;
    auto found = known.find(path);
    // The result is stored even when it is -1, so a missing file is looked for only once.
    if (found == known.end()) found = known.emplace(path, AddWholePicture(LoadSheet(path.c_str(), false))).first;
    return found->second;
}

}  // namespace sdl

int LoadImage(const char* path) { return AddWholePicture(LoadSheet(path, true)); }

int LoadDividedImage(const char* path, int total, int columns, int rows, int cellW, int cellH,
                     int* handles) {
    if (!handles) return -1;
    // Set before anything can fail, so that the caller finds -1 in every entry after an early
    // return.
    for (int i = 0; i < total; ++i) handles[i] = -1;
    std::shared_ptr<Sheet> sheet = LoadSheet(path, true);
    if (!sheet) return -1;
    // The cells may leave part of the sheet unused, and total may be less than columns times rows,
    // but no cell may reach past the sheet's edge.
    if (total <= 0 || columns <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 ||
        total > columns * rows || columns * cellW > sheet->width || rows * cellH > sheet->height) {
        Log("%s (%dx%d) cannot be cut into %d cells of %dx%d in %d columns and %d rows", path,
            sheet->width, sheet->height, total, cellW, cellH, columns, rows);
        return -1;
    }
    for (int i = 0; i < total; ++i) {
        // Cells are numbered row by row: with 4 columns of 32x32 cells, cell 5 is in column 1 of
        // row 1, at 32, 32.
        const SDL_Rect cell{i % columns * cellW, i / columns * cellH, cellW, cellH};
        handles[i] = AddCell(sheet, cell);
    }
    sheet->texelAlpha = {};
    return 0;
}

int MakeSurface(int width, int height, bool withAlpha) {
    sdl::Backend& s = sdl::State();
    if (!s.renderer) return -1;
    if (width <= 0 || height <= 0) {
        Log("cannot make a surface of %dx%d", width, height);
        return -1;
    }
    std::shared_ptr<Sheet> sheet = TakeSpareSurface(width, height, withAlpha);
    if (!sheet) {
        Log("cannot make a surface of %dx%d (SDL: %s)", width, height, SDL_GetError());
        return -1;
    }
    // Draws still waiting were meant for the present target, so they go out before it is switched.
    sdl::FlushDrawing();
    SDL_SetRenderTarget(s.renderer, sheet->texture);
    // Clears to transparent, or to opaque black without alpha. A reused spare needs this as much
    // as a new texture, whose contents are undefined.
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, withAlpha ? 0 : 255);
    SDL_RenderClear(s.renderer);
    SetDrawTarget(s.target);  // back to where the game was drawing
    // What will be drawn on it is not known: all of it counts as visible.
    const SDL_Rect whole{0, 0, width, height};
    return AddPicture(Picture{std::move(sheet), whole, whole, nullptr});
}

void DeleteHandle(int handle) {
    if (IsSoundHandle(handle)) {
        sdl::DeleteSoundHandle(handle);
        return;
    }
    if (!sdl::FindPicture(handle)) return;
    Table& t = Pictures();
    // The game may delete the surface it is drawing on; drawing then moves to the back buffer
    // before the texture can go.
    if (handle == sdl::State().target) SetDrawTarget(kBackBuffer);
    // Waiting draws may still read what the picture shows.
    sdl::FlushDrawingFrom(t.pictures[handle].sheet->texture);
    // Moved out of the table so that the count below covers only the remaining users. Cells of a
    // divided picture share one sheet: deleting one of four leaves it alive for the other three.
    std::shared_ptr<Sheet> sheet = std::move(t.pictures[handle].sheet);
    t.pictures[handle] = Picture{};
    t.freeHandles.push_back(handle);
    // Only a surface nobody else holds may be handed out again. With two spares already waiting,
    // the sheet is destroyed when this function returns.
    if (sheet->surface && sheet.use_count() == 1 && t.spareSurfaces.size() < kMaxSpareSurfaces)
        t.spareSurfaces.push_back(std::move(sheet));
}

bool GetImageSize(int handle, int* width, int* height) {
    const Picture* picture = sdl::FindPicture(handle);
    if (!picture) return false;
    // The size is that of the cell, not of the whole sheet. Either pointer may be null.
    if (width) *width = picture->rect.w;
    if (height) *height = picture->rect.h;
    return true;
}

}  // namespace plat
