// The game's fonts on SDL's software renderer. The face's own hints drop the
// bars of small Latin capitals at the cap line and the baseline (a 12-pixel
// D loses its top and shows a bare stem, an 18-pixel B opens at the bottom);
// the game's fonts must keep them, for the English texts and for the button
// names both languages show.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/platform/draw.h"
#include "app/platform/font.h"
#include "app/platform/sdl/sdl_backend.h"
#include "common/temp_folder.h"

namespace {

class LatinStrokes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        // The game's font where the game looks for it.
        std::filesystem::create_directory("data");
        std::filesystem::copy_file(ZELTAVO_TEST_DATA_DIR "/data1.qkrn", "data/data1.qkrn");
        screen_ = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(screen_, nullptr);
        plat::sdl::State().renderer = SDL_CreateSoftwareRenderer(screen_);
        ASSERT_NE(plat::sdl::State().renderer, nullptr);
    }
    void TearDown() override {
        for (FontEntry& font : fonts) {
            plat::DeleteFont(font.handle);
            font.handle = -1;
        }
        SDL_DestroyRenderer(plat::sdl::State().renderer);
        plat::sdl::State().renderer = nullptr;
        SDL_FreeSurface(screen_);
        TTF_Quit();
    }

    // The share of the glyph's inked width that its first and its last inked
    // row cover with strong pixels: the lesser of the two.
    double BarCover(const char* letter, FontIndex font) {
        plat::ClearScreen();
        plat::SetBlendMode(plat::kBlendAlpha, 255);
        plat::DrawText(10, 10, letter, plat::GetColor(255, 255, 255), fonts[font].handle);
        const int side = fonts[font].size + 4;
        std::vector<Uint32> pixels(side * side);
        const SDL_Rect area{10, 8, side, side};
        plat::sdl::FlushDrawing();  // drawing is batched until something reads it
        SDL_RenderReadPixels(plat::sdl::State().renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), side * 4);
        auto level = [&](int x, int y) { return static_cast<int>(pixels[y * side + x] & 0xff); };
        int top = side, bottom = -1, left = side, right = -1;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (level(x, y) > 32) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    left = std::min(left, x), right = std::max(right, x);
                }
        if (bottom < 0) return 0;
        auto cover = [&](int y) {
            int strong = 0;
            for (int x = left; x <= right; ++x) strong += level(x, y) > 96;
            return static_cast<double>(strong) / (right - left + 1);
        };
        return std::min(cover(top), cover(bottom));
    }

    SDL_Surface* screen_ = nullptr;
    TempFolder folder_{"latin-strokes", true};
};

TEST_F(LatinStrokes, CapitalsKeepTheirBarsAtEverySize) {
    LoadFonts();
    for (int font = 0; font < kFontCount; ++font) {
        // At 12 pixels a letter is six wide, and a kept bar two strong pixels
        // of them; a dropped one leaves the stem's single pixel.
        const double least = fonts[font].size <= 12 ? 0.25 : 0.5;
        for (const char* letter : {"D", "B", "E"})
            EXPECT_GE(BarCover(letter, static_cast<FontIndex>(font)), least)
                << letter << " at " << fonts[font].size << " px";
    }
}

}  // namespace
