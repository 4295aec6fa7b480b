/*
 * Keeps the handles of the system pictures in a table of rows, each row a list of cells.
 * LoadSystemImages walks the file list and LoadRow fills one row at a time, taking the English
 * file where the game runs in English and one exists. The splash may be loaded ahead, and a flag
 * then makes the next full load pass over it once. Drawing code asks GetSystemImageHandle, which
 * checks both indexes before it touches the table.
 */
#include "system_images.h"

#include <span>
#include <utility>
#include <vector>

#include "app/language.h"
#include "app/platform/image.h"
#include "missing_pictures.h"

namespace {

// `row` is the index into `table` and must stay below kSystemImageRows. For a divided picture
// `cells` equals `columns` times `rows`; the cell size is 0 where the whole picture is used.
struct SystemImageFile {
    int row;
    const char* path;
    int cells, columns, rows, cellW, cellH;  // cells 1: the whole picture
};

// Row numbers may leave gaps, such as 22 to 38; those rows stay empty and their lookups return 0.
constexpr SystemImageFile kFiles[] = {
    {0, "data\\img\\System\\Weakup.png", 1, 1, 1, 0, 0},
    {1, "Data/Img/System/TitleStr.png", 1, 1, 1, 0, 0},
    {2, "Data/Img/System/CircleStr.png", 1, 1, 1, 0, 0},
    {3, "Data/Img/System/verTrial.png", 1, 1, 1, 0, 0},
    {4, "Data/Img/System/Icon.png", 11, 11, 1, 64, 64},
    {5, "Data/Img/System/BackObj1.png", 1, 1, 1, 0, 0},
    {6, "Data/Img/System/BackObj2.png", 1, 1, 1, 0, 0},
    {7, "Data/Img/System/BackObj3.png", 1, 1, 1, 0, 0},
    {8, "Data/Img/System/BackObj4.png", 1, 1, 1, 0, 0},
    {9, "Data/Img/System/BackObj5.png", 1, 1, 1, 0, 0},
    {10, "data\\img\\System\\ScoreFlame\\flame.png", 1, 1, 1, 0, 0},
    {11, "data\\img\\System\\ScoreFlame\\LifeGauge.png", 1, 1, 1, 0, 0},
    {12, "data\\img\\System\\ScoreFlame\\LifeIcon.png", 2, 2, 1, 32, 32},
    {13, "data\\img\\System\\ScoreFlame\\KaihouGauge1.png", 1, 1, 1, 0, 0},
    {14, "data\\img\\System\\ScoreFlame\\ScoreIcon.png", 5, 5, 1, 32, 32},
    {15, "data\\img\\System\\ScoreFlame\\Hexagon.png", 1, 1, 1, 0, 0},
    {16, "data\\img\\System\\ware.png", 3, 3, 1, 32, 512},
    {17, "data\\img\\System\\kaika.png", 6, 1, 6, 64, 64},
    {18, "data\\img\\System\\Syouzyo.png", 1, 1, 1, 0, 0},
    {19, "data\\img\\System\\SquareLine.png", 1, 1, 1, 0, 0},
    {20, "data\\img\\System\\Ch1Str1.png", 5, 1, 5, 32, 32},
    {21, "data\\img\\System\\Ch1Str2.png", 2, 1, 2, 256, 32},
    {39, "data\\img\\System\\Boss\\Nocra_Name.png", 1, 1, 1, 0, 0},
    {40, "data\\img\\System\\Boss\\Nocra_Spell.png", 5, 5, 1, 64, 600},
    {41, "data\\img\\System\\Boss\\Nocra_Spell_Efe.png", 5, 5, 1, 64, 600},
    {58, "data\\img\\CutIn\\CutIn_Fennika.png", 2, 2, 1, 300, 500},
    {59, "data\\img\\CutIn\\CutIn_Nocra02.png", 2, 2, 1, 300, 500},
    {60, "data\\img\\CutIn\\CutIn_Nocra03.png", 2, 2, 1, 300, 500},
    {63, "data\\img\\CutIn\\CutIn_Yousei01.png", 2, 2, 1, 300, 500},
    {64, "data\\img\\CutIn\\CutIn_Yousei02.png", 2, 2, 1, 300, 500},
};

// English twins of the rows whose pictures carry text; where the English
// lies horizontally instead of down a column, or needs wider cells, the cut
// differs.
constexpr SystemImageFile kEnglishFiles[] = {
    {0, "data\\img\\en\\System\\Weakup.png", 1, 1, 1, 0, 0},
    {16, "data\\img\\en\\System\\ware.png", 3, 1, 3, 512, 32},
    {17, "data\\img\\en\\System\\kaika.png", 6, 1, 6, 64, 64},
    {18, "data\\img\\en\\System\\Syouzyo.png", 1, 1, 1, 0, 0},
    {20, "data\\img\\en\\System\\Ch1Str1.png", 5, 1, 5, 128, 32},
    {21, "data\\img\\en\\System\\Ch1Str2.png", 2, 1, 2, 256, 32},
    {39, "data\\img\\en\\System\\Boss\\Nocra_Name.png", 1, 1, 1, 0, 0},
    {40, "data\\img\\en\\System\\Boss\\Nocra_Spell.png", 5, 1, 5, 400, 48},
    {41, "data\\img\\en\\System\\Boss\\Nocra_Spell_Efe.png", 5, 1, 5, 400, 48},
};

// The file of a row in the game's language.
const SystemImageFile& InLanguage(const SystemImageFile& file) {
    // A twin has as many cells as the row it replaces, so a cell index means the same in both
    // languages; only the cut differs.
    if (!InEnglish()) return file;
    for (const SystemImageFile& twin : kEnglishFiles)
        if (twin.row == file.row) return twin;
    return file;
}

// An empty vector is a row that was never loaded.
std::vector<int> table[kSystemImageRows];

// The splash shown while start-up loads; the full load that follows keeps it.
bool splashAhead = false;

void LoadRow(const SystemImageFile& row) {
    const SystemImageFile& file = InLanguage(row);
    std::vector<int>& handles = table[file.row];
    // A reload after a mode change comes through here as well, so the old handles are released
    // before their numbers are overwritten.
    for (int handle : handles) plat::DeleteHandle(handle);
    // Sizes the row by its cell count, which GetSystemImageHandle later uses as the bound for
    // `cell`.
    handles.assign(file.cells, -1);
    if (file.cells == 1)
        handles[0] = plat::LoadImage(file.path);
    else
        plat::LoadDividedImage(file.path, file.cells, file.columns, file.rows, file.cellW, file.cellH,
                               handles.data());
}

}  // namespace

