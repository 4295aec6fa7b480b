#pragma once
// The drawing pieces every menu shares. Texts are CP932 and drawn in white.
#include "app/fonts.h"

void DrawMenuText(int x, int y, const char* text, FontIndex font);
// The scene's title at the top left, such as "■構成".
void DrawHeading(const char* text);
void DrawWhiteBox(int x1, int y1, int x2, int y2, bool filled);
void DrawWhiteLine(int x1, int y1, int x2, int y2);
// Width in pixels of `text` in `font`.
int MenuTextWidth(const char* text, FontIndex font);
