// Fifty games of chapter 1 with random held keys, each with its own seed,
// difficulty, lives and pause, played from the menus and saved through the
// dialogs after the game: zeltavo-replay verifies each file against the
// digests logged while it was played, line for line. Five groups of ten run
// side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "scenario/replay_fixture.h"

namespace {

constexpr int kGroups = 5;
constexpr int kGamesPerGroup = 10;
class RandomGames : public ReplayScenario, public ::testing::WithParamInterface<int> {};

TEST_P(RandomGames, EachReplayVerifiesAgainstTheDigestsOfItsGame) {
    FromTheSplashToTheTitle();
    ASSERT_FALSE(HasFatalFailure());

    std::mt19937 random(5000 + GetParam());
    int ended = 0, paused = 0, lines = 0;
    for (int i = 0; i < kGamesPerGroup; ++i) {
        const ScriptedGame game = RandomGame(random, i);
        SCOPED_TRACE("game " + std::to_string(GetParam() * kGamesPerGroup + i) + ", seed " +
                     std::to_string(game.seed) + ", difficulty " + std::to_string(game.difficulty) + ", lives " +
                     std::to_string(game.lives) + ", pause at " + std::to_string(game.pauseAt));
        const Recorded r = Record(game);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(r.digests.empty());
        EXPECT_EQ(r.header.difficulty, game.difficulty);
        EXPECT_EQ(r.header.livesAtStart, game.lives);

        const Outcome tool = RunVerify(ReplaySlotPath(game.slot), 300 + r.lastFrame);
        ended += r.ended ? 1 : 0;
        paused += game.pauseAt >= 0 && game.pauseAt < r.lastFrame ? 1 : 0;
        lines += static_cast<int>(r.digests.size());
        if (r.ended) {
            EXPECT_EQ(tool.status, 0);
            EXPECT_EQ(tool.digests, r.digests);
            EXPECT_EQ(tool.totalLine, "total " + std::to_string(r.total) + " (the file says " +
                                          std::to_string(r.total) + ")");
        } else {
            // Saved before its end, it plays on past the last frame played.
            ASSERT_GE(tool.digests.size(), r.digests.size());
            EXPECT_EQ(std::vector<std::string>(tool.digests.begin(), tool.digests.begin() + r.digests.size()),
                      r.digests);
        }
    }
    std::printf("%d games: %d ended, %d cut at %d frames, %d paused; %d digest lines compared\n", kGamesPerGroup,
                ended, kGamesPerGroup - ended, kCutFrames, paused, lines);
}

INSTANTIATE_TEST_SUITE_P(FiftyGames, RandomGames, ::testing::Range(0, kGroups));

}  // namespace
