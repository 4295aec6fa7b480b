#pragma once
// Font handles and their glyph caches, shared by font loading and text drawing.
#include <SDL_ttf.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "sdl_backend.h"

namespace plat::sdl {

struct Glyph {
    int page = -1;    // -1: nothing to draw (a space, a control code, no face)
    SDL_Rect rect{};  // where the bitmap sits in its page
    int offsetX = 0;  // from the pen position to the bitmap's left edge
    int advance = 0;
};

// One atlas texture, filled shelf by shelf as new glyphs appear.
struct GlyphPage {
    SDL_Texture* texture = nullptr;
    int side = 0;
    int shelfX = 0, shelfY = 0, shelfH = 0;
};

struct Font {
    TTF_Font* ttf = nullptr;  // null when no face could be opened: draws nothing
    bool antialiased = true;
    // Keyed by the CP932 code (one byte, or lead byte × 256 + trail byte), so
    // drawing converts nothing once a character has been seen.
    std::unordered_map<std::uint16_t, Glyph> glyphs;
    std::vector<GlyphPage> pages;

    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();
};

Font* FindFont(int handle);
// The glyph of one character, rendered into the font's atlas the first time.
const Glyph& GlyphFor(Font& font, std::uint16_t code);

}  // namespace plat::sdl
