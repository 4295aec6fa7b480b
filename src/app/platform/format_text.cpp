// Formatted text is the same on every backend: format, then draw.
#include <cstdarg>
#include <cstdio>

#include "font.h"

namespace plat {

void DrawFormatText(int x, int y, Color color, int font, const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    DrawText(x, y, buffer, color, font);
}

}  // namespace plat
