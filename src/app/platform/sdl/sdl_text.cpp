// Drawing and measuring CP932 texts from the glyph cache.
#include <cstring>
#include <string_view>

#include "app/platform/font.h"
#include "app/platform/text.h"
#include "sdl_fonts.h"

namespace plat {

namespace {

// Calls `each` with the CP932 code of every character of `cp932`.
template <typename Each>
void ForEachCharacter(std::string_view cp932, Each each) {
    for (size_t i = 0; i < cp932.size();) {
        const auto lead = static_cast<unsigned char>(cp932[i]);
        // A lead byte joins the byte after it, high byte first: 0x82 0xA0 becomes 0x82A0. A lead
        // byte at the very end has no partner and is passed alone, so nothing is read past the
        // text.
        if (text::IsLeadByte(lead) && i + 1 < cp932.size()) {
            each(static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(cp932[i + 1])));
            i += 2;
        } else {
            each(static_cast<std::uint16_t>(lead));
            i += 1;
        }
    }
}

}  // namespace

void DrawText(int x, int y, const char* cp932, Color color, int handle) {
    sdl::Font* font = sdl::FindFont(handle);
    if (!font || !font->ttf || !cp932 || !sdl::State().renderer) return;
    const sdl::Ink ink = sdl::CurrentInk(color, true);
    static sdl::Mesh mesh;
    mesh.Clear();
    int page = -1;
    int pen = x;
    ForEachCharacter(cp932, [&](std::uint16_t code) {
        const sdl::Glyph& glyph = sdl::GlyphFor(*font, code);
        // A glyph with a negative page adds no quad but still moves the pen below.
        if (glyph.page >= 0) {
            // One draw takes one texture, so a glyph on another page sends the quads collected so
            // far. `page` still names their page here and may change only afterwards.
            if (glyph.page != page && !mesh.Empty()) {
                mesh.Draw(font->pages[page].texture, ink.blend);
                mesh.Clear();
            }
            page = glyph.page;
            const SDL_Rect& r = glyph.rect;
            const float left = float(pen + glyph.offsetX), top = float(y);
            // Pages are square, so one side turns pixels into texture coordinates: x 64 on a page
            // of side 512 becomes 0.125.
            const float side = float(font->pages[page].side);
            mesh.AddQuad({SDL_FPoint{left, top}, SDL_FPoint{left + r.w, top},
                          SDL_FPoint{left + r.w, top + r.h}, SDL_FPoint{left, top + r.h}},
                         ink.color, SDL_FRect{r.x / side, r.y / side, r.w / side, r.h / side});
        }
        pen += glyph.advance;
    });
    // The quads of the last page are still waiting; a negative `page` means no glyph gave one.
    if (page >= 0) mesh.Draw(font->pages[page].texture, ink.blend);
}

int GetTextWidth(const char* cp932, int length, int handle) {
    sdl::Font* font = sdl::FindFont(handle);
    if (!font || !cp932 || length <= 0) return 0;
    // The count stops at the terminator or after `length` bytes, so a buffer without a terminator
    // is not read beyond `length`.
    const std::string_view whole(cp932, strnlen(cp932, static_cast<size_t>(length)));
    int width = 0;
    ForEachCharacter(text::CutBytes(whole, length),
                     [&](std::uint16_t code) { width += sdl::GlyphFor(*font, code).advance; });
    return width;
}

}  // namespace plat
