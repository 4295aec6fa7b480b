#include "app/frame_pacing.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/platform/headless/headless.h"
#include "app/platform/time.h"
#include "app/system_data.h"

namespace {

class Pacing : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::Reset();
        plat::headless::AdvanceClock(5000);
        FillDefaultSystemData(data);
        ResetFramePacing(meter, &data);
    }

    // Paces `frames` frames, each taking `work(k)` ms before pacing; answers
    // the clock after each pacing step.
    template <typename Work>
    std::vector<int> Run(int frames, Work work) {
        std::vector<int> times;
        for (int k = 0; k < frames; ++k) {
            plat::headless::AdvanceClock(work(k));
            PaceFrame(meter);
            times.push_back(plat::GetNowMs());
        }
        return times;
    }

    SystemData data;
    FrameRateMeter meter;
};

}  // namespace

TEST_F(Pacing, InstantFramesFollowTheSixtiethsOfACycle) {
    const std::vector<int> t = Run(181, [](int) { return 0; });
    const int cycleStart = t[0];
    for (int k = 1; k < 60; ++k) EXPECT_EQ(t[k], cycleStart + static_cast<int>(k * 16.666666666666668)) << k;
    EXPECT_EQ(t[60], cycleStart + 1000);
    EXPECT_EQ(t[120], cycleStart + 2000);
    EXPECT_EQ(t[180], cycleStart + 3000);
    EXPECT_NEAR(meter.averageMs, 1000.0 / 60, 0.5);
    EXPECT_EQ(data.playTime, 3);
}

TEST_F(Pacing, StartUpDoesNotShowAsALowFrameRate) {
    plat::headless::AdvanceClock(3000);  // loading before the first frame
    Run(60, [](int) { return 0; });
    EXPECT_EQ(meter.averageMs, 0.0);  // nothing shown yet
    EXPECT_EQ(data.playTime, 1);
    Run(60, [](int) { return 0; });
    EXPECT_NEAR(meter.averageMs, 1000.0 / 60, 0.5);
}

TEST_F(Pacing, ALongFrameIsCaughtUpWithinTheCycle) {
    // Frame 10 takes 100 ms: frames after it run without sleeping until the
    // schedule is met again.
    const std::vector<int> t = Run(60, [](int k) { return k == 10 ? 100 : 0; });
    const int cycleStart = t[0];
    EXPECT_EQ(t[10], cycleStart + 150 + 100);  // late: no sleep
    for (int k = 11; k <= 15; ++k) EXPECT_EQ(t[k], t[10]) << k;  // due before 250: no sleep
    for (int k = 16; k < 60; ++k) EXPECT_EQ(t[k], cycleStart + static_cast<int>(k * 16.666666666666668)) << k;
}

TEST_F(Pacing, ACycleRestartsFromItsActualStart) {
    // A stall of two seconds at frame 59 is not caught up across cycles.
    const std::vector<int> t = Run(62, [](int k) { return k == 59 ? 2000 : 0; });
    EXPECT_EQ(t[60], t[59]);       // frame 0 of the next cycle is overdue: no sleep
    EXPECT_EQ(t[61], t[60] + 16);  // and the new cycle counts from there
    EXPECT_EQ(data.playTime, 1);
}

TEST_F(Pacing, AFlipOnTheRetraceLeavesNoSleepButStillMeasures) {
    plat::headless::SetRetrace(true);
    Run(120, [](int) { return 16; });  // the flip's wait, as the clock sees it
    EXPECT_EQ(plat::headless::TotalSleptMs(), 0);
    EXPECT_EQ(data.playTime, 2);
    EXPECT_NEAR(meter.averageMs, 16.0, 0.01);
}
