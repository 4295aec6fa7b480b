#pragma once
// The language the player's system speaks, for a first run without settings.
// Each system reads it in a file of its own: system_locale_posix.cpp reads
// the environment; on Windows the user's UI language gives the name
// (GetUserDefaultUILanguage, then LCIDToLocaleName: "ja-JP").
#include <string>

namespace plat {

// The locale name the system gives for messages, such as "ja_JP.UTF-8" or
// "ja-JP"; empty when it names none.
std::string SystemLocaleName();

}  // namespace plat
