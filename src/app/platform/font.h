#pragma once
// Font handles and text. Texts are CP932 byte strings.
#include "draw.h"

namespace plat {

// Falls back to the platform's default face when `face` is not available.
int CreateFont(const char* face, int size, int thickness, bool antialiased);
// A font file the game ships (installed for this process only).
bool AddFontFile(const char* path);
void DeleteFont(int handle);

void DrawText(int x, int y, const char* text, Color color, int font);
void DrawFormatText(int x, int y, Color color, int font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// Width in pixels of the first `length` bytes of `text`.
int GetTextWidth(const char* text, int length, int font);

}  // namespace plat
