// Alt+Enter asks once per press for the other window mode, and the Enter of
// it reaches no game key until it is released; Enter alone is a game key.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>

#include "app/platform/sdl/sdl_backend.h"
#include "app/platform/window.h"

namespace {

constexpr int kEnterKey = 28, kKeypadEnterKey = 156, kLeftAltKey = 56;  // DirectInput codes

class WindowModeKey : public ::testing::Test {
protected:
    void SetUp() override { plat::TakeWindowModeSwitch(); }
    static void KeyDown(SDL_Scancode key, Uint16 mod, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = key;
        event.key.keysym.mod = mod;
        event.key.repeat = repeat ? 1 : 0;
        plat::sdl::HandleInputEvent(event);
    }
    // What the game reads of `held`.
    std::uint8_t Read(int directInput) {
        std::uint8_t keys[256];
        plat::sdl::TranslateGameKeys(held, SDL_NUM_SCANCODES, keys);
        return keys[directInput];
    }
    Uint8 held[SDL_NUM_SCANCODES] = {};
};

TEST_F(WindowModeKey, AltEnterSwitchesOnceAndItsEnterStaysFromTheGameTillReleased) {
    held[SDL_SCANCODE_RETURN] = 1;
    KeyDown(SDL_SCANCODE_RETURN, KMOD_NONE);
    EXPECT_FALSE(plat::TakeWindowModeSwitch());
    EXPECT_EQ(Read(kEnterKey), 0x80);
    held[SDL_SCANCODE_RETURN] = 0;
    EXPECT_EQ(Read(kEnterKey), 0);

    held[SDL_SCANCODE_LALT] = held[SDL_SCANCODE_RETURN] = 1;
    KeyDown(SDL_SCANCODE_RETURN, KMOD_LALT);
    EXPECT_TRUE(plat::TakeWindowModeSwitch());
    EXPECT_FALSE(plat::TakeWindowModeSwitch());
    EXPECT_EQ(Read(kEnterKey), 0);
    EXPECT_EQ(Read(kLeftAltKey), 0x80);  // Alt is the game's, for whoever binds it
    KeyDown(SDL_SCANCODE_RETURN, KMOD_LALT, true);  // the key's repeat asks for nothing
    EXPECT_FALSE(plat::TakeWindowModeSwitch());
    held[SDL_SCANCODE_LALT] = 0;  // Alt let go first: Enter is still withheld
    EXPECT_EQ(Read(kEnterKey), 0);

    held[SDL_SCANCODE_RETURN] = 0;
    EXPECT_EQ(Read(kEnterKey), 0);
    held[SDL_SCANCODE_RETURN] = 1;  // pressed again alone: the game's again
    KeyDown(SDL_SCANCODE_RETURN, KMOD_NONE);
    EXPECT_EQ(Read(kEnterKey), 0x80);
    EXPECT_FALSE(plat::TakeWindowModeSwitch());
    held[SDL_SCANCODE_RETURN] = 0;
    Read(kEnterKey);

    // The keypad's Enter with the right Alt likewise.
    held[SDL_SCANCODE_RALT] = held[SDL_SCANCODE_KP_ENTER] = 1;
    KeyDown(SDL_SCANCODE_KP_ENTER, KMOD_RALT);
    EXPECT_TRUE(plat::TakeWindowModeSwitch());
    EXPECT_EQ(Read(kKeypadEnterKey), 0);
}

}  // namespace
