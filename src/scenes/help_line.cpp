/*
 * Builds the help line from the current key and button assignment each time it is drawn, so a
 * changed binding shows at once.
 */
#include "help_line.h"

#include "app/fonts.h"
#include "app/game_texts.h"
#include "app/input.h"
#include "app/platform/font.h"

std::string BindingName(Action action) {
    const int index = static_cast<int>(action);
    return std::string(ButtonName(input.config.button[index] - 3)) + Tx(kTxHelpOr) + KeyName(input.config.key[index]);
}

std::string HelpPart(Action action, const char* label) {
    // The gap comes first, so parts can be appended to a base or to each other.
    return Tx(kTxHelpGap) + BindingName(action) + Tx(kTxHelpColon) + label;
}

std::string BuildHelpLine(const char* base, const char* decideLabel, const char* backLabel) {
    std::string line = base ? base : "";
    if (decideLabel) line += HelpPart(Action::decide, decideLabel);
    if (backLabel) line += HelpPart(Action::back, backLabel);
    return line;
}

// Half the font size a byte, with a little to spare, fits full-width text.
int HelpLineLeft(const std::string& line) { return 800 - static_cast<int>(line.size() * 9.2); }

void DrawHelpLine(const char* base, const char* decideLabel, const char* backLabel) {
    const std::string line = BuildHelpLine(base, decideLabel, backLabel);
    // Estimated from bytes, not measured: 50 bytes take 460, so the line starts at 340. Beyond 87
    // bytes it would start left of the screen.
    const int x = HelpLineLeft(line);
    plat::DrawText(x, 580, line.c_str(), plat::GetColor(255, 255, 255), fonts[kFont18].handle);
}
