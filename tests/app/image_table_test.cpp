#include "app/image_table.h"

#include <gtest/gtest.h>

#include <string>

#include "app/anim_sets.h"
#include "app/platform/image.h"
#include "app/system_images.h"
#include "log_capture.h"
#include "png_fixture.h"
#include "resource_fixture.h"

namespace {

using ImageTable = ResourceTables;

TEST_F(ImageTable, CellsAreFoundByColourRowAndColumn) {
    WritePngHeader("data\\img\\dummy.png", 10, 20);
    WritePngHeader("data\\img\\Shot\\Kome.png", 128, 64);  // 4 × 2 cells of 32×32
    LoadImageTable();

    const ImageRow& kome = imageTable[8];
    ASSERT_EQ(kome.handles.size(), 8u);
    EXPECT_EQ(kome.cellsPerColor, 4);
    EXPECT_EQ(kome.colors, 2);
    EXPECT_EQ(kome.hitW, 5);
    // The sheet's cells were handed out left to right, then top to bottom:
    // colour row 1 is the lower row of cells.
    const int first = kome.handles[0];
    ASSERT_GT(first, 0);
    for (int colour = 0; colour < 2; ++colour)
        for (int cell = 0; cell < 4; ++cell) {
            const int handle = GetImageHandle(8, cell, colour);
            EXPECT_EQ(handle, first + cell + 4 * colour) << cell << " " << colour;
            int w = 0, h = 0;
            EXPECT_TRUE(plat::GetImageSize(handle, &w, &h));
            EXPECT_EQ(w, 32);
            EXPECT_EQ(h, 32);
        }

    // A one-cell row takes its cell size from the picture.
    EXPECT_EQ(imageTable[0].cellW, 10);
    EXPECT_EQ(imageTable[0].cellH, 20);
    EXPECT_EQ(GetImageHandle(0, 0, 0), imageTable[0].handles[0]);
    EXPECT_EQ(imageTable[4].spin, 12);
    EXPECT_EQ(imageTable[24].hitW, 16);

    // A missing picture gives -1 cells, which draw nothing and log nothing.
    std::string log = LoggedBy([] { EXPECT_EQ(GetImageHandle(7, 3, 1), -1); });
    EXPECT_EQ(log, "");
    EXPECT_EQ(imageTable[7].cellW, 64);
    EXPECT_EQ(imageTable[7].cellH, 32);

    // Loading again releases the old cells.
    LoadImageTable();
    int w, h;
    EXPECT_FALSE(plat::GetImageSize(first, &w, &h));
    EXPECT_TRUE(plat::GetImageSize(GetImageHandle(8, 3, 1), &w, &h));
}

TEST_F(ImageTable, LookupsOutsideARowAnswerZeroWithTheirMessage) {
    WritePngHeader("data\\img\\Shot\\Kome.png", 128, 64);
    LoadImageTable();
    struct Case {
        int row, cell, colour;
        const char* message;
    };
    const Case cases[] = {
        {6, 0, 0, "画像ロードミス"},  {-1, 0, 0, "画像ロードミス"}, {kImageRows, 0, 0, "画像ロードミス"},
        {8, 0, 2, "その色は存在しない"}, {8, 0, -1, "その色は存在しない"}, {8, 9, 9, "その色は存在しない"},
        {8, 4, 0, "そのコマは存在しない"}, {8, -1, 1, "そのコマは存在しない"}, {0, 1, 0, "そのコマは存在しない"},
    };
    for (const Case& c : cases) {
        const std::string log = LoggedBy([&] { EXPECT_EQ(GetImageHandle(c.row, c.cell, c.colour), 0) << c.row; });
        EXPECT_EQ(log, std::string(c.message) + "\n") << c.row << " " << c.cell << " " << c.colour;
    }
}

// The picture tables keep some rows free; asking for them is a load miss.
TEST_F(ImageTable, RowsWithoutAFileAreLoadMisses) {
    LoadSystemImages();
    LoadImageTable();
    ASSERT_EQ(kSystemImageRows, 65);  // up to the mid-bosses' portraits
    for (int row = 0; row < kSystemImageRows; ++row) {
        const bool empty = (row >= 22 && row <= 38) || (row >= 42 && row <= 57) || row == 61 || row == 62;
        const std::string log = LoggedBy([&] { EXPECT_EQ(GetSystemImageHandle(row, 0), empty ? 0 : -1) << row; });
        EXPECT_EQ(log, empty ? "画像ロードミス\n" : "") << row;
    }
    for (int row = 0; row < kImageRows; ++row) {
        const std::string log = LoggedBy([&] { GetImageHandle(row, 0, 0); });
        EXPECT_EQ(log, row == 6 ? "画像ロードミス\n" : "") << row;
    }
}

// Start-up shows the splash before the rest loads; the full load that
// follows keeps that picture instead of decoding it again, and a later
// reload (after a screen-mode change) makes it anew.
TEST_F(ImageTable, TheSplashLoadedAheadIsKeptByTheNextLoadOnly) {
    WritePngHeader("data\\img\\System\\Weakup.png", 800, 600);
    LoadSplashImage();
    const int splash = GetSystemImageHandle(0, 0);
    ASSERT_GT(splash, 0);
    LoadSystemImages();
    EXPECT_EQ(GetSystemImageHandle(0, 0), splash);
    LoadSystemImages();
    EXPECT_GT(GetSystemImageHandle(0, 0), 0);
    EXPECT_NE(GetSystemImageHandle(0, 0), splash);
}

// A miss comes back every frame while it lasts; the log hears of it once per
// row and cell, and again after the table is loaded anew.
TEST_F(ImageTable, EachMissIsLoggedOncePerRowAndCellUntilTheNextLoad) {
    struct Case {
        const char* what;
        int (*lookup)(int cell);
        void (*reload)();
        const char* message;
    };
    const Case cases[] = {
        {"system row", [](int cell) { return GetSystemImageHandle(23, cell); }, LoadSystemImages, "画像ロードミス"},
        {"system cell", [](int cell) { return GetSystemImageHandle(4, 11 + cell); }, LoadSystemImages,
         "そのコマは存在しない"},
        {"sprite row", [](int cell) { return GetImageHandle(6, cell, 0); }, LoadImageTable, "画像ロードミス"},
        {"animation", [](int cell) { return GetAnimHandle(9, 0, cell, 0); }, LoadAnimSets, "アニメパターン指定NG　"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string once = std::string(c.message) + "\n";
        EXPECT_EQ(LoggedBy([&] { EXPECT_EQ(c.lookup(0), 0); }), once);
        EXPECT_EQ(LoggedBy([&] { EXPECT_EQ(c.lookup(0), 0); }), "");
        EXPECT_EQ(LoggedBy([&] { EXPECT_EQ(c.lookup(1), 0); }), once);  // another cell
        c.reload();
        EXPECT_EQ(LoggedBy([&] { EXPECT_EQ(c.lookup(0), 0); }), once);
    }
}

}  // namespace
