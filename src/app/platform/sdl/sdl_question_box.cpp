#include "sdl_question_box.h"

#include <string>

#include "app/platform/text.h"
#include "sdl_backend.h"

namespace plat::sdl {

std::optional<int> ShowQuestionBox(const char* captionCp932, const char* textCp932) {
    const std::string caption = text::ToUtf8(captionCp932 ? captionCp932 : "");
    const std::string message = text::ToUtf8(textCp932 ? textCp932 : "");
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYesCode, "Yes"},
        {0, kNoCode, "No"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancelCode, "Cancel"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.title = caption.c_str();
    box.message = message.c_str();
    box.numbuttons = SDL_arraysize(buttons);
    box.buttons = buttons;
    int pressed = kCancelCode;
    SDL_ClearError();
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return std::nullopt;
    return pressed;
}

}  // namespace plat::sdl
