// Keyboard and pad as the tests script them.
#include <algorithm>
#include <cstring>

#include "app/platform/input.h"
#include "app/platform/window.h"
#include "scripted_input.h"

namespace plat {

namespace {

struct ScriptedInput {
    std::uint8_t keys[256] = {};
    std::uint32_t pad = 0;
    bool other = false;
    bool windowModeSwitch = false;
};

// Kept apart from the state that headless::Reset clears, so keys held by a script stay down until
// ReleaseAllInput.
ScriptedInput& Scripted() {
    static ScriptedInput input;
    return input;
}

}  // namespace

namespace headless {

void SetKeyDown(int scanCode, bool down) {
    // Codes outside 0 to 255 are ignored, as they would write past the table.
    if (scanCode >= 0 && scanCode < 256) Scripted().keys[scanCode] = down ? 0x80 : 0;
}

void SetJoypadState(std::uint32_t mask) { Scripted().pad = mask; }
void SetOtherInputDown(bool down) { Scripted().other = down; }
// Also drops a window mode switch not yet taken.
void ReleaseAllInput() { Scripted() = ScriptedInput{}; }
void PressWindowModeSwitch() { Scripted().windowModeSwitch = true; }

}  // namespace headless

std::uint32_t GetJoypadState() { return Scripted().pad; }

void GetKeyboardState(std::uint8_t keys[256]) { std::memcpy(keys, Scripted().keys, 256); }

// Taking the request clears it, so it is reported once; several presses before a call count as
// one.
bool TakeWindowModeSwitch() {
    const bool asked = Scripted().windowModeSwitch;
    Scripted().windowModeSwitch = false;
    return asked;
}

// A pending window mode switch does not count as input.
bool IsAnyInputDown() {
    const ScriptedInput& s = Scripted();
    return s.pad != 0 || s.other || std::any_of(s.keys, s.keys + 256, [](std::uint8_t k) { return k != 0; });
}

}  // namespace plat
