// The glyph cache: each character of each font is rendered once into an atlas
// page; texts are then drawn from the pages glyph by glyph.
#include <algorithm>
#include <string>
#include <vector>

#include "app/platform/text.h"
#include "sdl_fonts.h"

namespace plat::sdl {

namespace {

constexpr int kPadding = 1;  // keeps bilinear filtering from bleeding between glyphs

// The Unicode code point of one CP932 character.
char32_t CodePoint(std::uint16_t code) {
    char bytes[2];
    int length = 0;
    if (code > 0xff) bytes[length++] = static_cast<char>(code >> 8);
    bytes[length++] = static_cast<char>(code & 0xff);
    const std::string utf8 = text::ToUtf8(std::string_view(bytes, length));
    if (utf8.empty()) return U'?';
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const int extra = p[0] >= 0xf0 ? 3 : p[0] >= 0xe0 ? 2 : p[0] >= 0xc0 ? 1 : 0;
    if (static_cast<int>(utf8.size()) <= extra) return U'?';
    char32_t point = p[0] & (0x7f >> extra);
    for (int i = 1; i <= extra; ++i) point = point << 6 | (p[i] & 0x3f);
    return point;
}

bool Fits(const GlyphPage& page, int w, int h) {
    if (page.shelfX + w <= page.side) return page.shelfY + h <= page.side;
    return w <= page.side && page.shelfY + page.shelfH + kPadding + h <= page.side;
}

// Room for a w × h bitmap: on the current shelf, a new shelf, or a new page.
bool Reserve(Font& font, int w, int h, int fontHeight, int* page, SDL_Point* at) {
    if (font.pages.empty() || !Fits(font.pages.back(), w, h)) {
        // Pages big enough for a few hundred characters at this size.
        const int side = fontHeight <= 16 ? 256 : fontHeight <= 24 ? 512 : 1024;
        if (w > side || h > side) return false;
        SDL_Texture* texture = SDL_CreateTexture(State().renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, side, side);
        if (!texture) return false;
        const std::vector<Uint32> clear(static_cast<size_t>(side) * side, 0);  // no stray texels
        SDL_UpdateTexture(texture, nullptr, clear.data(), side * 4);
        font.pages.push_back(GlyphPage{texture, side, 0, 0, 0});
    }
    GlyphPage& last = font.pages.back();
    if (last.shelfX + w > last.side) {
        last.shelfY += last.shelfH + kPadding;
        last.shelfX = 0;
        last.shelfH = 0;
    }
    *page = static_cast<int>(font.pages.size()) - 1;
    *at = SDL_Point{last.shelfX, last.shelfY};
    last.shelfX += w + kPadding;
    last.shelfH = std::max(last.shelfH, h);
    return true;
}

// A face drawn without antialiasing keeps only the pixels that are mostly covered.
void DropSoftEdges(SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            row[x] = (row[x] >> 24) >= 128 ? row[x] | 0xff000000u : row[x] & 0x00ffffffu;
    }
}

void Render(Font& font, char32_t point, Glyph& glyph) {
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font.ttf, point, SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return;
    if (!font.antialiased) DropSoftEdges(argb);
    PrepareAlpha(argb);
    int page;
    SDL_Point at;
    if (Reserve(font, argb->w, argb->h, TTF_FontHeight(font.ttf), &page, &at)) {
        glyph.page = page;
        glyph.rect = SDL_Rect{at.x, at.y, argb->w, argb->h};
        SDL_UpdateTexture(font.pages[page].texture, &glyph.rect, argb->pixels, argb->pitch);
    }
    SDL_FreeSurface(argb);
}

}  // namespace

const Glyph& GlyphFor(Font& font, std::uint16_t code) {
    auto [it, fresh] = font.glyphs.try_emplace(code);
    Glyph& glyph = it->second;
    if (!fresh || !font.ttf || !State().renderer || code < 0x20) return glyph;
    const char32_t point = CodePoint(code);
    int minX, maxX, minY, maxY, advance;
    if (TTF_GlyphMetrics32(font.ttf, point, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return glyph;
    glyph.advance = advance;
    // SDL_ttf widens the bitmap to the left when the glyph reaches left of the pen.
    glyph.offsetX = std::min(0, minX);
    if (maxX > minX) Render(font, point, glyph);
    return glyph;
}

}  // namespace plat::sdl