// LoadSplashImage loads entry 0 and LoadSystemImages skips entry 0, so both depend on this order.
static_assert(kFiles[0].row == 0, "the splash comes first");

void LoadSystemImages() {
    ForgetMissingPictures(PictureTable::kSystem);
    const std::span<const SystemImageFile> files(kFiles);
    // The exchange reads the flag and clears it in one step: the first load after the splash
    // starts at entry 1, and later reloads take every entry again.
    for (const SystemImageFile& file : files.subspan(std::exchange(splashAhead, false) ? 1 : 0)) LoadRow(file);
}

void LoadSplashImage() {
    LoadRow(kFiles[0]);
    splashAhead = true;
}

int GetSystemImageHandle(int row, int cell) {
    // The range tests come first, so `table[row]` is never read with a bad row.
    if (row < 0 || row >= kSystemImageRows || table[row].empty()) {
        LogMissingPicture(PictureTable::kSystem, "画像ロードミス", row, cell);
        return 0;
    }
    // Row 12 has two cells, so cells 0 and 1 pass and cell 2 gives 0.
    if (cell < 0 || cell >= static_cast<int>(table[row].size())) {
        LogMissingPicture(PictureTable::kSystem, "そのコマは存在しない", row, cell);
        return 0;
    }
    return table[row][cell];
}
