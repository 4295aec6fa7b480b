#pragma once
// Chapter 1's timeline, in the order its blocks run within a frame: the
// frame's one-off actions and wave arming, the first six waves and their
// follow-up, the camera and scenery, then the later waves.
#include "stage_script.h"

void Chapter1(StageState& stage);

void Chapter1Arming(StageState& stage);
void Chapter1FirstWaves(StageState& stage);
void Chapter1Scenery(StageState& stage);
void Chapter1LaterWaves(StageState& stage);
void Chapter1Relay(StageState& stage);
