// One session of play as a player has it: a game over and a new game from
// the title, a retry from the pause menu, a continue, a continued practice
// game, a replay watched before a game. Every replay saved on the way verifies in a fresh zeltavo-replay
// with the digests logged while it was played, and again when the tool
// checks all of them in one run.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "scenario/replay_fixture.h"
#include "scenes/pause_dialogs.h"

namespace {

struct Saved {
    std::string what;
    int slot;
    std::vector<std::string> digests;
    std::int64_t total;
};

class SessionGames : public ReplayScenario {
protected:
    // Plays on through the game over (at most kCutFrames), logging digests.
    std::vector<std::string> PlayToTheEnd(const ScriptedGame& game) {
        DigestTrail trail;
        std::vector<std::string> digests;
        while (gameInProgress && frameCounter < kCutFrames) {
            KeysForFrame(game);
            Frames(1);
            const std::string line = trail.AfterFrame();
            if (!line.empty()) digests.push_back(line);
        }
        plat::headless::ReleaseAllInput();
        return digests;
    }
    // Until the game over has opened its result.
    void WaitForTheResult() {
        WaitFor<C_Result>(400);
        EXPECT_FALSE(gameInProgress) << "the game ended by its last life";
    }
    // The result, then "記憶続行" in the continue dialog: saved to `slot`,
    // and the game goes on from the same stage.
    void SaveAndContinue(int slot) {
        Frames(60);
        Press(key::kZ);
        WaitFor<C_Continue>(200);
        Frames(20);
        Press(key::kDown);
        Press(key::kZ);
        WaitFor<C_Replay>(60);
        SelectRow(slot);
        Press(key::kZ);
        Press(key::kX);
        for (int i = 0; i < 300 && !(gameInProgress && pendingTransition.code == 0); ++i) Frames(1);
        ASSERT_TRUE(gameInProgress);
        ASSERT_EQ(frameCounter, 0);
    }
    // The result, then "続行": the game goes on from the same stage, unsaved.
    void ContinueUnsaved() {
        Frames(60);
        Press(key::kZ);
        WaitFor<C_Continue>(200);
        Frames(20);
        Press(key::kZ);
        for (int i = 0; i < 300 && !(gameInProgress && pendingTransition.code == 0); ++i) Frames(1);
        ASSERT_TRUE(gameInProgress);
        ASSERT_EQ(frameCounter, 0);
    }
    // From the game's pause menu, "再試行" and yes: the game starts again.
    void RetryFromThePause() {
        Press(key::kEsc);
        ASSERT_EQ(menuSystem.overlayState, kOverlayPause);
        Frames(20);
        Press(key::kDown);
        Press(key::kZ);
        WaitFor<C_PauseAsk>(30);
        Frames(20);
        Press(key::kZ);
        ASSERT_EQ(pendingTransition.retry, 1);
        for (int i = 0; i < 300 && !(gameInProgress && pendingTransition.code == 0); ++i) Frames(1);
        ASSERT_TRUE(gameInProgress);
        ASSERT_EQ(frameCounter, 0);
    }
    Saved Finish(const char* what, int slot, const std::vector<std::string>& digests) {
        WaitForTheResult();
        const std::int64_t total = TotalScore();
        SaveThroughTheDialogs(slot);
        return {what, slot, digests, total};
    }
};

TEST_F(SessionGames, EachReplayOfTheSessionVerifiesFreshAndAmongTheOthers) {
    systemData->progress = 1;
    replayPage = replayRow = 0;
    for (int i = 0; i < 600 && !Current<C_Title>(); ++i) Frames(1);
    ASSERT_NE(Current<C_Title>(), nullptr);

    std::mt19937 random(29);
    auto lastLife = [&](int number) {
        ScriptedGame game = RandomGame(random, number);
        game.lives = 0;
        game.pauseAt = -1;
        return game;
    };
    std::vector<Saved> saved;

    const ScriptedGame first = lastLife(0);
    ToTitle();
    StartFromTheMenus(first);
    saved.push_back(Finish("a game over", 0, PlayToTheEnd(first)));
    ASSERT_FALSE(HasFatalFailure());

    const ScriptedGame retried = lastLife(1);
    ToTitle();
    StartFromTheMenus(retried);
    for (int i = 0; i < 400; ++i) {
        KeysForFrame(retried);
        Frames(1);
    }
    plat::headless::ReleaseAllInput();
    RetryFromThePause();
    ASSERT_FALSE(HasFatalFailure());
    saved.push_back(Finish("a retry from the pause menu", 1, PlayToTheEnd(retried)));
    ASSERT_FALSE(HasFatalFailure());

    const ScriptedGame continued = lastLife(2);
    ToTitle();
    StartFromTheMenus(continued);
    const std::vector<std::string> beforeTheContinue = PlayToTheEnd(continued);
    WaitForTheResult();
    saved.push_back({"the game before a continue", 2, beforeTheContinue, TotalScore()});
    SaveAndContinue(2);
    ASSERT_FALSE(HasFatalFailure());
    saved.push_back(Finish("a continue", 3, PlayToTheEnd(continued)));
    ASSERT_FALSE(HasFatalFailure());

    const ScriptedGame practised = lastLife(3);
    ToTitle();
    StartPracticeFromTheMenus(practised);
    PlayToTheEnd(practised);
    WaitForTheResult();
    ContinueUnsaved();
    ASSERT_FALSE(HasFatalFailure());
    saved.push_back(Finish("a continued practice game", 5, PlayToTheEnd(practised)));
    ASSERT_FALSE(HasFatalFailure());

    Recorded watched;
    watched.ended = true;
    watched.total = saved[0].total;
    watched.digests = saved[0].digests;
    const Watched w = WatchInTheLoop(watched, 0);
    EXPECT_EQ(w.digests, saved[0].digests);
    EXPECT_EQ(w.total, saved[0].total);
    const ScriptedGame afterWatching = lastLife(4);
    ToTitle();
    StartFromTheMenus(afterWatching);
    saved.push_back(Finish("a game after watching a replay", 4, PlayToTheEnd(afterWatching)));
    ASSERT_FALSE(HasFatalFailure());

    std::string files, together;
    std::string alone;
    for (const Saved& s : saved) {
        SCOPED_TRACE(s.what);
        ASSERT_FALSE(s.digests.empty());
        const std::string file = ReplaySlotPath(s.slot);
        const Outcome fresh = RunVerify(file, 30000);
        EXPECT_EQ(fresh.status, 0);
        EXPECT_EQ(fresh.digests, s.digests);
        EXPECT_EQ(fresh.totalLine, "total " + std::to_string(s.total) + " (the file says " +
                                       std::to_string(s.total) + ")");
        files += " " + file;
        alone += fresh.output;
    }
    // All in one run: each file's report as it was alone, in order.
    const Outcome all = RunVerify(files, 30000);
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.output, alone);
}

