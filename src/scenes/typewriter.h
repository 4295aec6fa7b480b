#pragma once
// Texts that type themselves out: two bytes (one full-width character) per
// frame of the scene's counter. Drawn in white with the 18-pixel font.
#include <initializer_list>

void DrawTypewriterString(int x, int y, const char* text, int counter);
// Lines at y, y + 30, ...; the byte budget is spent line by line.
void DrawTypewriterLines(int x, int y, const char* const* lines, int lineCount, int counter);
// Up to four items on one row y, at the given x positions.
void DrawTypewriterRow(int y, std::initializer_list<int> xs, std::initializer_list<const char*> items,
                       int counter);
