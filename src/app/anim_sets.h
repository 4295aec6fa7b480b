#pragma once
// Animated sheets (the player, the ghosts, the animated enemies, the boss):
// one sheet per attribute, played through patterns of consecutive cells.
#include <cstdint>
#include <vector>

constexpr int kAnimSets = 31;
constexpr int kAnimPatterns = 7;
constexpr int kAnimAttributes = 3;  // 0 white, 1 black, 2 damage

struct AnimPattern {
    std::int8_t first = 0;  // first cell
    std::int8_t count = 0;  // cells; 0 = no such pattern
};

struct AnimSet {
    std::vector<int> sheets[kAnimAttributes];  // handles by attribute; empty = no sheet
    int totalCells = 0;
    int hitW = 0, hitH = 0;  // half-sizes of the hit area at scale 1
    int spin = 0;            // degrees per frame the sprite turns
    bool animated = false;
    AnimPattern patterns[kAnimPatterns];
};

extern AnimSet animSets[kAnimSets];

// Frees the set's sheets and loads them anew, each divided into `cellCount`
// cells of cellW × cellH in `columns` × `rows`; `damageFile` may be null.
// Pattern 0 becomes every cell.
void LoadAnimSet(int set, int cellCount, int columns, int rows, int cellW, int cellH,
                 const char* whiteFile, const char* blackFile, const char* damageFile);
// (Re)loads every set the game has; the others stay empty.
void LoadAnimSets();
// The handle of cell `cell` of pattern `pattern` in `attribute`'s sheet; 0
// (draws nothing, logged) for a pattern, cell or attribute the set does not have.
int GetAnimHandle(int set, int pattern, int cell, int attribute);
