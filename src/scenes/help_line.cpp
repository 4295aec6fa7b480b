/*
 * Builds a line from a base text plus a part for each labelled action, looked up in the input
 * configuration at each call, so a changed assignment shows at once.
 */
#include "help_line.h"

#include "app/fonts.h"
#include "app/input.h"
#include "app/platform/font.h"
#include "app/platform/text.h"

namespace {

void AppendAction(std::string& line, Action action, const char* label) {
    if (!label) return;
    const int index = static_cast<int>(action);
    line += SJ("　");
    line += ButtonName(input.config.button[index] - 3);
    line += SJ("・");
    line += KeyName(input.config.key[index]);
    line += SJ("：");
    line += label;
}

}  // namespace

std::string BuildHelpLine(const char* base, const char* decideLabel, const char* backLabel) {
    std::string line = base ? base : "";
    AppendAction(line, Action::decide, decideLabel);
    AppendAction(line, Action::back, backLabel);
    return line;
}

void DrawHelpLine(const char* base, const char* decideLabel, const char* backLabel) {
    const std::string line = BuildHelpLine(base, decideLabel, backLabel);
    // size() counts bytes and each is taken as 9.2 pixels, so 52 bytes start at x = 322 and end
    // near the right edge.
    const int x = 800 - static_cast<int>(line.size() * 9.2);
    plat::DrawText(x, 580, line.c_str(), plat::GetColor(255, 255, 255), fonts[kFont18].handle);
}
