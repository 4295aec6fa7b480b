// A game started through the menus' request, played through the real frame loop.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/platform/headless/headless.h"
#include "app/platform/headless/scripted_input.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"
#include "world/world_fixture.h"

namespace {

constexpr int kRight = 205, kZ = 44, kEsc = 1;

class GameLoopTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        int status = 0;
        ASSERT_TRUE(StartUp(&status));
        // The player alone on an empty field, without the chapter's opening.
        worldHooks.stageStep = nullptr;
    }
    void TearDown() override {
        plat::headless::ReleaseAllInput();
        ShutDown();
        WorldTest::TearDown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) RunFrame();
    }
    static bool Drew(int handle) {
        const auto& log = plat::headless::DrawLog();
        return std::any_of(log.begin(), log.end(), [handle](const auto& call) { return call.handle == handle; });
    }
};

TEST_F(GameLoopTest, ThePlayerMovesShootsIsDrawnAndFreezesUnderThePause) {
    menuSystem.RequestGameStart(0, 0, -1);
    Frames(91);
    ASSERT_TRUE(gameInProgress);
    EXPECT_EQ(player.x, 400);

    plat::headless::SetKeyDown(kRight, true);
    plat::headless::SetKeyDown(kZ, true);
    Frames(31);  // the first volley waits 30 frames after the start
    EXPECT_EQ(player.x, 400 + 31 * 5);
    EXPECT_EQ(LiveCount(playerShotPool), 5);

    plat::headless::ClearDrawLog();
    RunFrame();
    EXPECT_TRUE(Drew(GetAnimHandle(kPlayerAnimSet, 1, player.animCell, 0)));  // facing forward, moving right
    EXPECT_TRUE(Drew(GetImageHandle(1, 0, 0)));                              // the shots

    plat::headless::SetKeyDown(kEsc, true);
    RunFrame();
    const int frozenAt = frameCounter;
    const double x = player.x;
    Frames(10);
    EXPECT_EQ(menuSystem.overlayState, kOverlayPause);
    EXPECT_EQ(frameCounter, frozenAt);
    EXPECT_EQ(player.x, x);
    plat::headless::ClearDrawLog();
    RunFrame();
    EXPECT_TRUE(Drew(GetAnimHandle(kPlayerAnimSet, 1, player.animCell, 0)));  // still drawn, under the dimming
}

}  // namespace
