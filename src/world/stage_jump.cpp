/*
 * Holds the one booked jump, so a later booking overwrites an earlier one. A negative frame
 * becomes 0, as -1 in pendingJump means no jump.
 */
#include "stage_jump.h"

StageJump pendingJump;
int practiceMark = -1;
int lastHitFrame = -1;

void ScheduleJump(int frame, bool thenLive, bool thenPause) { pendingJump = {frame < 0 ? 0 : frame, thenLive, thenPause}; }
