#include "enemies/enemy_fixture.h"

namespace {

// Frames at which group 1's wave steps when armed like chapter 1's first wave.
std::vector<int> StepFrames(int total, int interval, int startFrame, int lastFrame) {
    ResetStageState();
    ArmWave(stageState, 1, total, interval, startFrame);
    std::vector<int> frames;
    for (int f = 0; f <= lastFrame; ++f) {
        stageState.frame = f;
        if (StepWave(stageState, 1)) frames.push_back(f);
    }
    return frames;
}

TEST_F(EnemyTest, WavesStepAtTheirIntervalsAndStop) {
    EXPECT_EQ(StepFrames(6, 20, 1100, 1300), (std::vector<int>{1100, 1120, 1140, 1160, 1180, 1200}));
    EXPECT_EQ(stageState.waves[1].state, kWaveDone);
    EXPECT_EQ(StepFrames(1, 0, 6330, 6400), (std::vector<int>{6330}));
    // An interval of 0 cannot give more than one step.
    EXPECT_EQ(StepFrames(3, 0, 10, 20), (std::vector<int>{10}));
    EXPECT_EQ(stageState.waves[1].state, kWaveSpawning);
}

TEST_F(EnemyTest, AnArmedSlotIsNotArmedAgain) {
    ArmWave(stageState, 5, 12, 20, 1700);
    ArmWave(stageState, 5, 1, 0, 1800);
    EXPECT_EQ(stageState.waves[5].total, 12);
    EXPECT_EQ(stageState.waves[5].startFrame, 1700);
}

TEST_F(EnemyTest, SlotsCountFramesCompleteAndGone) {
    ArmWave(stageState, 6, 1, 0, 0);
    ArmWave(stageState, 7, 2, 5, 0);
    ASSERT_TRUE(StepWave(stageState, 6));
    ASSERT_TRUE(StepWave(stageState, 7));
    C_ZakoObj& fairy = Standing(5, 0, 400, 200, 6);
    UpdateWaveSlots();
    const WaveSlot& six = stageState.waves[6];
    EXPECT_EQ(six.alive, 1);
    EXPECT_EQ(six.framesComplete, 1);
    EXPECT_EQ(six.framesGone, 0);
    EXPECT_FALSE(WaveGone(stageState, 6));
    fairy.life = 0;
    fairy.Update();
    UpdateWaveSlots();
    EXPECT_EQ(six.alive, 0);
    EXPECT_EQ(six.framesComplete, 2);
    EXPECT_EQ(six.framesGone, 1);
    EXPECT_TRUE(WaveGone(stageState, 6));
    // Group 7 still has a step to do: nothing is counted yet.
    EXPECT_EQ(stageState.waves[7].framesComplete, 0);
    EXPECT_EQ(stageState.waves[7].framesGone, 0);
}

TEST_F(EnemyTest, StageStepRunsTheStageOnTheGameFrameAndMayMoveIt) {
    static std::vector<int> seen;
    seen.clear();
    StageTable[3] = [](StageState& s) {
        seen.push_back(s.frame);
        if (s.frame == 500) s.frame = 950;
    };
    frameCounter = 499;
    StageStep(3);
    ++frameCounter;  // as the game update does after the step
    StageStep(3);
    EXPECT_EQ(frameCounter, 950);
    StageStep(12);  // no such stage: nothing happens
    StageTable[3] = nullptr;
    EXPECT_EQ(seen, (std::vector<int>{499, 500}));
}

}  // namespace
