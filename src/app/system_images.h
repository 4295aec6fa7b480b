#pragma once
// The pictures of menus, HUD and cut-ins, by row.

constexpr int kSystemImageRows = 65;  // the last two: the mid-bosses' portraits

// (Re)loads every row; rows without a file stay empty.
void LoadSystemImages();
// Row 0 alone, the boot splash, so that it can show while the rest loads;
// the next LoadSystemImages keeps it rather than decode it again.
void LoadSplashImage();
// The handle of one cell; 0 (draws nothing, logged once) for an empty row or
// a cell outside the row.
int GetSystemImageHandle(int row, int cell);
