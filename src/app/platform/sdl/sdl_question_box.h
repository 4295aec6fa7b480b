#pragma once
// The Yes/No/Cancel box of the screen question, as both systems show it.
#include <optional>

namespace plat::sdl {

// The codes of its buttons (on Linux also the box process's exit codes).
constexpr int kYesCode = 0;
constexpr int kNoCode = 1;
constexpr int kCancelCode = 2;

// Shows the box once video has started: the code of the button pressed, or
// none (with SDL's error set) when the box cannot be shown.
std::optional<int> ShowQuestionBox(const char* captionCp932, const char* textCp932);

}  // namespace plat::sdl
