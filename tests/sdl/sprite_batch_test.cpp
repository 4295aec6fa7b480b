// The SDL backend's sprite drawing on SDL's software renderer, without a
// window: how many geometry submissions reach SDL, that every picture, shape
// and clear still lands in the order it was drawn, and that blended pictures
// cover only their visible part.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "common/solid_picture.h"
#include "common/temp_folder.h"

#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/platform/sdl/sdl_backend.h"

namespace {

int submissions = 0;
float lastLeft = 0, lastRight = 0;  // x extent of the last submission

}  // namespace

extern "C" int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int vertexCount, const int* indices, int indexCount) {
    ++submissions;
    lastLeft = lastRight = vertices[0].position.x;
    for (int i = 0; i < vertexCount; ++i) {
        lastLeft = std::min(lastLeft, vertices[i].position.x);
        lastRight = std::max(lastRight, vertices[i].position.x);
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

namespace {

constexpr plat::Color kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

class SpriteBatch : public ::testing::Test {
protected:
    void SetUp() override {
        screen_ = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(screen_, nullptr);
        plat::sdl::Backend& s = plat::sdl::State();
        s.renderer = SDL_CreateSoftwareRenderer(screen_);
        ASSERT_NE(s.renderer, nullptr);
        s.premultiplied = false;
        red_ = SolidPicture(kRed);
        blue_ = SolidPicture(kBlue);
        plat::ClearScreen();
        plat::SetBlendMode(plat::kBlendAlpha, 255);
        plat::sdl::FlushDrawing();
        submissions = 0;
    }
    void TearDown() override {
        // Every texture goes with its renderer, spare surfaces included.
        plat::sdl::ReleasePictures();
        SDL_DestroyRenderer(plat::sdl::State().renderer);
        plat::sdl::State().renderer = nullptr;
        SDL_FreeSurface(screen_);
    }

    SDL_Surface* screen_ = nullptr;
    int red_ = 0, blue_ = 0;
};

TEST_F(SpriteBatch, SpritesInARowFromOneSheetGoOutTogether) {
    struct Case {
        const char* name;
        std::vector<int> sheets;  // 0 red, 1 blue
        int submissions;
    };
    const Case cases[] = {
        {"one sheet", {0, 0, 0, 0}, 1},
        {"alternating", {0, 1, 0, 1}, 4},
        {"two runs", {0, 0, 1, 1}, 2},
    };
    for (const Case& c : cases) {
        submissions = 0;
        for (size_t i = 0; i < c.sheets.size(); ++i)
            plat::DrawRotated(20 + 20 * i, 20, 1.0, 0, c.sheets[i] ? blue_ : red_, true);
        plat::sdl::FlushDrawing();
        EXPECT_EQ(submissions, c.submissions) << c.name;
    }
}

TEST_F(SpriteBatch, ABlendChangeStartsANewBatch) {
    plat::DrawRotated(20, 20, 1.0, 0, red_, true);
    plat::SetBlendMode(plat::kBlendAdd, 255);
    plat::DrawRotated(40, 20, 1.0, 0, red_, true);
    plat::sdl::FlushDrawing();
    EXPECT_EQ(submissions, 2);
}

// A shape between two sprites of one sheet must cover the first and lie
// under the second.
TEST_F(SpriteBatch, ShapesAndClearsKeepTheirPlaceBetweenSprites) {
    plat::DrawRotated(20, 20, 1.0, 0, red_, true);
    plat::DrawBox(10, 10, 30, 30, kGreen, true);
    plat::DrawRotated(60, 20, 1.0, 0, red_, true);
    EXPECT_EQ(ScreenPixel(20, 20), kGreen);
    EXPECT_EQ(ScreenPixel(60, 20), kRed);

    plat::DrawRotated(100, 20, 1.0, 0, red_, true);
    plat::ClearScreen();
    EXPECT_EQ(ScreenPixel(100, 20), 0u);
}

TEST_F(SpriteBatch, ASheetDeletedWhileQueuedIsDrawnFirst) {
    const int green = SolidPicture(kGreen);  // its box is drawn when drawing goes back to the screen
    plat::DrawRotated(20, 20, 1.0, 0, green, true);
    plat::DeleteHandle(green);
    EXPECT_EQ(submissions, 2);
    EXPECT_EQ(ScreenPixel(20, 20), kGreen);
}

TEST_F(SpriteBatch, DrawingOntoASurfaceFlushesWhatWentBefore) {
    const int target = plat::MakeSurface(32, 32, false);
    plat::DrawRotated(20, 20, 1.0, 0, red_, true);
    plat::SetDrawTarget(target);
    EXPECT_EQ(submissions, 1);
    plat::SetDrawTarget(plat::kBackBuffer);
    EXPECT_EQ(ScreenPixel(20, 20), kRed);
    plat::DeleteHandle(target);
}

}  // namespace

namespace {

using PictureMargins = SpriteBatch;

// 16×16, wholly transparent but for a red 4×4 block at columns 2..5, rows 6..9.
int LoadBlockPicture() {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, 0x00000000);
    const SDL_Rect block{2, 6, 4, 4};
    SDL_FillRect(picture, &block, 0xffff0000);
    IMG_SavePNG(picture, "block.png");
    SDL_FreeSurface(picture);
    return plat::LoadImage("block.png");
}

TEST_F(PictureMargins, BlendedPicturesFillOnlyTheirVisiblePart) {
    const TempFolder folder("zeltavo_sdl_", true);
    const int block = LoadBlockPicture();
    ASSERT_GT(block, 0);
    plat::DrawBox(0, 0, 800, 600, kBlue, true);
    struct Case {
        const char* name;
        bool mirrored;
        int redColumn, blueColumn;  // screen x of a block pixel and of a margin pixel
    };
    // Drawn with its top-left corner at (100, 100).
    for (const Case c : {Case{"plain", false, 103, 110}, Case{"mirrored", true, 110, 103}}) {
        plat::DrawRotated(108, 108, 1.0, 0, block, true, c.mirrored);
        plat::sdl::FlushDrawing();
        EXPECT_FLOAT_EQ(lastRight - lastLeft, 6) << c.name;  // the block and a pixel either side
        EXPECT_EQ(ScreenPixel(c.redColumn, 107), kRed) << c.name;
        EXPECT_EQ(ScreenPixel(c.blueColumn, 107), kBlue) << c.name;
        EXPECT_EQ(ScreenPixel(103, 102), kBlue) << c.name;
        plat::DrawBox(0, 0, 800, 600, kBlue, true);
    }
    // Copied without blending, the transparent pixels overwrite the screen too.
    plat::SetBlendMode(plat::kBlendNone, 255);
    plat::DrawRotated(108, 108, 1.0, 0, block, false);
    plat::sdl::FlushDrawing();
    EXPECT_FLOAT_EQ(lastRight - lastLeft, 16);
    EXPECT_EQ(ScreenPixel(110, 107), 0u);
}

}  // namespace