// Continued games of each mode, saved after their last continue: the score's
// digit and the lives the continue restarted with play back as they were.
struct ContinuedCase {
    bool practice;
    int continues;
};

void PrintTo(const ContinuedCase& c, std::ostream* out) {
    *out << (c.practice ? "practice" : "main game") << ", " << c.continues << " continues";
}

class ContinuedGames : public SessionGames, public ::testing::WithParamInterface<ContinuedCase> {};

TEST_P(ContinuedGames, TheReplayAfterTheLastContinueVerifiesFresh) {
    const ContinuedCase c = GetParam();
    FromTheSplashToTheTitle();
    ASSERT_FALSE(HasFatalFailure());
    std::mt19937 random(34 + c.continues);
    const ScriptedGame game = [&] {
        ScriptedGame g = RandomGame(random, 0);
        g.lives = 1;
        g.pauseAt = -1;
        return g;
    }();
    if (c.practice) {
        StartPracticeFromTheMenus(game);
    } else {
        StartFromTheMenus(game);
    }
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> digests = PlayToTheEnd(game);
    for (int k = 0; k < c.continues; ++k) {
        WaitForTheResult();
        ContinueUnsaved();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(lives, 1);
        if (!c.practice) {
            EXPECT_EQ(currentRecord.score, std::min(k + 1, 9));
        }
        digests = PlayToTheEnd(game);
    }
    const Saved saved = Finish("the last stretch", 0, digests);
    ASSERT_FALSE(HasFatalFailure());
    ReplayHeader header;
    LoadReplayHeader(header, 0);
    EXPECT_EQ(header.playMode, c.practice ? 1 : 0);
    EXPECT_EQ(header.continuesUsed, c.continues);
    const Outcome fresh = RunVerify(ReplaySlotPath(0), 30000);
    EXPECT_EQ(fresh.status, 0) << fresh.output;
    EXPECT_EQ(fresh.digests, saved.digests);
    EXPECT_EQ(fresh.totalLine, "total " + std::to_string(saved.total) + " (the file says " +
                                   std::to_string(saved.total) + ")");
}

INSTANTIATE_TEST_SUITE_P(ModesAndContinues, ContinuedGames,
                         ::testing::Values(ContinuedCase{false, 0}, ContinuedCase{false, 1}, ContinuedCase{false, 10},
                                           ContinuedCase{true, 0}, ContinuedCase{true, 1}, ContinuedCase{true, 10}),
                         [](const ::testing::TestParamInfo<ContinuedCase>& info) {
                             return std::string(info.param.practice ? "Practice" : "MainGame") +
                                    std::to_string(info.param.continues) + "Continues";
                         });

}  // namespace
