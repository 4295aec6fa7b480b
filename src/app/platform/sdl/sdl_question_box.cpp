/*
 * Shows a question with Yes, No and Cancel buttons through SDL's message box, turning the CP932
 * texts into UTF-8 first. The box object owns the converted strings and SDL's data only points
 * into them, so it has to live until SDL returns.
 */
#include "sdl_question_box.h"

#include "app/platform/text.h"

namespace plat::sdl {

namespace {

std::string Utf8(const char* cp932) { return text::ToUtf8(cp932 ? cp932 : ""); }

}  // namespace

// The strings must be declared before buttons_ in the class: members are initialised in that
// order, and the buttons take pointers into them.
QuestionBox::QuestionBox(const char* captionCp932, const char* textCp932, const AnswerWords& words)
    : caption_(Utf8(captionCp932)),
      message_(Utf8(textCp932)),
      yes_(Utf8(words.yes)),
      no_(Utf8(words.no)),
      cancel_(Utf8(words.cancel)),
      buttons_{{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYesCode, yes_.c_str()},
               {0, kNoCode, no_.c_str()},
               {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancelCode, cancel_.c_str()}} {
    // Without the order named, SDL lays the buttons out right to left on Windows.
    data_.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    data_.title = caption_.c_str();
    data_.message = message_.c_str();
    data_.numbuttons = SDL_arraysize(buttons_);
    data_.buttons = buttons_;
}

std::optional<int> ShowQuestionBox(const char* captionCp932, const char* textCp932, const AnswerWords& words) {
    const QuestionBox box(captionCp932, textCp932, words);
    int pressed = kCancelCode;
    // Makes sure that an error read after a failure comes from this call.
    SDL_ClearError();
    if (SDL_ShowMessageBox(&box.Data(), &pressed) != 0) return std::nullopt;
    return pressed;
}

}  // namespace plat::sdl
