#pragma once
// The real game started through the menus' request, with the dialogs that
// open over it driven by scripted keys.
#include "menu_fixture.h"
#include "world/play_state.h"

class InGameTest : public MenuTest {
protected:
    // A main game (or `kind`) begun and running, its start transition done.
    void StartPlaying(int kind = 0, int stage = 1, int replaySlot = -1) {
        menuSystem.RequestGameStart(kind, stage, replaySlot);
        Frames(91);
        ASSERT_TRUE(gameInProgress);
    }
    // The pause key for one frame: the pause menu is current from that frame on.
    void PressPause() { Press(key::kEsc); }

    template <class Scene>
    void ExpectCurrent() const {
        EXPECT_NE(Current<Scene>(), nullptr) << "current scene is not the expected one";
    }
};
