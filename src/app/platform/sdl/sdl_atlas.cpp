// Atlas pages: small pictures share large textures, so that pictures drawn
// one after another from different sheets still go to the renderer together.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "sdl_pictures.h"

namespace plat::sdl {

struct AtlasPage {
    SDL_Texture* texture = nullptr;
    int side = 0;
    int shelfX = 0, shelfY = 0, shelfH = 0;

    AtlasPage() = default;
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;
    ~AtlasPage() {
        FlushDrawingFrom(texture);
        SDL_DestroyTexture(texture);
    }
};

namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestShared = 512;  // larger pictures keep a texture of their own
// Each picture is framed by copies of its edge texels: filtering at its edge
// then reads what it would read from a texture of its own, which clamps.
constexpr int kFrame = 2;

// The page being filled; older pages live as long as their pictures.
std::weak_ptr<AtlasPage>& OpenPage() {
    static std::weak_ptr<AtlasPage> page;
    return page;
}

// Made with the first page, while the game loads: making a page takes Mesa's
// software rasterizer over 10 ms, and the next is wanted amid play, when the
// first beams make their strips.
std::shared_ptr<AtlasPage>& ReservePage() {
    static std::shared_ptr<AtlasPage> page;
    return page;
}

int LargestPageSide() {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(State().renderer, &info) != 0) return 0;
    const int most = std::min(info.max_texture_width, info.max_texture_height);
    return most > 0 ? std::min(kPageSide, most) : kPageSide;
}

std::shared_ptr<AtlasPage> NewPage() {
    const int side = LargestPageSide();
    if (side < kLargestShared + 2 * kFrame) return nullptr;
    auto page = std::make_shared<AtlasPage>();
    page->side = side;
    // Left uncleared: drawing reads only what is placed, frames included.
    page->texture =
        SDL_CreateTexture(State().renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    return page->texture ? page : nullptr;
}

// Room for w × h on the page's current shelf or a new one.
bool Reserve(AtlasPage& page, int w, int h, SDL_Point* at) {
    if (page.shelfX + w > page.side) {
        page.shelfY += page.shelfH;
        page.shelfX = 0;
        page.shelfH = 0;
    }
    if (w > page.side || page.shelfY + h > page.side) return false;
    *at = SDL_Point{page.shelfX, page.shelfY};
    page.shelfX += w;
    page.shelfH = std::max(page.shelfH, h);
    return true;
}

}  // namespace

std::shared_ptr<AtlasPage> PlacePixels(const Uint32* pixels, int w, int h, SDL_Point* at) {
    std::shared_ptr<AtlasPage> page = OpenPage().lock();
    if (!page || !Reserve(*page, w, h, at)) {
        const bool first = !page && !ReservePage();
        page = ReservePage() ? std::move(ReservePage()) : NewPage();
        if (first) ReservePage() = NewPage();
        if (!page || !Reserve(*page, w, h, at)) return nullptr;
        OpenPage() = page;
    }
    const SDL_Rect place{at->x, at->y, w, h};
    SDL_UpdateTexture(page->texture, &place, pixels, w * 4);
    return page;
}

SDL_Texture* PageTexture(const AtlasPage& page) { return page.texture; }

void ReleaseAtlasReserve() { ReservePage().reset(); }
int PageSide(const AtlasPage& page) { return page.side; }

bool PlaceInAtlas(Sheet& sheet, const SDL_Surface* argb) {
    if (!Levers().atlas || argb->w > kLargestShared || argb->h > kLargestShared) return false;
    const int w = argb->w + 2 * kFrame, h = argb->h + 2 * kFrame;
    std::vector<Uint32> framed(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const int from = std::clamp(y - kFrame, 0, argb->h - 1);
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + from * argb->pitch);
        for (int x = 0; x < w; ++x) framed[static_cast<size_t>(y) * w + x] = row[std::clamp(x - kFrame, 0, argb->w - 1)];
    }
    SDL_Point at;
    std::shared_ptr<AtlasPage> page = PlacePixels(framed.data(), w, h, &at);
    if (!page) return false;
    sheet.texture = page->texture;
    sheet.page = std::move(page);
    sheet.originX = at.x + kFrame;
    sheet.originY = at.y + kFrame;
    sheet.textureW = sheet.textureH = sheet.page->side;
    return true;
}

}  // namespace plat::sdl
