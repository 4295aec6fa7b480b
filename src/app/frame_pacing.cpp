#include "frame_pacing.h"

#include "app/platform/time.h"
#include "app/platform/window.h"
#include "system_data.h"

FrameRateMeter frameRateMeter;

namespace {

struct PacingState {
    int frameIndex = 0;  // 0..59 within the current cycle
    int cycleStart = 0;
    int previousTime = 0;
    int frameTimes[60] = {};
    bool firstCycle = true;  // its frame 0 counts the whole start-up
};

PacingState pacing;

}  // namespace

void ResetFramePacing(FrameRateMeter& meter, SystemData* data) {
    meter.averageMs = 0.0;
    meter.data = data;
    pacing = PacingState{};
}

void PaceFrame(FrameRateMeter& meter) {
    int wait = 0;
    const int now = plat::GetNowMs();
    if (pacing.frameIndex > 0) {
        // Due times are absolute within a cycle, so a late frame is caught up.
        wait = static_cast<int>(pacing.frameIndex * 16.666666666666668 + pacing.cycleStart) - now;
    } else if (pacing.previousTime != 0) {
        wait = pacing.cycleStart + 1000 - now;
    }
    // A flip that waits for the retrace holds the rate itself; the schedule
    // still runs, for the measurement and the play time.
    if (wait > 0 && !plat::FlipWaitsForRetrace()) plat::SleepMs(wait);

    const int after = plat::GetNowMs();
    if (pacing.frameIndex == 0) pacing.cycleStart = after;
    pacing.frameTimes[pacing.frameIndex] = after - pacing.previousTime;
    pacing.previousTime = after;

    if (pacing.frameIndex == 59) {
        int sum = 0;
        for (int t : pacing.frameTimes) sum += t;
        // The first cycle's average would show start-up as a low frame rate.
        if (!pacing.firstCycle) meter.averageMs = sum / 60.0;
        pacing.firstCycle = false;
        if (meter.data) meter.data->playTime += 1;
    }
    pacing.frameIndex = (pacing.frameIndex + 1) % 60;
}
