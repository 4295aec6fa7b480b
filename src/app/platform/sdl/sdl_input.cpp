// Keyboard, mouse buttons and game controllers. The game reads the first pad
// that is still connected; pads come and go while it runs.
#include <algorithm>
#include <vector>

#include "app/platform/input.h"
#include "app/platform/window.h"
#include "sdl_backend.h"
#include "sdl_keymap.h"

namespace plat {

namespace {

// Stick deflection that counts as a direction, and trigger travel that counts as a press.
constexpr Sint16 kStickThreshold = 32767 * 2 / 5;
constexpr Sint16 kTriggerThreshold = 32767 / 3;

struct ButtonBit {
    SDL_GameControllerButton button;
    int bit;
};

constexpr ButtonBit kButtonBits[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0},     {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 2},    {SDL_CONTROLLER_BUTTON_DPAD_UP, 3},
    {SDL_CONTROLLER_BUTTON_A, 4},             {SDL_CONTROLLER_BUTTON_B, 5},
    {SDL_CONTROLLER_BUTTON_X, 6},             {SDL_CONTROLLER_BUTTON_Y, 7},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 8},  {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 9},
    {SDL_CONTROLLER_BUTTON_BACK, 10},         {SDL_CONTROLLER_BUTTON_START, 12},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 14},    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 15},
};
constexpr int kLeftTriggerBit = 11;
constexpr int kRightTriggerBit = 13;

// Alt+Enter is the window's key: the switch it asks for, and the Enter key
// of it, which the game does not see until it is released.
bool windowModeSwitch = false;
SDL_Scancode withheld = SDL_SCANCODE_UNKNOWN;

// Instance ids of the open pads, oldest first. Ids rather than pointers, so a
// pad SDL has already let go of (unplugged, or SDL shut down) simply reads as none.
std::vector<SDL_JoystickID>& Pads() {
    static std::vector<SDL_JoystickID> pads;
    return pads;
}

void OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    auto& pads = Pads();
    if (std::find(pads.begin(), pads.end(), id) != pads.end()) return;
    if (SDL_GameControllerOpen(deviceIndex)) pads.push_back(id);
}

void ClosePad(SDL_JoystickID id) {
    auto& pads = Pads();
    const auto it = std::find(pads.begin(), pads.end(), id);
    if (it == pads.end()) return;
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(pad);
    pads.erase(it);
}

std::uint32_t PadMask(SDL_GameController* pad) {
    std::uint32_t mask = 0;
    for (const ButtonBit& b : kButtonBits)
        if (SDL_GameControllerGetButton(pad, b.button)) mask |= 1u << b.bit;
    const auto axis = [pad](SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(pad, a); };
    const Sint16 x = axis(SDL_CONTROLLER_AXIS_LEFTX);
    const Sint16 y = axis(SDL_CONTROLLER_AXIS_LEFTY);
    if (y > kStickThreshold) mask |= 1u << 0;
    if (x < -kStickThreshold) mask |= 1u << 1;
    if (x > kStickThreshold) mask |= 1u << 2;
    if (y < -kStickThreshold) mask |= 1u << 3;
    if (axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerThreshold) mask |= 1u << kLeftTriggerBit;
    if (axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerThreshold) mask |= 1u << kRightTriggerBit;
    return mask;
}

}  // namespace

namespace sdl {

void HandleInputEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) OpenPad(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) ClosePad(event.cdevice.which);
    if (event.type != SDL_KEYDOWN || event.key.repeat || (event.key.keysym.mod & KMOD_ALT) == 0) return;
    const SDL_Scancode key = event.key.keysym.scancode;
    if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) {
        windowModeSwitch = true;
        withheld = key;
    }
}

void TranslateGameKeys(const Uint8* sdlKeys, int sdlKeyCount, std::uint8_t keys[256]) {
    if (withheld != SDL_SCANCODE_UNKNOWN && (withheld >= sdlKeyCount || !sdlKeys[withheld]))
        withheld = SDL_SCANCODE_UNKNOWN;
    if (withheld == SDL_SCANCODE_UNKNOWN) {
        TranslateKeyboard(sdlKeys, sdlKeyCount, keys);
        return;
    }
    Uint8 state[SDL_NUM_SCANCODES] = {};
    std::copy_n(sdlKeys, std::min(sdlKeyCount, static_cast<int>(SDL_NUM_SCANCODES)), state);
    state[withheld] = 0;
    TranslateKeyboard(state, SDL_NUM_SCANCODES, keys);
}

}  // namespace sdl

std::uint32_t GetJoypadState() {
    for (SDL_JoystickID id : Pads())
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id)) return PadMask(pad);
    return 0;
}

void GetKeyboardState(std::uint8_t keys[256]) {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    sdl::TranslateGameKeys(state, count, keys);
}

bool TakeWindowModeSwitch() {
    const bool asked = windowModeSwitch;
    windowModeSwitch = false;
    return asked;
}

bool IsAnyInputDown() {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    // F12 is the screenshot key, and Alt+Enter's Enter the window's, not the game's.
    for (int key = 0; key < count; ++key)
        if (state[key] && key != SDL_SCANCODE_F12 && key != withheld) return true;
    if (SDL_GetMouseState(nullptr, nullptr) != 0) return true;
    for (SDL_JoystickID id : Pads())
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id); pad && PadMask(pad))
            return true;
    return false;
}

}  // namespace plat
