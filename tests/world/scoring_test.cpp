/*
 * Feeds kills, damage and absorbed shots into the global stage record and release gauge and checks
 * the sums. Calls build on each other: destroyed counts set the multiplier that later scores use.
 */
#include <gtest/gtest.h>

#include "world/play_state.h"
#include "world/scoring.h"
#include "world/stage_record.h"

namespace {

class Scoring : public ::testing::Test {
protected:
    void SetUp() override {
        currentRecord = StageRecord{};
        for (StageRecord& r : stageRecords) r = StageRecord{};
        releaseGauge = 0;
    }
};

TEST_F(Scoring, MultiplierIsTheSpringRateButAtLeastOne) {
    EXPECT_EQ(ScoreMultiplier(), 1);
    ScoreAbsorbedBullet();
    EXPECT_EQ(currentRecord.score, 100);
    // 30 destroyed in a finished stage and 20 here: 5 % spring rate.
    stageRecords[1].destroyed = 30;
    currentRecord.destroyed = 20;
    EXPECT_EQ(ScoreMultiplier(), 5);
    ScoreDamage(3);
    // Damage scores 10 a point before the multiplier: 3 * 10 * 5. The kill then adds 40 * 5.
    EXPECT_EQ(currentRecord.score, 100 + 150);
    ScoreKill(40);
    EXPECT_EQ(currentRecord.destroyed, 21);
    EXPECT_EQ(currentRecord.score, 250 + 200);
}

TEST_F(Scoring, AbsorptionFillsTheGaugeUpToItsMaximum) {
    for (int i = 0; i < 119; ++i) ScoreAbsorbedBullet();
    // Each bullet adds 3, so 119 stay just below the maximum. Beyond it the gauge stops, but
    // absorbed keeps counting.
    EXPECT_EQ(releaseGauge, 357);
    ScoreAbsorbedBullet();
    ScoreAbsorbedBullet();
    EXPECT_EQ(releaseGauge, kMaxReleaseGauge);
    EXPECT_EQ(currentRecord.absorbed, 121);
    ScoreAbsorbedLaser(4);
    EXPECT_EQ(releaseGauge, kMaxReleaseGauge);
    EXPECT_EQ(currentRecord.absorbed, 122);
}

TEST_F(Scoring, LaserScoreGrowsWithItsValue) {
    ScoreAbsorbedLaser(6);
    EXPECT_EQ(currentRecord.score, 300);
    EXPECT_EQ(releaseGauge, 6);
}

}  // namespace
