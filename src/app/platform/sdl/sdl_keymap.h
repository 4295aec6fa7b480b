#pragma once
// SDL scancodes to the DirectInput scan codes the game stores and names.
#include <SDL.h>

#include <cstdint>

namespace plat::sdl {

// Fills `keys` (DirectInput numbering, 0x80 = held) from SDL's keyboard
// state; keys without a DirectInput code are left out.
void TranslateKeyboard(const Uint8* sdlKeys, int sdlKeyCount, std::uint8_t keys[256]);

}  // namespace plat::sdl
