/*
 * These tests run the first chapter's timeline frame by frame through GameUpdate and check which
 * enemies, follow-ups and scenery it brings. RunTo(n) stops before frame n has run, so the effects
 * of frame n show only after one more update or RunTo(n + 1). StartAt enters the timeline late
 * with fresh stage state, which leaves out the waves before that frame. A killed enemy goes
 * through three frames: it dies in the first, is counted gone in the second and can be followed up
 * in the third.
 */
#include "chapter1_fixture.h"

namespace {

// The update at frame 500 leaves the counter at 951 and sends the player from y 700 to 450 in 90
// frames. For the wave, spawned counts steps and not enemies: the first step already brings two.
// Five steps have run before frame 1200, and the sixth, at 1200, finishes the wave.
TEST_F(ChapterTest, OpeningSkipsToFrame951AndTheFirstWaveStepsFrom1100To1200) {
    RunTo(500);
    EXPECT_EQ(player.y, 700);
    GameUpdate();
    EXPECT_EQ(frameCounter, 951);
    EXPECT_EQ(player.age, 90);
    EXPECT_DOUBLE_EQ(player.vy, (450.0 - 700) / 90);

    RunTo(1100);
    EXPECT_EQ(stageState.waves[1].state, kWaveSpawning);
    EXPECT_EQ(Members(1), 0);
    GameUpdate();
    EXPECT_EQ(stageState.waves[1].spawned, 1);
    EXPECT_EQ(Members(1), 2);
    RunTo(1200);
    EXPECT_EQ(stageState.waves[1].spawned, 5);
    GameUpdate();
    EXPECT_EQ(stageState.waves[1].spawned, 6);
    EXPECT_EQ(stageState.waves[1].state, kWaveDone);
    RunTo(1300);
    EXPECT_EQ(stageState.waves[1].spawned, 6);
}

// The follow-up is decided two frames after the kill. A kill at 1847 is acted on at 1849, still
// before 1850, and gives a grace of 2000 - 1849 = 151 frames. A kill at 1848 is acted on at 1850,
// which is too late. The wave counts as consumed either way, so the choice is made once.
TEST_F(ChapterTest, TheFirstLargeFairyKilledBefore1850BringsABlackOne) {
    struct Case {
        int killFrame;
        bool followUp;
    };
    for (const Case c : {Case{1750, true}, Case{1847, true}, Case{1848, false}, Case{1900, false}}) {
        SCOPED_TRACE(c.killFrame);
        // Enemies left over from the previous case would be found by FirstOf, which goes by group
        // number alone.
        EmptyEnemies();
        EmptyShots();
        StartAt(1000);
        RunTo(c.killFrame);
        C_ZakoObj* fairy = FirstOf(6);
        ASSERT_NE(fairy, nullptr);
        Kill(*fairy);
        // Gone in this frame, counted gone in the next, followed up in the one after.
        RunTo(c.killFrame + 2);
        EXPECT_EQ(FirstOf(0), nullptr);
        GameUpdate();
        EXPECT_EQ(stageState.waves[6].state, kWaveConsumed);
        C_ZakoObj* second = FirstOf(0);
        ASSERT_EQ(second != nullptr, c.followUp);
        if (!second) continue;
        EXPECT_EQ(second->baseColor, 1);
        EXPECT_EQ(second->pattern, 9);
        EXPECT_EQ(second->graceFrames, 2000 - (c.killFrame + 2));
        RunTo(2400);
        EXPECT_EQ(FirstOf(0), nullptr);  // it left after its grace, once
        EXPECT_EQ(Members(0), 0);
    }
}

TEST_F(ChapterTest, TheFourthLargeFairyComesOnlyWhenTheThreeBeforeItAreGone) {
    struct Case {
        std::vector<int> killed;
        bool comes;
    };
    for (const Case& c : {Case{{25, 26, 27}, true}, Case{{25, 26}, false}, Case{{26, 27}, false}}) {
        SCOPED_TRACE(c.killed.size());
        EmptyEnemies();
        EmptyShots();
        StartAt(4790);
        RunTo(5300);
        for (int group : {25, 26, 27}) EXPECT_GT(Members(group), 1);  // leader and satellites
        for (int group : c.killed) Kill(*FirstOf(group));
        // This runs frame 5360, where the three earlier groups are looked at. If one of them is
        // still there, wave 25 stays done and is not consumed.
        RunTo(5361);
        EXPECT_EQ(Members(28), c.comes ? 4 : 0);
        EXPECT_EQ(stageState.waves[25].state, c.comes ? kWaveConsumed : kWaveDone);
        if (c.comes) continue;
        // Killing the remaining ones after that moment must not bring the fourth, so its wave
        // stays idle.
        for (int group : {25, 26, 27})
            if (C_ZakoObj* e = FirstOf(group)) Kill(*e);
        RunTo(5700);
        EXPECT_EQ(stageState.waves[28].state, kWaveIdle);
        EXPECT_EQ(Members(28), 0);
    }
}

// Groups 35 to 37 fill the three columns, and each hands over to the group three higher, with the
// other colour, and back. A kill at 6500 brings group 38 at 6502, one step of 3.6 above y 300;
// killing that one at 6503 brings group 35 back at 6505. The grace is what remains until 7800,
// such as 7800 - 6330 = 1470.
TEST_F(ChapterTest, ColumnsRelayTheirFairiesUntil7800) {
    StartAt(6320);
    RunTo(6331);
    const double columns[3] = {250, 400, 550};
    for (int i = 0; i < 3; ++i) {
        C_ZakoObj* e = FirstOf(35 + i);
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->x, columns[i], 1e-3);
        EXPECT_EQ(e->baseColor, i == 1 ? 1 : 0);
        EXPECT_EQ(e->patternParam, 1);  // the first ones arrive slowly
        EXPECT_EQ(e->graceFrames, 7800 - 6330);
    }
    RunTo(6500);
    Kill(*FirstOf(35));
    RunTo(6503);
    C_ZakoObj* black = FirstOf(38);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->baseColor, 1);
    EXPECT_NEAR(black->y, 300 - 3.6, 1e-6);  // came this frame, rising fast from the centre line
    EXPECT_NEAR(black->x, 250, 1e-3);
    EXPECT_EQ(black->patternParam, 0);
    EXPECT_EQ(FirstOf(35), nullptr);
    Kill(*black);
    RunTo(6506);
    ASSERT_NE(FirstOf(35), nullptr);
    EXPECT_EQ(FirstOf(35)->baseColor, 0);
    EXPECT_EQ(FirstOf(35)->graceFrames, 7800 - 6505);

    // The last replacement comes at 7800 itself; then no more.
    RunTo(7798);
    Kill(*FirstOf(36));
    RunTo(7801);
    ASSERT_NE(FirstOf(39), nullptr);
    EXPECT_EQ(FirstOf(39)->graceFrames, 0);
    RunTo(7799);
    Kill(*FirstOf(37));
    RunTo(7900);
    EXPECT_EQ(FirstOf(40), nullptr);
    EXPECT_EQ(FirstOf(37), nullptr);
}

