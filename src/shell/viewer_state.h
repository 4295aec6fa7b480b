#pragma once
// What the replay viewer keeps between loop frames; its controls and its
// drawing share it.
#include "stage_moments.h"

// Game frames per loop frame, in quarters: 1/4, 1/2, 1, 2 and 4 times.
constexpr int kViewerSpeeds = 5;
constexpr int kSpeedQuarters[kViewerSpeeds] = {1, 2, 4, 8, 16};
constexpr int kNormalSpeed = 2;

struct ViewerState {
    bool enabled = false;
    bool paused = false;
    int speed = kNormalSpeed;
    int quarters = 0;      // the part of a game frame carried to the next loop frame
    int shownFrames = 0;   // loop frames the timeline stays up after the last control
    bool musicHeld = false;
    StageMoments moments;
};

extern ViewerState viewer;

// The timeline and the controls are on screen.
bool ViewerInUse();
