// The question box. Windows ends a program from outside without signals to
// wait for, so the box runs in the game's own process, before the window.
#include <optional>

#include "app/platform/dialogs.h"
#include "app/platform/log.h"
#include "sdl_backend.h"
#include "sdl_question_box.h"

namespace plat {

Answer AskYesNoCancel(const char* captionCp932, const char* textCp932, const AnswerWords& words) {
    sdl::UseRealDisplaysOnly();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log("the screen question cannot be shown (SDL: %s): the game starts windowed", SDL_GetError());
        return Answer::kNo;
    }
    const std::optional<int> pressed = sdl::ShowQuestionBox(captionCp932, textCp932, words);
    if (!pressed) Log("the screen question cannot be shown (SDL: %s): the game starts windowed", SDL_GetError());
    // The window that follows starts video afresh, as it would after the box's own process.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!pressed || *pressed == sdl::kNoCode) return Answer::kNo;
    return *pressed == sdl::kYesCode ? Answer::kYes : Answer::kCancel;
}

}  // namespace plat
