#pragma once
// The language the player's system speaks, for a first run without settings:
// on Linux from the environment, on Windows the user's interface language.
#include <string>

namespace plat {

// The locale name the system gives for messages, such as "ja_JP.UTF-8" or
// "ja-JP"; empty when it names none.
std::string SystemLocaleName();

}  // namespace plat
