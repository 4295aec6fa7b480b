#pragma once
// The Yes/No/Cancel box of the screen question, as both systems show it.
#include <SDL.h>

#include <optional>
#include <string>

#include "app/platform/dialogs.h"

namespace plat::sdl {

// The codes of its buttons (on Linux also the box process's exit codes).
constexpr int kYesCode = 0;
constexpr int kNoCode = 1;
constexpr int kCancelCode = 2;

// What SDL is given to show: the texts in UTF-8 and the buttons in the
// player's words, Yes on the left, Return for Yes and Escape for Cancel.
class QuestionBox {
public:
    QuestionBox(const char* captionCp932, const char* textCp932, const AnswerWords& words);
    QuestionBox(const QuestionBox&) = delete;
    QuestionBox& operator=(const QuestionBox&) = delete;
    const SDL_MessageBoxData& Data() const { return data_; }

private:
    std::string caption_, message_, yes_, no_, cancel_;
    SDL_MessageBoxButtonData buttons_[3];
    SDL_MessageBoxData data_{};
};

// Shows the box once video has started: the code of the button pressed, or
// none (with SDL's error set) when the box cannot be shown.
std::optional<int> ShowQuestionBox(const char* captionCp932, const char* textCp932, const AnswerWords& words);

}  // namespace plat::sdl
