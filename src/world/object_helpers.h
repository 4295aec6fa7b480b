#pragma once
// Geometry and randomness shared by all object code. Every trajectory takes
// π as 3.1415, so these factors are part of what a replay reproduces.
#include <cmath>

#include "app/platform/game_math.h"
#include "obj_base.h"

constexpr double kPi = 3.1415;
constexpr double kDegToRad = 0.01745277777777778;  // kPi / 180
constexpr double kRadToDeg = 57.29746936176985;    // 180 / kPi

// An angle of the game's, in degrees, through its π.
inline gm::SineCosine SinCosDegrees(double degrees) { return gm::SinCos(degrees * kDegToRad); }
// The velocity of the object's `angle` and `speed`.
inline void SetHeading(C_ObjBase& o) {
    const gm::SineCosine u = SinCosDegrees(o.angle);
    o.vx = u.cos * o.speed;
    o.vy = u.sin * o.speed;
}

// The play field on screen.
constexpr int kFieldLeft = 190, kFieldTop = 20, kFieldRight = 610, kFieldBottom = 580;

// Where the player stands, for everything that aims at it.
struct PlayerPosRef {
    const double* x;
    const double* y;
};
extern const PlayerPosRef playerPos;

// a.00 .. b.00 in steps of 0.01 from the game's generator; 0 (and no draw)
// when a >= b.
double RandomRange(double a, double b);
// Degrees from the object to the player, -180..180.
double AngleToPlayer(const C_ObjBase& object);
// Two circles compare whole-pixel distances; anything else is a box test.
// An `a` of width 0 never hits. Inline: collision passes call it per object.
inline bool HitTest(double ax, double ay, HitArea a, double bx, double by, HitArea b) {
    if (a.w == 0) return false;
    if (a.h == 0 && b.h == 0) {
        // Whole pixels, as integers would give, without overflowing far away.
        const double dx = std::trunc(ax - bx);
        const double dy = std::trunc(ay - by);
        const double reach = a.w + b.w;
        return dx * dx + dy * dy <= reach * reach;
    }
    return std::fabs(ax - bx) < a.w + b.w && std::fabs(ay - by) < a.h + b.h;
}
// Beyond the field by more than hitW × k on any side.
inline bool IsOutsideField(const C_ObjBase& o, int k) {
    const int m = o.hitW * k;
    return o.x < kFieldLeft - m || o.x > kFieldRight + m || o.y < kFieldTop - m || o.y > kFieldBottom + m;
}
// Velocity straight at (targetX, targetY) at the object's speed; straight
// down when the object stands on the target.
void AimAt(C_ObjBase& object, double targetX, double targetY);
// Turns the velocity toward (targetX, targetY) by at most `maxTurn` degrees,
// at the object's speed; `angle` follows the new heading.
void TurnToward(C_ObjBase& object, double targetX, double targetY, double maxTurn);
