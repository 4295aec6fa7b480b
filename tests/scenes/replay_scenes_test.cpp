// The replay browser and the details screen: pages, saving, and what each
// kind of replay lets the viewer start.
#include <filesystem>

#include "in_game_fixture.h"
#include "scenes/boot_scenes.h"
#include "scenes/game_end_dialogs.h"
#include "scenes/replay_scenes.h"
#include "world/replay_file.h"

namespace {

class ReplayBrowserTest : public InGameTest {
protected:
    void SetUp() override {
        InGameTest::SetUp();
        replayPage = replayRow = 0;
    }
    // Straight into the browse mode of the browser, as the main menu opens it.
    void OpenBrowser() {
        lastMenuItem = 3;
        Open(new C_Menu(&menuSystem, 3));
        Press(key::kZ);
        ASSERT_NE(Current<C_Replay>(), nullptr);
    }
    // A replay file holding only a header.
    static void WriteReplay(int slot, int mode, int stage, std::initializer_list<int> recordedStages) {
        ReplayHeader header{};
        header.format = kReplayFormat;
        header.playMode = mode;
        header.startStage = stage;
        header.difficulty = 2;
        header.totalScore = 1234567;
        header.livesAtStart = 3;
        for (int s : recordedStages) {
            header.stageRecords[s].stage = s;
            header.stageRecords[s].livesAtStageStart = 3;
        }
        SaveReplay(header, slot);
    }
    // The row box around row r of the list.
    static bool BoxAroundRow(int r) {
        for (const auto& box : Calls("box"))
            if (!box.filled && box.x == 10 && box.y == 148 + 30 * r && box.x2 == 788) return true;
        return false;
    }
    // Runs the game until the player's last life is gone; false when it never is.
    bool PlayUntilGameOver() {
        for (int n = 0; n < 20000; ++n) {
            if (Current<C_GameOver>()) return true;
            Frames(1);
        }
        return false;
    }
    // Plays a live game into its game over and the continue dialog's "記憶終了".
    void PlayIntoSavingBrowser() {
        StartPlaying();
        Frames(40);
        LoseLastLife();
        Frames(152 + 51);
        Press(key::kZ);
        Frames(51 + 15);
        PressEach({key::kDown, key::kDown, key::kZ});
        Frames(15);
        ASSERT_NE(Current<C_Replay>(), nullptr);
    }
};

}  // namespace

TEST_F(ReplayBrowserTest, PagesWrapAndTheBrowserReopensWhereItWasLeft) {
    WriteReplay(93, 0, 1, {1});
    OpenBrowser();
    Frames(99);
    EXPECT_TRUE(Shows("■考察"));
    EXPECT_TRUE(Shows("01 / 10"));
    EXPECT_TRUE(Shows("－－－－－－－－－－"));
    Press(key::kLeft);  // from the first page to the tenth
    Frames(99);
    EXPECT_TRUE(Shows("10 / 10"));
    EXPECT_TRUE(Shows("90"));
    EXPECT_TRUE(Shows("99"));
    EXPECT_TRUE(Shows("1,234,567"));
    EXPECT_TRUE(Shows("狂気"));
    Press(key::kRight);  // and on to the first again
    EXPECT_TRUE(Shows("01 / 10"));
    EXPECT_TRUE(Shows("00"));

    PressEach({key::kRight, key::kRight, key::kRight, key::kDown, key::kDown, key::kDown, key::kDown});
    Press(key::kX);
    ASSERT_NE(Current<C_Menu>(), nullptr);
    EXPECT_EQ(menuSystem.startX + menuSystem.deltaX, 400);  // the background back to the centre
    Press(key::kZ);
    ASSERT_NE(Current<C_Replay>(), nullptr);
    EXPECT_TRUE(Shows("04 / 10"));
    EXPECT_TRUE(BoxAroundRow(4));
}

TEST_F(ReplayBrowserTest, SavingOverwritesWithoutAskingAndCanFillSeveralSlots) {
    WriteReplay(5, 1, 2, {});
    PlayIntoSavingBrowser();
    EXPECT_TRUE(Shows("■軌跡保存"));
    PressEach({key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kZ});
    ExpectCurrent<C_Replay>();
    PressEach({key::kDown, key::kZ});
    ExpectCurrent<C_Replay>();
    for (int slot : {5, 6}) {
        ReplayHeader header{};
        LoadReplayHeader(header, slot);
        EXPECT_EQ(header.format, kReplayFormat) << slot;
        EXPECT_EQ(header.playMode, 0) << slot;  // the game just played, not the old file
        EXPECT_EQ(header.randomSeed, randomSeed) << slot;
        EXPECT_EQ(header.stageRecords[1].stage, 1) << slot;
    }
    EXPECT_FALSE(std::filesystem::exists(ReplaySlotPath(7)));
    Press(key::kX);
    Frames(95);
    ExpectCurrent<C_Title>();
}

