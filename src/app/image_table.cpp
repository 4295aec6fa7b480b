/*
 * Loads the sprite sheets of the game objects and answers lookups by row, cell and colour.
 * LoadImageTable copies each line of a constant table into its imageTable row, frees the handles
 * of an earlier load and loads the picture whole or divided. GetImageHandle checks its three
 * indices against what was loaded and logs a miss as 0. Until LoadImageTable has run, the rows
 * have no handles and lookups end that way.
 */
#include "image_table.h"

#include "app/platform/image.h"
#include "missing_pictures.h"

ImageRow imageTable[kImageRows];

namespace {

struct ImageFile {
    int row;
    const char* path;
    int cells, columns, rows;
    int cellsPerColor, colors;
    int cellW, cellH;  // 0 for one-cell rows: the picture's size
    int hitW, spin;
};

constexpr ImageFile kFiles[] = {
    {0, "data\\img\\dummy.png", 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {1, "data\\img\\Player\\PlayerShot_1.png", 2, 2, 1, 1, 2, 64, 64, 15, 0},
    {2, "data\\img\\Player\\Kaihou.png", 2, 1, 2, 1, 2, 128, 32, 16, 0},
    {3, "data\\img\\Player\\Barrier.png", 2, 2, 1, 1, 2, 128, 128, 35, 0},
    {4, "data\\img\\Shot\\Bullet_S.png", 2, 2, 1, 1, 2, 32, 32, 7, 12},
    {5, "data\\img\\Shot\\Bullet_M.png", 2, 2, 1, 1, 2, 64, 64, 15, 12},
    {7, "data\\img\\Shot\\Daen.png", 8, 4, 2, 4, 2, 64, 32, 10, 0},
    {8, "data\\img\\Shot\\Kome.png", 8, 4, 2, 4, 2, 32, 32, 5, 0},
    {9, "data\\img\\Shot\\Onmyou.png", 2, 2, 1, 1, 2, 32, 32, 14, 20},
    {10, "data\\img\\Shot\\Onmyou_M.png", 2, 2, 1, 1, 2, 64, 64, 30, 10},
    {11, "data\\img\\Shot\\Hoshi_S.png", 2, 2, 1, 1, 2, 32, 32, 9, 6},
    {12, "data\\img\\Shot\\Hoshi_M.png", 2, 2, 1, 1, 2, 32, 32, 12, 6},
    {13, "data\\img\\Shot\\Wave.png", 2, 2, 1, 1, 2, 64, 64, 10, 0},
    {14, "data\\img\\Shot\\Huda.png", 2, 2, 1, 1, 2, 32, 32, 8, 0},
    {15, "data\\img\\Shot\\knife.png", 2, 2, 1, 1, 2, 64, 64, 12, 0},
    {16, "data\\img\\Shot\\Tyou.png", 2, 2, 1, 1, 2, 64, 64, 8, 0},
    {17, "data\\img\\Shot\\Laser.png", 3, 3, 1, 1, 3, 64, 64, 12, 0},
    {18, "data\\img\\Effect\\Ripple.png", 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {19, "data\\img\\Effect\\ColorBall.png", 7, 7, 1, 1, 7, 64, 64, 0, 0},
    {20, "data\\img\\Effect\\SAKURA.png", 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {21, "data\\img\\Effect\\Ring1.png", 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {22, "data\\img\\Effect\\Target.png", 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {23, "data\\img\\Effect\\ChainStr.png", 12, 1, 12, 1, 12, 128, 64, 0, 0},
    {24, "data\\img\\Shot\\Sakura.png", 1, 1, 1, 1, 1, 0, 0, 16, 0},
    {25, "data\\img\\Enemy\\nocra_Spell_Back.png", 2, 2, 1, 1, 2, 1200, 1200, 0, 0},
};

// Every lookup stays inside its handle array only if each row's colour rows
// cover exactly its cells.
constexpr bool EveryRowAddsUp() {
    // Row 7, for example, has 4 cells per colour in 2 colours, which makes its 8 cells, and they
    // fit its 4 by 2 sheet.
    for (const ImageFile& file : kFiles)
        if (file.cellsPerColor * file.colors != file.cells || file.cells > file.columns * file.rows) return false;
    return true;
}
static_assert(EveryRowAddsUp());

}  // namespace

void LoadImageTable() {
    ForgetMissingPictures(PictureTable::kSprites);
    for (const ImageFile& file : kFiles) {
        ImageRow& row = imageTable[file.row];
        // Released before assign overwrites the numbers; on the first load the vector is empty and
        // nothing happens.
        for (int handle : row.handles) plat::DeleteHandle(handle);
        // The divided load below writes through a bare pointer, so the vector must already have
        // its full length.
        row.handles.assign(file.cells, -1);
        row.totalCells = file.cells;
        row.cellsPerColor = file.cellsPerColor;
        row.colors = file.colors;
        row.cellW = file.cellW;
        row.cellH = file.cellH;
        row.hitW = file.hitW;
        // The table gives one hit size per row; the second is always reset to 0.
        row.hitH = 0;
        row.spin = file.spin;
        // One-cell rows carry 0 as their size in the table, so the picture is loaded whole and
        // asked for its own.
        if (file.cells == 1) {
            row.handles[0] = plat::LoadImage(file.path);
            // When the size cannot be read both sides become 0, never one without the other.
            if (!plat::GetImageSize(row.handles[0], &row.cellW, &row.cellH)) row.cellW = row.cellH = 0;
        } else {
            plat::LoadDividedImage(file.path, file.cells, file.columns, file.rows, file.cellW, file.cellH,
                                   row.handles.data());
        }
    }
}

int GetImageHandle(int row, int cell, int colour) {
    // The range test guards the array access after it. Row 6, which has no file, ends here through
    // its empty handles.
    if (row < 0 || row >= kImageRows || imageTable[row].handles.empty()) {
        LogMissingPicture(PictureTable::kSprites, "画像ロードミス", row, cell, colour);
        return 0;
    }
    const ImageRow& sheet = imageTable[row];
    if (colour < 0 || colour >= sheet.colors) {
        LogMissingPicture(PictureTable::kSprites, "その色は存在しない", row, cell, colour);
        return 0;
    }
    // Held against one colour's cells, not the sheet's total: in row 7, cell 4 of colour 0 would
    // otherwise give the first cell of colour 1.
    if (cell < 0 || cell >= sheet.cellsPerColor) {
        LogMissingPicture(PictureTable::kSprites, "そのコマは存在しない", row, cell, colour);
        return 0;
    }
    // Colours lie one after another: row 7, cell 2, colour 1 is handle 2 + 1 * 4 = 6.
    return sheet.handles[cell + colour * sheet.cellsPerColor];
}
