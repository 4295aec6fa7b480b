// A game controller through SDL itself: a virtual pad is attached, its
// buttons, stick and d-pad move, and the actions come out of the default
// bindings as the README's controller table says. It is unplugged and
// plugged in again while held, and reading goes on.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "common/temp_folder.h"

#include "app/input.h"
#include "app/platform/window.h"

namespace {

class Controller : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The dummy window never has the focus, without which SDL drops pad input.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(plat::Init(), 0);
        pad_.ForgetFile();
        Plug();
    }
    void TearDown() override {
        Unplug();
        plat::End();
    }

    void Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = "virtual pad";
        device_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device_, 0) << SDL_GetError();
        stick_ = SDL_JoystickOpen(device_);
        ASSERT_NE(stick_, nullptr) << SDL_GetError();
        // Released triggers sit at the bottom of their travel.
        Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    }
    void Unplug() {
        if (!stick_) return;
        SDL_JoystickClose(stick_);
        stick_ = nullptr;
        SDL_JoystickDetachVirtual(device_);
    }

    void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(stick_, b, down ? 1 : 0); }
    void Axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(stick_, a, value); }

    // One frame as the game runs it: window messages (hot-plug), then the poll.
    void Frame() {
        plat::ProcessMessages();
        pad_.Poll();
    }
    // The actions held this frame.
    std::vector<Action> Held() const {
        std::vector<Action> held;
        for (int a = 0; a < kActions; ++a)
            if (pad_.counts.frames[a] > 0) held.push_back(static_cast<Action>(a));
        return held;
    }

    TempFolder folder_{"zeltavo-pad-", false};
    Input pad_{(folder_.Path() / "Key.qkrn").string()};
    int device_ = -1;
    SDL_Joystick* stick_ = nullptr;
};

using A = Action;

TEST_F(Controller, EachButtonGivesItsActions) {
    const struct {
        SDL_GameControllerButton button;
        std::vector<Action> actions;
    } rows[] = {
        {SDL_CONTROLLER_BUTTON_A, {A::shotForward, A::decide}},
        {SDL_CONTROLLER_BUTTON_B, {A::shotBackward, A::back}},
        {SDL_CONTROLLER_BUTTON_Y, {A::release}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {A::switchAttribute}},
        {SDL_CONTROLLER_BUTTON_START, {A::pause}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {A::down}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {A::left}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {A::right}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {A::up}},
        {SDL_CONTROLLER_BUTTON_X, {}},
    };
    Frame();
    EXPECT_TRUE(Held().empty());
    for (const auto& row : rows) {
        Button(row.button, true);
        Frame();
        EXPECT_EQ(Held(), row.actions) << SDL_GameControllerGetStringForButton(row.button);
        Button(row.button, false);
        Frame();
        EXPECT_TRUE(Held().empty()) << SDL_GameControllerGetStringForButton(row.button);
    }
}

TEST_F(Controller, StickAndTriggerGiveTheirActions) {
    const struct {
        SDL_GameControllerAxis axis;
        Sint16 value;
        std::vector<Action> actions;
    } rows[] = {
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, {A::down}},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, {A::left}},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, {A::right}},
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, {A::up}},
        {SDL_CONTROLLER_AXIS_LEFTX, 8000, {}},  // a stick at rest drifts a little
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, {A::slow}},
    };
    for (const auto& row : rows) {
        const bool trigger = row.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        Axis(row.axis, row.value);
        Frame();
        EXPECT_EQ(Held(), row.actions) << SDL_GameControllerGetStringForAxis(row.axis) << " " << row.value;
        Axis(row.axis, trigger ? -32768 : 0);
        Frame();
        EXPECT_TRUE(Held().empty());
    }
}

TEST_F(Controller, APadPluggedInAgainIsReadAgain) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_EQ(pad_.counts[A::shotForward], 30);

    Unplug();
    Frame();
    EXPECT_TRUE(Held().empty());

    Plug();
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    EXPECT_EQ(pad_.counts[A::shotForward], 1);  // a fresh press
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Frame();
    EXPECT_EQ(Held(), (std::vector<Action>{A::left, A::shotForward, A::decide}));
}

}  // namespace
