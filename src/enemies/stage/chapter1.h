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

// Card practice: chapter 1 from the card of the game in play.
void Chapter1FromCard(StageState& stage);
// The forest under the dome as the camera sees it through the boss fight.
void Chapter1FightScenery();
