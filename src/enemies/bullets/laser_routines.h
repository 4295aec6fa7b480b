#pragma once
// The behaviours a laser spawn picks, and the segment spawns the heads use.
#include "lasers.h"

void MoveHead(C_LaserObj& head);
void MoveAttachedHead(C_LaserObj& head);
void MoveFlyingSegment(C_LaserObj& segment);
void MoveStaticSegment(C_LaserObj& segment);
void MoveHomingCurvy(C_LaserObj& head);
void MoveFreeCurvy(C_LaserObj& head);
void MoveTrail(C_LaserObj& segment);

void DrawLaserSprite(C_LaserObj& laser);
void DrawSegment(C_LaserObj& segment);
void DrawHead(C_LaserObj& head);

// Segments copy their head; each answers the pool index or -1.
int SpawnFlyingSegment(C_LaserObj& head);
int SpawnStaticSegment(C_LaserObj& head, int number);
int SpawnTrailSegment(C_LaserObj& head);

// The commands due at the laser's age; a bounce means nothing to a laser.
void RunLaserCommands(C_LaserObj& laser);
