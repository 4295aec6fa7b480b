// Font files and font handles.
#include "sdl_fonts.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/platform/font.h"
#include "app/platform/log.h"
#include "app/platform/paths.h"

namespace plat {

namespace sdl {

Font::~Font() {
    for (GlyphPage& page : pages) SDL_DestroyTexture(page.texture);
    if (ttf) TTF_CloseFont(ttf);
}

}  // namespace sdl

namespace {

constexpr const char* kMincho = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
constexpr int kDefaultSize = 16;

struct Fonts {
    std::vector<std::string> addedFiles;
    std::vector<std::unique_ptr<sdl::Font>> handles{1};  // handle 0 is never given out
};

Fonts& Table() {
    static Fonts fonts;
    return fonts;
}

// What fontconfig offers for Japanese text, asked once.
const std::string& FontConfigChoice() {
    static const std::string file = [] {
        std::string path;
        if (FILE* pipe = popen("fc-match -f '%{file}' ':lang=ja' 2>/dev/null", "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe)) path += buffer;
            pclose(pipe);
        }
        return path;
    }();
    return file;
}

// Face names are not matched: the game asks for a name its own file need not
// carry, so the files it added come first, then the system's Mincho, then
// whatever fontconfig gives.
TTF_Font* OpenFace(int size) {
    for (const std::string& file : Table().addedFiles)
        if (TTF_Font* font = TTF_OpenFont(file.c_str(), size)) return font;
    static bool warned = false;
    if (!Table().addedFiles.empty() && !std::exchange(warned, true))
        Log("the game's font file cannot be opened (SDL_ttf: %s): using a system face",
            TTF_GetError());
    if (TTF_Font* font = TTF_OpenFont(kMincho, size)) return font;
    if (!FontConfigChoice().empty())
        if (TTF_Font* font = TTF_OpenFont(FontConfigChoice().c_str(), size)) return font;
    return nullptr;
}

int AddFont(std::unique_ptr<sdl::Font> font) {
    auto& handles = Table().handles;
    for (size_t i = 1; i < handles.size(); ++i) {
        if (!handles[i]) {
            handles[i] = std::move(font);
            return static_cast<int>(i);
        }
    }
    handles.push_back(std::move(font));
    return static_cast<int>(handles.size()) - 1;
}

}  // namespace

namespace sdl {

Font* FindFont(int handle) {
    auto& handles = Table().handles;
    if (handle <= 0 || handle >= static_cast<int>(handles.size())) return nullptr;
    return handles[handle].get();
}

void ReleaseFonts() { Table().handles.resize(1); }

}  // namespace sdl

bool AddFontFile(const char* path) {
    const std::filesystem::path file = ResolvePath(path ? path : "");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log("font file %s is missing: texts use a system face", path ? path : "(none)");
        return false;
    }
    Table().addedFiles.push_back(file.string());
    return true;
}

// `thickness` is not used: the weight comes from the face itself. Outlines
// are fitted to the pixels lightly: at the game's sizes the face's own hints
// drop the bars of Latin capitals at the cap line and the baseline (a
// 12-pixel D shows a bare stem, an 18-pixel B opens at the bottom), and light
// hinting keeps every width as it was.
int CreateFont(const char*, int size, int, bool antialiased) {
    if (size <= 0) {
        Log("font size %d is invalid: %d is used", size, kDefaultSize);
        size = kDefaultSize;
    }
    auto font = std::make_unique<sdl::Font>();
    font->antialiased = antialiased;
    font->ttf = OpenFace(size);
    if (font->ttf) TTF_SetFontHinting(font->ttf, TTF_HINTING_LIGHT);
    static bool warned = false;
    if (!font->ttf && !std::exchange(warned, true))
        Log("no font face can be opened: texts are not drawn");
    return AddFont(std::move(font));
}

void DeleteFont(int handle) {
    if (sdl::FindFont(handle)) Table().handles[handle].reset();
}

}  // namespace plat
