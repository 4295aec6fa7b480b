/*
 * Carries out the commands that need nothing beyond the common object fields. Angle and speed
 * commands also recompute the velocity at once, and a false answer leaves the kind to the caller.
 */
#include "bullet_command.h"

#include <cmath>

#include "world/object_helpers.h"

namespace {

// Replaces any velocity set directly: angle 90 at speed 2 gives about (0, 2).
void SteerAlongAngle(C_ObjBase& o) {
    o.vx = std::cos(o.angle * kDegToRad) * o.speed;
    o.vy = std::sin(o.angle * kDegToRad) * o.speed;
}

}  // namespace

bool ApplyCommand(C_ObjBase& o, const BulletCommand& c) {
    switch (c.kind) {
        case kSetAngle:
            o.angle = c.value == AIM_AT_PLAYER ? AngleToPlayer(o) : c.value;
            SteerAlongAngle(o);
            return true;
        case kSetSpeed:
            o.speed = c.value;
            SteerAlongAngle(o);
            return true;
        case kSetTurnRate:
            o.aux2 = c.value;
            return true;
        case kSetAcceleration:
            o.aux1 = c.value;
            return true;
        case kSetColour:
            o.color = o.baseColor = c.colour;
            return true;
        default:
            return false;
    }
}