TEST_F(ChapterTest, ScenerySlotsPlacedAgainWhileListedMoveFaster) {
    // StartAt resets the stage state but not the process list, so the clouds placed here are still
    // listed when the pipes take their slots.
    Chapter1Scenery(stageState);  // frame 0: the forest and clouds
    StartAt(2690);
    // The pipes replace clouds still listed: two listings, twice the speed.
    RunTo(2710);
    float z20 = bg3DPool.slots[20].z, z21 = bg3DPool.slots[21].z;
    GameUpdate();
    EXPECT_FLOAT_EQ(bg3DPool.slots[20].z - z20, -3.0f);
    EXPECT_FLOAT_EQ(bg3DPool.slots[21].z - z21, -3.0f);
    // The cloud at 4100 takes a pipe's two listings and adds one.
    RunTo(4110);
    z20 = bg3DPool.slots[20].z;
    const float z10 = bg3DPool.slots[10].z;
    GameUpdate();
    // Three listings give the cloud the same -3 a frame as the pipe had, so its own speed is -1
    // against the pipe's -1.5.
    EXPECT_FLOAT_EQ(bg3DPool.slots[20].z - z20, -3.0f);
    // The forest, killed at 2700 and placed once at 4100, keeps its own speed.
    EXPECT_FLOAT_EQ(bg3DPool.slots[10].z - z10, -0.5f);
}

TEST_F(ChapterTest, TheSpiralFiresPairsOfAlternatingColourTurningBy20Degrees) {
    StartAt(5650);
    RunTo(5661);
    std::vector<C_ZakoObj*> pair;
    for (C_ZakoObj& e : zakoPool.slots)
        if (e.alive && e.group == 30) pair.push_back(&e);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0]->baseColor, 1);
    EXPECT_EQ(pair[1]->baseColor, 1);
    EXPECT_EQ(pair[0]->angle, 0);
    EXPECT_EQ(pair[1]->angle, 180);
    RunTo(5676);
    // The next pair is found by slot: new enemies take the slots after the previous pair, so the
    // one behind pair[1] is the first of the second pair.
    EXPECT_EQ(zakoPool.slots[pair[1]->slotIndex + 1].angle, 20);
    EXPECT_EQ(zakoPool.slots[pair[1]->slotIndex + 1].baseColor, 0);
    RunTo(6400);
    EXPECT_EQ(stageState.waves[30].spawned, 42);
    // The angle is not brought back below 360: 42 pairs at 20 degrees each add up to 840.
    EXPECT_DOUBLE_EQ(stageState.spiralAngle, 42 * 20);
}

TEST_F(ChapterTest, FormationsLinkTheirTurretsToTheLeader) {
    StartAt(4140);
    RunTo(4151);
    C_ZakoObj* leader = stageState.waves[20].leader;
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(Members(20), 8);
    int linked = 0;
    for (const C_ZakoObj& e : zakoPool.slots) linked += e.alive && &e != leader && e.linkedParent == leader;
    EXPECT_EQ(linked, 7);
    // Killing the leader takes its seven linked turrets with it, and all eight count as destroyed.
    Kill(*leader);
    RunTo(4154);
    EXPECT_EQ(Members(20), 0);
    EXPECT_EQ(currentRecord.destroyed, 8);
}

}  // namespace
