#pragma once
// The real game started through the menus' request, with the dialogs that
// open over it driven by scripted keys.
#include <typeinfo>

#include "menu_fixture.h"
#include "world/play_state.h"
#include "world/player.h"

class InGameTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        replayPlayback = false;  // left by an earlier test's playback
    }
    // A main game (or `kind`) begun and running, its start transition done.
    void StartPlaying(int kind = 0, int stage = 1, int replaySlot = -1) {
        menuSystem.RequestGameStart(kind, stage, replaySlot);
        Frames(91);
        ASSERT_TRUE(gameInProgress);
    }
    // The player is hit with no life left; its next update ends the game.
    void LoseLastLife() {
        lives = 0;
        player.invulnerableTimer = 0;
        player.hitFlag = 1;
        Frames(1);
    }
    // The pause key for one frame: the pause menu is current from that frame on.
    void PressPause() { Press(key::kEsc); }

    template <class Scene>
    void ExpectCurrent() const {
        EXPECT_NE(Current<Scene>(), nullptr)
            << "current scene: " << (menuSystem.current ? typeid(*menuSystem.current).name() : "none");
    }
};
