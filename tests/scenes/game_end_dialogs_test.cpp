// Game over, the result screen, the continue dialog and the save question,
// over a game run by the real frame loop.
#include <filesystem>
#include <string>

#include "in_game_fixture.h"
#include "scenes/boot_scenes.h"
#include "scenes/game_end_dialogs.h"
#include "scenes/replay_scenes.h"
#include "world/replay_file.h"

namespace {

using GameEndTest = InGameTest;

// From the frame of the game over until the result screen is current.
constexpr int kGameOverFrames = 152;
// The result's fade, in and out: 5 a frame.
constexpr int kResultFadeFrames = 51;

}  // namespace

TEST_F(GameEndTest, GameOverRunsOverTheLiveGameThenTheResultFreezesIt) {
    StartPlaying();
    LoseLastLife();  // the caption opens in the same frame
    ExpectCurrent<C_GameOver>();
    EXPECT_EQ(menuSystem.overlayState, kOverlayGameOver);
    const int before = frameCounter;
    Press(key::kEsc);  // no pause over the game over
    Frames(41);
    EXPECT_EQ(frameCounter, before + 43);
    ExpectCurrent<C_GameOver>();
    EXPECT_TRUE(Shows("満身創痍"));
    int band = -1;
    for (const auto& box : Calls("box"))
        if (box.filled && box.color == 0xffffff && box.x == 0 && box.y > 0 && box.y < 300) band = box.y2 - box.y;
    EXPECT_EQ(band, 2 * 2 * 13);  // half-height growing by 2 a frame from frame 31 to 43

    Frames(kGameOverFrames - 44);
    ExpectCurrent<C_GameOver>();
    Frames(1);
    ExpectCurrent<C_Result>();
    EXPECT_EQ(menuSystem.overlayState, kOverlayFrozen);
    EXPECT_FALSE(gameInProgress);  // the game's end is booked
    EXPECT_EQ(stageRecords[1].stage, 1);  // the stage record filed
}

TEST_F(GameEndTest, TheResultOnlyClosesOnceFullyShownAndLeadsToTheContinueDialog) {
    StartPlaying();
    LoseLastLife();
    Frames(kGameOverFrames);
    ExpectCurrent<C_Result>();
    Frames(10);
    Press(key::kZ);  // still fading in
    Frames(kResultFadeFrames);
    ExpectCurrent<C_Result>();
    Press(key::kZ);
    Frames(kResultFadeFrames - 1);  // faded out, the dialog requested
    ExpectCurrent<C_Result>();
    Frames(1);
    ExpectCurrent<C_Continue>();
    EXPECT_EQ(menuSystem.overlayState, kOverlayFrozen);
}

TEST_F(GameEndTest, ContinueStartsTheSameStageAgainWithOneContinueMore) {
    StartPlaying();
    Frames(100);
    LoseLastLife();
    Frames(kGameOverFrames + kResultFadeFrames);
    Press(key::kZ);
    Frames(kResultFadeFrames);
    ExpectCurrent<C_Continue>();
    Frames(15);
    EXPECT_TRUE(Shows("■継続判断"));
    Press(key::kZ);  // "続行"
    Frames(13);
    EXPECT_EQ(pendingTransition.code, kTransitionNone);
    Frames(1);  // frame 15 after the choice
    EXPECT_EQ(pendingTransition.code, kTransitionContinue);
    Frames(62);
    EXPECT_TRUE(gameInProgress);
    EXPECT_EQ(continuesUsed, 1);
    EXPECT_EQ(currentRecord.score, 1);  // the score's last digit counts the continues
    EXPECT_EQ(menuSystem.overlayState, kOverlayNone);
    EXPECT_LT(frameCounter, 3);
}

