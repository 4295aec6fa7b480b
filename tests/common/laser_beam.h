#pragma once
// A laser head with 49 flying segments already laid out along its beam, as a
// beam looks once it has run its length; false once the laser pool is full.
// `head`, when given, is pointed at the head.
#include <cmath>

#include "enemies/bullets/laser_routines.h"
#include "enemies/bullets/lasers.h"
#include "world/object_helpers.h"

inline bool SpawnFullBeam(double x, double angle, int colour, C_LaserObj** head = nullptr) {
    const int h = SpawnLaserHead(false, x, 40, angle, 1.0, colour, 600);
    if (h == -1) return false;
    C_LaserObj& spawned = laserPool.slots[h];
    if (head) *head = &spawned;
    for (int i = 1; i < 50; ++i) {
        const int s = SpawnFlyingSegment(spawned);
        if (s == -1) return false;
        laserPool.slots[s].x += std::cos(spawned.angle * kDegToRad) * kSegmentSpacing * i;
        laserPool.slots[s].y += std::sin(spawned.angle * kDegToRad) * kSegmentSpacing * i;
    }
    return true;
}
