// The question box. Windows ends a program from outside without signals to
// wait for, so the box runs in the game's own process, before the window.
#include "app/platform/dialogs.h"
#include "app/platform/log.h"
#include "app/platform/text.h"
#include "sdl_backend.h"

namespace plat {

namespace {

constexpr int kYesCode = 0;
constexpr int kNoCode = 1;
constexpr int kCancelCode = 2;

}  // namespace

Answer AskYesNoCancel(const char* captionCp932, const char* textCp932) {
    sdl::UseRealDisplaysOnly();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log("the screen question cannot be shown (SDL: %s): the game starts windowed", SDL_GetError());
        return Answer::kNo;
    }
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
    const bool shown = SDL_ShowMessageBox(&box, &pressed) == 0;
    if (!shown) Log("the screen question cannot be shown (SDL: %s): the game starts windowed", SDL_GetError());
    // The window that follows starts video afresh, as it would after the box's own process.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!shown || pressed == kNoCode) return Answer::kNo;
    return pressed == kYesCode ? Answer::kYes : Answer::kCancel;
}

}  // namespace plat
