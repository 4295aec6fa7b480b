// The question box. The game asks before the window exists, so video is
// started for the box when it is not running yet.
#include <string>

#include "app/platform/dialogs.h"
#include "app/platform/log.h"
#include "app/platform/text.h"
#include "sdl_backend.h"

namespace plat {

Answer AskYesNoCancel(const char* captionCp932, const char* textCp932) {
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    sdl::UseRealDisplaysOnly();
    // Without a display there is nothing to ask on: that answers No (windowed).
    if (started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Answer::kNo;
    const std::string caption = text::ToUtf8(captionCp932 ? captionCp932 : "");
    const std::string message = text::ToUtf8(textCp932 ? textCp932 : "");
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, "Yes"},
        {0, 1, "No"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, "Cancel"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = sdl::State().window;
    box.title = caption.c_str();
    box.message = message.c_str();
    box.numbuttons = SDL_arraysize(buttons);
    box.buttons = buttons;
    int pressed = 1;
    // A display that cannot show the box (no fonts for it, say) also answers
    // No, but the player is told why the question never came.
    SDL_ClearError();
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log("the screen question cannot be shown (SDL: %s): the game starts windowed", SDL_GetError());
        pressed = 1;
    }
    // Video stays up for the window that comes next: starting it again right
    // after the box has failed now and then ("x11 not available").
    if (started && pressed != 0 && pressed != 1) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    switch (pressed) {
        case 0: return Answer::kYes;
        case 1: return Answer::kNo;
        default: return Answer::kCancel;  // Cancel, Escape or the box closed
    }
}

}  // namespace plat
