#pragma once
// The sprite sheets of game objects, by row. A sheet's cells form colour
// rows of `cellsPerColor` cells each.
#include <vector>

constexpr int kImageRows = 26;

struct ImageRow {
    std::vector<int> handles;  // cellsPerColor × colors entries; empty = not loaded
    int totalCells = 0;
    int cellsPerColor = 0;
    int colors = 0;
    int cellW = 0, cellH = 0;
    int hitW = 0, hitH = 0;  // half-sizes of the hit area at scale 1
    int spin = 0;            // degrees per frame a bullet sprite turns
};

extern ImageRow imageTable[kImageRows];

// (Re)loads every row; row 6 has no file and stays empty.
void LoadImageTable();
// The handle of cell `cell` of colour row `colour`; 0 (draws nothing, logged)
// for an empty row, a colour or a cell the row does not have.
int GetImageHandle(int row, int cell, int colour);
