/*
 * Holds the divided picture sheets of the animation sets and answers lookups into them.
 * LoadAnimSets walks a constant table and passes each row to LoadAnimSet, which frees the old
 * handles and loads up to three sheets; it then copies in the hit sizes, spin and patterns.
 * GetAnimHandle later turns set, pattern, cell and attribute into one handle. Both ends share
 * animSets, so a lookup made before loading finds only patterns of count 0 and is logged as
 * missing.
 */
#include "anim_sets.h"

#include "app/platform/image.h"
#include "app/platform/log.h"
#include "missing_pictures.h"

AnimSet animSets[kAnimSets];

namespace {

struct AnimSetFile {
    int set;
    const char* white;
    const char* black;
    const char* damage;  // null: no damage sheet
    int cells, columns, rows, cellW, cellH;
    int hitW, hitH, spin;
    bool animated;
    AnimPattern patterns[kAnimPatterns];  // count 0: left as loading made it
};

constexpr AnimSetFile kFiles[] = {
    {1, "data\\img\\Player\\PlayerImg_White.png", "data\\img\\Player\\PlayerImg_Black.png", nullptr,
     30, 4, 8, 64, 64, 2, 0, 0, true, {{0, 4}, {4, 4}, {8, 4}, {24, 6}, {12, 4}, {16, 4}, {20, 4}}},
    {2, "data\\img\\Player\\OptionGhost_White.png", "data\\img\\Player\\OptionGhost_Black.png", nullptr,
     5, 5, 1, 32, 32, 0, 0, 0, false, {{0, 5}}},
    {3, "data\\img\\Enemy\\Kedama_White.png", "data\\img\\Enemy\\Kedama_Black.png", "data\\img\\Enemy\\Kedama_Dam.png",
     1, 1, 1, 64, 64, 18, 0, 2, false, {{0, 1}}},
    {4, "data\\img\\Enemy\\Yousei_White.png", "data\\img\\Enemy\\Yousei_Black.png", "data\\img\\Enemy\\Yousei_Dam.png",
     12, 4, 3, 64, 64, 20, 0, 0, true, {{0, 4}, {4, 4}, {8, 4}}},
    {5, "data\\img\\Enemy\\Yousei2_White.png", "data\\img\\Enemy\\Yousei2_Black.png", "data\\img\\Enemy\\Yousei2_Dam.png",
     12, 4, 3, 64, 64, 26, 0, 0, true, {{0, 4}, {4, 4}, {8, 4}}},
    {6, "data\\img\\Enemy\\Circle_White.png", "data\\img\\Enemy\\Circle_Black.png", "data\\img\\Enemy\\Circle_Dam.png",
     1, 1, 1, 128, 128, 60, 0, 0, false, {{0, 1}}},
    {14, "data\\img\\Enemy\\Nocra_White.png", "data\\img\\Enemy\\Nocra_Black.png", "data\\img\\Enemy\\Nocra_Dam.png",
     12, 4, 3, 64, 64, 25, 0, 0, true, {{0, 4}, {4, 4}, {8, 4}}},
};

// A pattern reaching past its set's cells would only ever answer 0.
constexpr bool EveryPatternFits() {
    for (const AnimSetFile& file : kFiles)
        for (const AnimPattern& pattern : file.patterns)
            if (pattern.first < 0 || pattern.count < 0 || pattern.first + pattern.count > file.cells) return false;
    return true;
}
// Checked while compiling: pattern 3 of set 1 is {24, 6} and ends exactly at that set's 30 cells,
// so one cell more would stop the build.
static_assert(EveryPatternFits());

// 0 for a lookup the sets cannot answer.
int Missing(const char* message, int set, int pattern, int cell, int attribute) {
    LogMissingPicture(PictureTable::kAnimations, message, set, pattern, cell, attribute);
    return 0;
}

}  // namespace

void LoadAnimSet(int set, int cellCount, int columns, int rows, int cellW, int cellH,
                 const char* whiteFile, const char* blackFile, const char* damageFile) {
    // Patterns count cells in signed bytes.
    if (set < 0 || set >= kAnimSets || cellCount <= 0 || cellCount > 127) {
        // Nothing has been freed yet, so a refused call leaves the set as it was.
        plat::Log("animation set %d cannot hold %d cells", set, cellCount);
        return;
    }
    AnimSet& target = animSets[set];
    const char* files[kAnimAttributes] = {whiteFile, blackFile, damageFile};
    for (int attribute = 0; attribute < kAnimAttributes; ++attribute) {
        std::vector<int>& sheet = target.sheets[attribute];
        // The vector holds plain numbers, so clearing it alone would lose the handles without
        // releasing them.
        for (int handle : sheet) plat::DeleteHandle(handle);
        sheet.clear();
        if (!files[attribute]) continue;
        // Sized before loading because the loader gets a bare pointer to fill; an entry it does
        // not write stays -1.
        sheet.assign(cellCount, -1);
        plat::LoadDividedImage(files[attribute], cellCount, columns, rows, cellW, cellH, sheet.data());
    }
    target.totalCells = cellCount;
    // The cast cannot overflow, as counts above 127 were refused at the top.
    target.patterns[0] = AnimPattern{0, static_cast<std::int8_t>(cellCount)};
}

void LoadAnimSets() {
    ForgetMissingPictures(PictureTable::kAnimations);
    for (const AnimSetFile& file : kFiles) {
        LoadAnimSet(file.set, file.cells, file.columns, file.rows, file.cellW, file.cellH, file.white, file.black,
                    file.damage);
        AnimSet& set = animSets[file.set];
        set.hitW = file.hitW;
        set.hitH = file.hitH;
        set.spin = file.spin;
        set.animated = file.animated;
        // Must follow LoadAnimSet, which spreads pattern 0 over the whole sheet: for set 1 that is
        // {0, 30}, narrowed here to {0, 4}.
        for (int p = 0; p < kAnimPatterns; ++p)
            if (file.patterns[p].count != 0) set.patterns[p] = file.patterns[p];
    }
}

// Cells are counted within the pattern: set 1, pattern 3, cell 5 gives 24 + 5 = 29, the last of
// its 30 cells.
int GetAnimHandle(int set, int pattern, int cell, int attribute) {
    // The range tests come first, so the pattern is only read with indices inside the arrays.
    if (set < 0 || set >= kAnimSets || pattern < 0 || pattern >= kAnimPatterns ||
        animSets[set].patterns[pattern].count == 0)
        return Missing("アニメパターン指定NG　", set, pattern, cell, attribute);
    const AnimSet& sheets = animSets[set];
    const AnimPattern& cells = sheets.patterns[pattern];
    if (cell < 0 || cell >= cells.count)
        return Missing("アニメコマ数オーバーフロー　", set, pattern, cell, attribute);
    if (attribute < 0 || attribute >= kAnimAttributes || sheets.sheets[attribute].empty())
        return Missing("アニメ属性指定NG", set, pattern, cell, attribute);
    const int index = cells.first + cell;
    const std::vector<int>& sheet = sheets.sheets[attribute];
    // Patterns belong to the set and not to a sheet, and animSets is open to other files, so the
    // index is held against this sheet's real size.
    if (index < 0 || index >= static_cast<int>(sheet.size()))
        return Missing("アニメコマ数オーバーフロー　", set, pattern, cell, attribute);
    return sheet[index];
}
