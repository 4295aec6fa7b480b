// Chapter 1 started from the menus and played by an invincible player who
// never moves or shoots: every wave comes at its frame and stays whole, up
// to the boss's arrival, and the saved replay plays back alike.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "scenes/boot_scenes.h"
#include "scenes/game_end_dialogs.h"
#include "scenes/game_link.h"
#include "scenes/menu_fixture.h"
#include "world/play_state.h"
#include "world/player.h"
#include "world/replay_header.h"
#include "world/state_digest.h"

namespace {

constexpr int kBossArrival = 8250;
constexpr int kReplaySlot = 7;

struct Count {
    int frame, group, members;
};

// Members of a group alive just after the given stage frame has run.
constexpr Count kCounts[] = {
    {1100, 1, 2},   {1200, 1, 12}, {1700, 5, 2},  {1700, 6, 1},  {2696, 10, 3}, {2846, 50, 3},
    {3390, 16, 1},  {4150, 20, 8}, {4350, 21, 6}, {4350, 22, 6}, {4800, 25, 3}, {4980, 26, 5},
    {5170, 27, 7},  {5400, 28, 0}, {5660, 30, 2}, {6330, 35, 1}, {6330, 36, 1}, {7500, 37, 1},
    {8249, 40, 0},
};

int Members(int group) {
    int n = 0;
    for (const C_ZakoObj& e : zakoPool.slots) n += e.alive && e.group == group;
    return n;
}

class Chapter1Scenario : public MenuTest {
protected:
    // One game frame with the player kept invincible; a digest line when due.
    void PlayFrame(DigestTrail& trail, std::vector<std::string>& digests) {
        player.invincible = 1;
        Frames(1);
        const std::string line = trail.AfterFrame();
        if (!line.empty()) digests.push_back(line);
    }
};

TEST_F(Chapter1Scenario, WavesComeAtTheirFramesAndTheReplayAgrees) {
    systemData->progress = 1;
    systemData->howToPlaySeen = 1;
    for (int i = 0; i < 600 && !Current<C_Title>(); ++i) Frames(1);
    ASSERT_NE(Current<C_Title>(), nullptr);
    Press(key::kZ);
    Frames(30);
    Press(key::kZ);
    ASSERT_NE(Current<C_Game>(), nullptr);
    Press(key::kZ);
    for (int i = 0; i < 200 && !gameInProgress; ++i) Frames(1);
    ASSERT_TRUE(gameInProgress);

    DigestTrail trail;
    std::vector<std::string> recorded;
    const Count* next = std::begin(kCounts);
    while (gameInProgress && frameCounter <= kBossArrival) {
        const int frame = frameCounter;
        PlayFrame(trail, recorded);
        for (; next != std::end(kCounts) && next->frame == frame; ++next) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " group " << next->group);
            EXPECT_EQ(Members(next->group), next->members);
        }
    }
    EXPECT_EQ(next, std::end(kCounts));
    EXPECT_EQ(lives, livesAtStart);  // hit, but it cost nothing
    ASSERT_GT(recorded.size(), 100u);  // a line every 60 frames

    menuSystem.RequestResult(kResultToContinue);
    ReplayHeader header{};
    gameLink.saveReplay(header, kReplaySlot);
    ScheduleTransition(kTransitionTitle, 0, 1, -1);
    for (int i = 0; i < 200 && (gameInProgress || pendingTransition.code != 0); ++i) Frames(1);
    ASSERT_FALSE(gameInProgress);

    menuSystem.RequestGameStart(header.playMode, header.startStage, kReplaySlot);
    for (int i = 0; i < 200 && !gameInProgress; ++i) Frames(1);
    ASSERT_TRUE(replayPlayback);
    DigestTrail replayTrail;
    std::vector<std::string> replayed;
    while (gameInProgress && frameCounter <= kBossArrival) PlayFrame(replayTrail, replayed);
    EXPECT_EQ(replayed, recorded);
}

}  // namespace