TEST_F(ReplayBrowserTest, OnlyMainGameReplaysChooseTheirStageAndOnlyARecordedOne) {
    struct Case {
        int mode, startStage;
        std::initializer_list<int> recorded;
        std::vector<int> keys;  // in the details, before decide
        int code;               // of the transition scheduled, 0 for none
        int stage;
    };
    const Case cases[] = {
        {1, 3, {}, {key::kDown}, 2, 3},                            // practice: its own stage
        {4, 8, {}, {key::kUp}, 5, 7},                              // purple wing plays stage 8 (handed on as 7)
        {0, 1, {1, 2}, {key::kDown}, 1, 2},                        // the main game's second chapter
        {0, 1, {1, 2}, {key::kDown, key::kDown}, 0, 0},            // the third was never played
    };
    for (const Case& c : cases) {
        WriteReplay(0, c.mode, c.startStage, c.recorded);
        pendingTransition = PendingTransition{};
        OpenBrowser();
        Press(key::kZ);
        ASSERT_NE(Current<C_ReplayCheck>(), nullptr);
        Frames(99);
        EXPECT_TRUE(Shows("■考察詳細"));
        EXPECT_TRUE(Shows("名前　　　　　"));  // no name was registered
        EXPECT_TRUE(Shows("難易度　　　　狂気"));
        EXPECT_TRUE(Shows("最終得点　　　1,234,567"));
        PressEach(c.keys);
        Press(key::kZ);
        EXPECT_EQ(pendingTransition.code, c.code) << c.mode;
        if (c.code == 0) continue;
        EXPECT_EQ(pendingTransition.stage, c.stage) << c.mode;
        EXPECT_EQ(pendingTransition.replaySlot, 0);
        Frames(90);
        EXPECT_TRUE(replayPlayback);
        EXPECT_EQ(stageIndex, c.mode == 4 ? 8 : c.stage) << c.mode;
        gameInProgress = false;
    }
}

TEST_F(ReplayBrowserTest, ADamagedReplayIsMarkedSaysWhereItIsCutAndStillPlays) {
    // Chapters 1 and 2 recorded into slots 0 and 1; slot 0's second block then
    // loses its last bytes.
    for (int stage : {1, 2}) {
        inputStreams.stages[stage].eventFrames = {0, 50};
        inputStreams.stages[stage].eventMasks = {0, 16};
        inputStreams.stages[stage].eventIndex = 2;
    }
    WriteReplay(0, 0, 1, {1, 2});
    WriteReplay(1, 0, 1, {1, 2});
    ClearInputStreams();
    const std::string cut = ReplaySlotPath(0);
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 2);

    OpenBrowser();
    Frames(99);
    std::vector<int> marked;
    for (const auto& call : Calls("text"))
        if (call.text == "※" && call.x == 46) marked.push_back(call.y);
    EXPECT_EQ(marked, std::vector<int>{150});  // slot 00's row alone
    EXPECT_TRUE(Shows("※のリプレイは壊れています。読めた所までを再生します。"));
    Press(key::kDown);
    Frames(99);
    EXPECT_TRUE(Shows("再生したいリプレイを選んでください。"));
    Press(key::kZ);
    ASSERT_NE(Current<C_ReplayCheck>(), nullptr);
    Frames(99);
    EXPECT_EQ(FindText("破損"), nullptr);
    Press(key::kX);
    PressEach({key::kUp, key::kZ});
    ASSERT_NE(Current<C_ReplayCheck>(), nullptr);
    Frames(99);
    EXPECT_TRUE(Shows("破損　　　　　第二章の途中で切れています"));
    const auto* damage = FindText("破損　　　　　第二章の途中で切れています");
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->y, 210);

    // What was read plays: chapter 1 as recorded.
    Press(key::kZ);
    Frames(90);
    ASSERT_TRUE(replayPlayback);
    EXPECT_EQ(stageIndex, 1);
    EXPECT_EQ(inputStreams.stages[1].eventFrames, (std::vector<std::int32_t>{0, 50, -1}));
    EXPECT_TRUE(inputStreams.stages[2].eventFrames.empty());
    gameInProgress = false;
}

TEST_F(ReplayBrowserTest, AGameSavedAfterItsGameOverPlaysBackToTheSameEnd) {
    // Standing still with no life to spare: chapter 1's bullets end the game.
    systemData->startingLives = 0;
    StartPlaying();
    const int seed = randomSeed;
    ASSERT_TRUE(PlayUntilGameOver());

    // Continue, then save into slot 05 and end.
    Frames(152 + 51);
    Press(key::kZ);
    Frames(51 + 15);
    Press(key::kZ);  // "続行"
    Frames(15 + 61);
    ASSERT_TRUE(gameInProgress);
    EXPECT_EQ(continuesUsed, 1);
    ASSERT_TRUE(PlayUntilGameOver());
    const int lostAt = frameCounter;
    const std::int64_t score = TotalScore();
    const int secondSeed = randomSeed;
    Frames(152 + 51);
    Press(key::kZ);
    Frames(51 + 15);
    PressEach({key::kDown, key::kDown, key::kZ});  // "記憶終了"
    Frames(15);
    ASSERT_NE(Current<C_Replay>(), nullptr);
    PressEach({key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kZ});
    Press(key::kX);
    Frames(95);
    ExpectCurrent<C_Title>();

    // From the title to the browser, the details and the playback.
    Press(key::kZ);
    PressEach({key::kLeft, key::kLeft, key::kZ});  // "■考察"
    ASSERT_NE(Current<C_Replay>(), nullptr);
    Frames(99);
    EXPECT_TRUE(Shows("05"));
    Press(key::kZ);  // the browser reopened on the slot it saved into
    ASSERT_NE(Current<C_ReplayCheck>(), nullptr);
    Press(key::kZ);
    Frames(90);
    ASSERT_TRUE(gameInProgress);
    EXPECT_TRUE(replayPlayback);
    EXPECT_EQ(randomSeed, secondSeed);  // the stretch after the continue
    EXPECT_NE(seed, secondSeed);
    ASSERT_TRUE(PlayUntilGameOver());
    EXPECT_EQ(frameCounter, lostAt);
    EXPECT_EQ(TotalScore(), score);

    Frames(152);
    ExpectCurrent<C_Result>();
    Frames(51);
    Press(key::kZ);
    Frames(51);
    EXPECT_EQ(pendingTransition.code, kTransitionTitle);  // no continue for a replay
    Frames(91);
    ExpectCurrent<C_Title>();
}
