/*
 * Counts frames to check how a requested change of scene is delayed, carried out and covered.
 * ScheduleTransition puts a command and its delay into pendingTransition, RunFrame waits the delay
 * out and carries the command out, and screenFade holds the cover that then fades. These are
 * globals, as is quitRequested, so SetUp clears them after StartUp and before a test asks for
 * anything.
 */
#include <gtest/gtest.h>

#include "app/transition.h"
#include "scenario/game_fixture.h"
#include "scenes/boot_scenes.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"
#include "world/play_state.h"

namespace {

class TransitionTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        int status = 0;
        ASSERT_TRUE(StartUp(&status));
        quitRequested = false;
        pendingTransition = PendingTransition{};
        screenFade = ScreenFade{};
    }
    void TearDown() override {
        ShutDown();
        HeadlessGame::TearDown();
    }
};

}  // namespace

TEST_F(TransitionTest, DelayedCommandRunsAfterItsDelayUnderAFadingCover) {
    // Requested during frame n (before the frame's transition step).
    ScheduleTransition(kTransitionQuit, 90, 1, -1);
    int frame = 0;
    while (!quitRequested && frame < 200) {
        RunFrame();
        ++frame;
    }
    EXPECT_EQ(frame, 91);  // frames n .. n + 90
    EXPECT_EQ(screenFade.alpha, 255);

    // The cover loses 3 a frame: 252 at 91, 3 at 174 after 84 steps, and 0 at 175 after 85, since
    // 85 times 3 is 255.
    for (int k = 91; k <= 175; ++k) {
        RunFrame();
        if (k == 91) {
            EXPECT_EQ(screenFade.alpha, 252);  // covered from n + 91
        }
        if (k == 174) {
            EXPECT_EQ(screenFade.alpha, 3);
        }
    }
    EXPECT_EQ(screenFade.alpha, 0);  // clear by n + 175
    EXPECT_EQ(screenFade.mode, 0);
}

TEST_F(TransitionTest, SecondRequestReplacesTheFirstWithItsDelay) {
    ScheduleTransition(kTransitionQuit, 90, 1, -1);
    for (int i = 0; i < 30; ++i) RunFrame();
    ScheduleTransition(kTransitionTitle, 10, 1, -1);
    for (int i = 0; i < 11; ++i) RunFrame();
    EXPECT_EQ(pendingTransition.code, kTransitionNone);
    EXPECT_NE(dynamic_cast<C_Title*>(menuSystem.next), nullptr);
    // By now 41 frames have passed; 100 more go well beyond the 91st, where the replaced quit
    // would have run.
    for (int i = 0; i < 100; ++i) RunFrame();
    EXPECT_FALSE(quitRequested);
}

TEST_F(TransitionTest, GameStartRunsTheStartAndARetryRepeatsIt) {
    menuSystem.RequestGameStart(1, 3, -1);
    EXPECT_EQ(pendingTransition.code, 2);
    EXPECT_EQ(pendingTransition.delay, 90);
    for (int i = 0; i < 91; ++i) RunFrame();
    EXPECT_TRUE(gameInProgress);
    EXPECT_EQ(playMode, 1);
    EXPECT_EQ(pendingTransition.lastStartCode, 2);

    // Cleared by hand, so that the checks after the retry cannot pass on what the first start
    // left.
    gameInProgress = false;
    playMode = 0;
    ScheduleRetry();
    EXPECT_EQ(pendingTransition.code, 2);
    for (int i = 0; i < 91; ++i) RunFrame();
    EXPECT_TRUE(gameInProgress);
    EXPECT_EQ(playMode, 1);  // the saved start, practice again
    EXPECT_EQ(pendingTransition.retry, 0);
    EXPECT_EQ(pendingTransition.lastStartCode, 2);
}
