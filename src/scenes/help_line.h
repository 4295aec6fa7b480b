#pragma once
// The line at the bottom of a menu that names the keys of its actions, e.g.
// "←→↑↓：項目選択　A・Z：決定　B・X：戻る" with the current assignment.
#include <string>

#include "app/input.h"

// Either label may be null: its part is left out. All texts are CP932.
std::string BuildHelpLine(const char* base, const char* decideLabel, const char* backLabel);
// "RB・C": the pad button and the key `action` is assigned to.
std::string BindingName(Action action);
// The part "　RB・C：遊び方" naming `action`'s button and key, to add to a base.
std::string HelpPart(Action action, const char* label);
// Where a built line starts so that it ends at the screen's right edge.
int HelpLineLeft(const std::string& line);
void DrawHelpLine(const char* base, const char* decideLabel, const char* backLabel);
