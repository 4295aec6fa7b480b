#pragma once
// Input that tests script for the headless backend; it stays as set until changed.
#include <cstdint>

namespace plat::headless {

void SetKeyDown(int scanCode, bool down);  // DirectInput scan code 0..255
void SetJoypadState(std::uint32_t mask);
// Something else held, such as a mouse button: only IsAnyInputDown sees it.
void SetOtherInputDown(bool down);
// Every key, button and other input released.
void ReleaseAllInput();
// Alt+Enter, as the platform reports it: once.
void PressWindowModeSwitch();

}  // namespace plat::headless
