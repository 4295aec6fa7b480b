/*
 * Computes random values, the angle to the player, and velocities that aim or steer. AimAt and
 * TurnToward share one helper that scales an offset to the object's speed and handles zero
 * distance. Positions stay untouched.
 */
#include "object_helpers.h"

#include "app/platform/game_math.h"
#include "app/platform/random.h"

double RandomRange(double a, double b) {
    if (a >= b) return 0;
    // Works in hundredths: 1 to 3 gives n = 200, and the draw is shifted by 100 before dividing.
    const int n = static_cast<int>(b * 100 - a * 100);
    return (plat::Random(n) + a * 100) / 100;
}

double AngleToPlayer(const C_ObjBase& o) {
    return gm::Atan2(*playerPos.y - o.y, *playerPos.x - o.x) * kRadToDeg;
}

namespace {

struct Velocity {
    double x, y;
};

Velocity TowardAtSpeed(const C_ObjBase& o, double dx, double dy) {
    const double d = gm::Hypot(dx, dy);
    if (d == 0) return {0, o.speed};
    return {dx / d * o.speed, dy / d * o.speed};
}

}  // namespace

void AimAt(C_ObjBase& o, double targetX, double targetY) {
    const Velocity u = TowardAtSpeed(o, targetX - o.x, targetY - o.y);
    o.vx = u.x;
    o.vy = u.y;
}

void TurnToward(C_ObjBase& o, double targetX, double targetY, double maxTurn) {
    const double dx = targetX - o.x;
    const double dy = targetY - o.y;
    const auto [ux, uy] = TowardAtSpeed(o, dx, dy);
    // Most callers turn by the same limit frame after frame.
    static double lastTurn = 0, c = 1, s = 0;
    if (maxTurn != lastTurn) {
        lastTurn = maxTurn;
        const gm::SineCosine u = SinCosDegrees(maxTurn);
        c = u.cos;
        s = u.sin;
    }
    const double vx = o.vx, vy = o.vy;
    // The velocity turned by +maxTurn and by -maxTurn; the one pointing closer to the target is
    // used.
    const double plusX = vx * c - vy * s, plusY = vx * s + vy * c;
    const double minusX = vx * c + vy * s, minusY = vy * c - vx * s;
    // Larger dot product means smaller angle. At speed 20, a target 10° off with a 25° limit gives
    // 394 >= 363, so the heading snaps to it.
    if (vx * ux + vy * uy >= vx * plusX + vy * plusY) {
        o.vx = ux;
        o.vy = uy;
    } else if (dx * plusX + dy * plusY >= dx * minusX + dy * minusY) {
        o.vx = plusX;
        o.vy = plusY;
    } else {
        o.vx = minusX;
        o.vy = minusY;
    }
    o.angle = gm::Atan2(o.vy, o.vx) * kRadToDeg;
}
