#pragma once
// A laser head with 49 flying segments already laid out along its beam, as a
// beam looks once it has run its length; false once the laser pool is full.
#include <cmath>

#include "enemies/bullets/laser_routines.h"
#include "enemies/bullets/lasers.h"
#include "world/object_helpers.h"

inline bool SpawnFullBeam(double x, double angle, int colour) {
    const int h = SpawnLaserHead(false, x, 40, angle, 1.0, colour, 600);
    if (h == -1) return false;
    C_LaserObj& head = laserPool.slots[h];
    for (int i = 1; i < 50; ++i) {
        const int s = SpawnFlyingSegment(head);
        if (s == -1) return false;
        laserPool.slots[s].x += std::cos(head.angle * kDegToRad) * kSegmentSpacing * i;
        laserPool.slots[s].y += std::sin(head.angle * kDegToRad) * kSegmentSpacing * i;
    }
    return true;
}
