#pragma once
// Keyboard and the first game controller.
#include <cstdint>

namespace plat {

// Bits 0..3 down, left, right, up (d-pad or left stick), then 4 A, 5 B, 6 X,
// 7 Y, 8 LB, 9 RB, 10 Back, 11 LT, 12 Start, 13 RT, 14 L3, 15 R3.
std::uint32_t GetJoypadState();
// 256 entries in DirectInput scan-code numbering; nonzero = held.
void GetKeyboardState(std::uint8_t keys[256]);
// Any key, pad button or mouse button held now.
bool IsAnyInputDown();

}  // namespace plat
