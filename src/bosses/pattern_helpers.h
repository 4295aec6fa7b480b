#pragma once
// What the enemy patterns share: firing windows, aiming, volleys from the
// enemy in its own colour, and positions on an ellipse round the field's centre.
#include <cmath>

#include "enemies/bullet_spawns.h"
#include "enemies/enemy.h"
#include "world/object_helpers.h"
#include "world/play_state.h"

namespace patterns {

constexpr int kNoEnd = 9999;

// The ages from..to whose distance from `from` is a multiple of `period`.
inline bool Every(int age, int period, int from, int to = kNoEnd) {
    return age >= from && age <= to && (age - from) % period == 0;
}

inline double Aim(const C_ZakoObj& e) { return AngleToPlayer(e); }

inline void Shot(const C_ZakoObj& e, int type, double angle, double speed, int appear = kVolleyAppear) {
    SpawnBullet(type, kVolleyGrace, appear, e.x, e.y, angle, speed, e.baseColor);
}
inline void Fan(const C_ZakoObj& e, int type, double count, double centre, double spacing, double speed) {
    SpawnBulletFan(type, kVolleyGrace, kVolleyAppear, e.x, e.y, count, centre, spacing, speed, e.baseColor);
}
inline void Ring(const C_ZakoObj& e, int type, double count, double start, double speed) {
    SpawnBulletRing(type, e.x, e.y, count, start, speed, e.baseColor);
}

inline void SetVelocity(C_ZakoObj& e, double speed, double angle) {
    e.vx = std::cos(angle * kDegToRad) * speed;
    e.vy = std::sin(angle * kDegToRad) * speed;
}
inline void AddVelocity(C_ZakoObj& e, double speed, double angle) {
    e.vx += std::cos(angle * kDegToRad) * speed;
    e.vy += std::sin(angle * kDegToRad) * speed;
}

// (400 + r cos a, 300 + k r sin a).
inline void PlaceAroundCentre(C_ZakoObj& e, double r, double k, double angle) {
    e.x = 400 + r * std::cos(angle * kDegToRad);
    e.y = 300 + k * r * std::sin(angle * kDegToRad);
}

}  // namespace patterns
