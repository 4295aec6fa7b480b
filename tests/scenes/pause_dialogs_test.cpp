// The pause menu and its question over a running game.
#include "app/platform/headless/sound_log.h"
#include "app/platform/sound.h"
#include "app/sound.h"
#include "in_game_fixture.h"
#include "scenes/boot_scenes.h"
#include "scenes/pause_dialogs.h"

namespace headless = plat::headless;

namespace {

using PauseTest = InGameTest;

int LastPlayedHandle() {
    const auto plays = headless::SoundCalls("play");
    return plays.empty() ? -1 : plays.back().handle;
}

}  // namespace

TEST_F(PauseTest, ResumingContinuesTheMusicWhereItStoppedUnlessItHadEnded) {
    struct Case {
        int playType;
        bool endsBeforePause;
        int resumeKey;  // decide on "復帰", or the pause key again
    };
    for (const Case c : {Case{plat::kPlayLoop, false, key::kZ}, Case{plat::kPlayBackground, true, key::kEsc}}) {
        StartPlaying();
        PlayMusic(kChapter1Music, c.playType, false);
        const int music = LastPlayedHandle();
        ASSERT_NE(music, -1);
        headless::MoveSoundTo(music, 50000);
        if (c.endsBeforePause) headless::FinishSound(music);

        PressPause();
        ExpectCurrent<C_PauseMenu>();
        EXPECT_FALSE(headless::FindSound(music)->playing);
        Frames(20);
        headless::ClearSoundLog();
        Press(c.resumeKey);
        const int frozenAt = frameCounter;
        Frames(14);  // frames 1..14 of the closing menu
        EXPECT_EQ(menuSystem.overlayState, kOverlayPause);
        EXPECT_TRUE(headless::SoundCalls("play").empty());
        Frames(1);  // its frame 15
        EXPECT_EQ(menuSystem.overlayState, kOverlayNone);
        EXPECT_EQ(frameCounter, frozenAt);
        Frames(1);
        EXPECT_EQ(frameCounter, frozenAt + 1);  // the game runs again

        const auto plays = headless::SoundCalls("play");
        if (c.endsBeforePause) {
            EXPECT_TRUE(plays.empty());
            EXPECT_FALSE(headless::FindSound(music)->playing);
        } else {
            ASSERT_EQ(plays.size(), 1u);
            EXPECT_EQ(plays[0].handle, music);
            EXPECT_EQ(plays[0].value, plat::kPlayLoop);
            EXPECT_FALSE(plays[0].flag);  // not from the top
            EXPECT_EQ(headless::FindSound(music)->position, 50000);
        }
        Frames(30);
        EXPECT_EQ(menuSystem.alpha, 0);  // the dimming has cleared
    }
}

TEST_F(PauseTest, InputWaitsForTheFifteenthFrameAndAFreshPress) {
    StartPlaying();
    // Decide held from before the pause: never a fresh press.
    headless::SetKeyDown(key::kZ, true);
    PressPause();
    Frames(40);
    ExpectCurrent<C_PauseMenu>();
    EXPECT_EQ(menuSystem.overlayState, kOverlayPause);
    headless::SetKeyDown(key::kZ, false);
    Frames(1);

    // A fresh press before frame 15 of a new dialog does nothing either.
    PressEach({key::kDown, key::kZ});  // the question for "再試行" opens
    ExpectCurrent<C_PauseAsk>();
    Press(key::kZ);  // its frames 0 and 1
    ExpectCurrent<C_PauseAsk>();
    Frames(14);
    Press(key::kZ);  // "はい"
    EXPECT_NE(Current<C_Dummy>(), nullptr);
    EXPECT_EQ(pendingTransition.code, kTransitionStartMain);
    EXPECT_EQ(pendingTransition.retry, 1);
}

TEST_F(PauseTest, TheQuestionLeadsToARetryTheTitleOrBackToTheMenu) {
    StartPlaying();
    Frames(30);
    ASSERT_GT(frameCounter, 20);

    // "中断", then "いいえ": back to an opening pause menu.
    PressPause();
    Frames(15);
    PressEach({key::kUp, key::kZ});  // up from "復帰" wraps to "中断"
    ExpectCurrent<C_PauseAsk>();
    EXPECT_TRUE(Shows("■中断"));
    Frames(15);
    PressEach({key::kDown, key::kZ});
    ExpectCurrent<C_PauseMenu>();
    EXPECT_EQ(menuSystem.overlayState, kOverlayPause);

    // "再試行", "はい": the same game again from its first frame.
    Frames(15);
    PressEach({key::kDown, key::kZ});
    EXPECT_TRUE(Shows("■再試行"));
    Frames(15);
    Press(key::kZ);
    Frames(30);
    EXPECT_EQ(menuSystem.alpha, 255);  // black before the restart
    Frames(59);  // the restart ran after the last frame was drawn
    EXPECT_TRUE(gameInProgress);
    EXPECT_EQ(frameCounter, 0);
    EXPECT_EQ(menuSystem.overlayState, kOverlayNone);
    Frames(10);
    EXPECT_EQ(frameCounter, 10);

    // "中断", "はい": the title with its music.
    PressPause();
    Frames(15);
    PressEach({key::kUp, key::kZ});
    Frames(15);
    headless::ClearSoundLog();
    Press(key::kZ);
    Frames(90);
    EXPECT_FALSE(gameInProgress);
    ExpectCurrent<C_Title>();
    EXPECT_FALSE(headless::SoundCalls("play").empty());
}