TEST_F(GameEndTest, SavingPathsOpenTheBrowserInTheirModeAndEndWhereTheyShould) {
    struct Case {
        int continueRow;  // 1 save then continue, 2 save then end
        bool playsOn;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        replayPage = replayRow = 0;
        StartPlaying();
        LoseLastLife();
        Frames(kGameOverFrames + kResultFadeFrames);
        Press(key::kZ);
        Frames(kResultFadeFrames + 15);
        for (int r = 0; r < c.continueRow; ++r) Press(key::kDown);
        Press(key::kZ);
        Frames(15);
        ASSERT_NE(Current<C_Replay>(), nullptr);
        EXPECT_TRUE(Shows("■軌跡保存"));
        EXPECT_EQ(menuSystem.overlayState, kOverlayFrozen);
        const std::string file = ReplaySlotPath(c.continueRow);
        std::filesystem::remove(file);
        for (int r = 0; r < c.continueRow; ++r) Press(key::kDown);
        Press(key::kZ);
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        Press(key::kX);
        Frames(95);
        EXPECT_EQ(gameInProgress, c.playsOn);
        if (c.playsOn) {
            EXPECT_EQ(continuesUsed, 1);
        } else {
            ExpectCurrent<C_Title>();
        }
    }
}

TEST_F(GameEndTest, AReplaysGameOverGoesFromTheResultStraightToTheTitle) {
    StartPlaying(0, 1, 7);
    ASSERT_TRUE(replayPlayback);
    LoseLastLife();
    Frames(kGameOverFrames + kResultFadeFrames);
    ExpectCurrent<C_Result>();
    Press(key::kZ);
    Frames(kResultFadeFrames);
    EXPECT_NE(Current<C_Dummy>(), nullptr);
    EXPECT_EQ(pendingTransition.code, kTransitionTitle);
    Frames(91);
    ExpectCurrent<C_Title>();
}

TEST_F(GameEndTest, AChapterResultAsksWhetherToSaveTheReplayUnlessOneIsWatched) {
    struct Case {
        int replaySlot;  // -1 a live game
        int row;         // 0 "はい", 1 "いいえ"
    };
    for (const Case c : {Case{-1, 0}, Case{-1, 1}, Case{4, 0}}) {
        StartPlaying(0, 1, c.replaySlot);
        Frames(50);
        FinishStage();  // the chapter's result event has shown the figures
        Frames(1);
        ExpectCurrent<C_Result>();
        EXPECT_FALSE(gameInProgress);
        Frames(kResultFadeFrames);
        Press(key::kZ);
        Frames(kResultFadeFrames);
        if (c.replaySlot != -1) {
            EXPECT_EQ(pendingTransition.code, kTransitionTitle);
        } else {
            ExpectCurrent<C_SaveAsk>();
            Frames(15);
            EXPECT_TRUE(Shows("リプレイを保存しますか？"));
            if (c.row == 1) Press(key::kDown);
            Press(key::kZ);
            Frames(15);
            if (c.row == 0) {
                ASSERT_NE(Current<C_Replay>(), nullptr);
                Press(key::kX);  // leaving the browser ends the game
            }
        }
        Frames(92);
        ExpectCurrent<C_Title>();
    }
}

// Where the languages part: the caption at its Japanese place or centred, and
// the continue explanations 130 past the labels or clear of a wider one.
TEST_F(GameEndTest, CaptionAndContinueExplanationsSitByTheLanguage) {
    struct Case {
        std::uint8_t language;
        const char* caption;
        int captionX;
        const char* label;        // the widest
        const char* explanation;  // on its row
        int explanationX;
    };
    // Headless letters are half the font size wide: 9 × 17 px, 15 × 13 px.
    const Case cases[] = {
        {0, "満身創痍", 335, "記憶続行", "リプレイを保存して再開します。", 200 + 180},
        {1, "Game Over", 400 - 9 * 17 / 2, "Save & continue", "Save the replay, then play on.", 200 + 50 + 15 * 13 + 26},
    };
    for (const Case& c : cases) {
        systemData->language = c.language;
        StartPlaying();
        LoseLastLife();
        Frames(40);
        const auto* caption = FindText(c.caption);
        ASSERT_NE(caption, nullptr) << c.caption;
        EXPECT_EQ(caption->x, c.captionX) << c.caption;
        Frames(kGameOverFrames - 41 + kResultFadeFrames);
        Press(key::kZ);
        Frames(kResultFadeFrames + 60);
        ExpectCurrent<C_Continue>();
        const auto* label = FindText(c.label);
        const auto* explanation = FindText(c.explanation);
        ASSERT_TRUE(label && explanation) << c.label;
        EXPECT_EQ(label->x, 250);
        EXPECT_EQ(explanation->x, c.explanationX) << c.explanation;
        ScheduleTransition(kTransitionTitle, 0, 1, -1);
        Frames(5);
    }
}
