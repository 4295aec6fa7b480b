#pragma once
// Holds the game at 60 frames per second: sleeps until each frame's due time
// (unless the flip waits for a 60 Hz retrace), measures the frames and adds
// the play time.
struct SystemData;

struct FrameRateMeter {
    double averageMs = 0.0;  // 0 until a cycle after the first is measured
    SystemData* data = nullptr;
};

extern FrameRateMeter frameRateMeter;

void ResetFramePacing(FrameRateMeter& meter, SystemData* data);
// Once per frame, after drawing and before the flip.
void PaceFrame(FrameRateMeter& meter);
