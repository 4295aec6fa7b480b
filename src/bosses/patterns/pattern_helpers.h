#pragma once
// What the enemy patterns share: firing windows, aiming, volleys from the
// enemy in its own colour, and positions on an ellipse round the field's centre.
#include "app/platform/game_math.h"
#include "app/platform/random.h"
#include "enemies/bullets/bullet_spawns.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/lasers.h"
#include "enemies/enemy.h"
#include "pattern_catalogue.h"
#include "world/effects.h"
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
    const gm::SineCosine u = SinCosDegrees(angle);
    e.vx = u.cos * speed;
    e.vy = u.sin * speed;
}
inline void AddVelocity(C_ZakoObj& e, double speed, double angle) {
    const gm::SineCosine u = SinCosDegrees(angle);
    e.vx += u.cos * speed;
    e.vy += u.sin * speed;
}

// (400 + r cos a, 300 + k r sin a).
inline void PlaceAroundCentre(C_ZakoObj& e, double r, double k, double angle) {
    const gm::SineCosine u = SinCosDegrees(angle);
    e.x = 400 + r * u.cos;
    e.y = 300 + k * r * u.sin;
}

// A follower's leader; an enemy nobody linked is its own.
inline C_ZakoObj& Leader(C_ZakoObj& e) { return e.linkedParent ? *e.linkedParent : e; }

// Another enemy leads this one.
inline bool HasLeader(const C_ZakoObj& e) { return e.linkedParent && e.linkedParent != &e; }

// True when another enemy leads this one and its life has fallen to `atMost`.
inline bool LeaderDown(const C_ZakoObj& e, int atMost) { return HasLeader(e) && e.linkedParent->life <= atMost; }

// A bullet the enemy itself never absorbs.
inline int OwnShot(C_ZakoObj& e, int type, double angle, double speed, int appear = kVolleyAppear) {
    const int index = SpawnBullet(type, kVolleyGrace, appear, e.x, e.y, angle, speed, e.baseColor);
    if (index >= 0) bulletPool.slots[index].owner = &e;
    return index;
}

// A big homing curvy laser that homes for `homing` frames.
inline int LaserBullet(const C_ZakoObj& e, double angle, double speed, int homing) {
    return SpawnCurvyLaser(e.baseColor, homing, true, e.x, e.y, angle, speed);
}

// A laser head riding on the enemy's position.
struct Beam {
    double angle = 0;
    double scale = 1.5;
    int lifetime = 0;
    int warning = 0;          // frames, 0 for none
    bool staticBeam = true;   // a standing beam rather than flying segments
    bool tied = true;         // fades when the enemy is gone
    int colour = -1;          // -1: the enemy's own
    double* angleSource = nullptr;
};
inline int AnchoredLaser(C_ZakoObj& e, const Beam& b) {
    const int laser = SpawnLaserHeadAt(b.angle, b.scale, b.colour < 0 ? e.baseColor : b.colour, b.lifetime, &e.x, &e.y);
    if (b.tied) SetLaserAnchorAlive(laser, &e.alive);
    if (b.staticBeam) SetLaserStaticMode(laser);
    if (b.warning > 0) SetLaserWarning(laser, b.warning, true);
    if (b.angleSource) SetLaserAngleSource(laser, b.angleSource);
    return laser;
}

// The death explosion, then gone: no items, no group count.
inline void ExplodeAway(C_ZakoObj& e) {
    e.Explode();
    e.alive = false;
}

// Along `angle`, from `speed` down to rest over `frames` ages.
inline void SlowToRest(C_ZakoObj& e, int frames) {
    if (e.age <= frames) SetVelocity(e, e.speed * (frames - e.age) / frames, e.angle);
}

// A follower spawned and linked to `leader`; the slot, or -1.
inline int SpawnFollower(const EnemyParams& p, C_ZakoObj& leader) {
    const int slot = zakoPool.SpawnEnemy(p);
    if (slot >= 0) LinkToParent(slot, &leader);
    return slot;
}

// `count` attribute sparks of 30 frames, each with its speed,
// (random(speedSpread) + slowest) / 100, drawn before its direction.
inline void SparkBurst(const C_ZakoObj& e, int count, int speedSpread, int slowest, double scale) {
    for (int i = 0; i < count; ++i) AttributeSpark(e, 30, (plat::Random(speedSpread) + slowest) / 100.0, scale);
}

// The sprite and its hit size scaled together.
inline void ScaleWithHitSize(C_ZakoObj& e, double scale) {
    e.scale = scale;
    if (!e.animSet) return;
    e.hitW = static_cast<int>(e.animSet->hitW * scale);
    e.hitH = static_cast<int>(e.animSet->hitH * scale);
}

// True when someone leads the enemy and that leader has moved past `pattern`.
inline bool LeaderLeftPattern(const C_ZakoObj& e, int pattern) {
    return HasLeader(e) && e.linkedParent->pattern != pattern;
}

// (x, y) turned by `degrees`.
inline void Turn(double& x, double& y, double degrees) {
    const gm::SineCosine u = SinCosDegrees(degrees);
    const double tx = x * u.cos - y * u.sin;
    y = x * u.sin + y * u.cos;
    x = tx;
}

// On the orbit (r, angle) round the leader's position while it is alive,
// kept in aux1, aux2, so that the follower circles the last place it was seen.
inline void OrbitLastSeen(C_ZakoObj& e, bool leaderAlive, double leaderX, double leaderY, double r, double angle) {
    if (leaderAlive) {
        e.aux1 = leaderX;
        e.aux2 = leaderY;
    }
    const gm::SineCosine u = SinCosDegrees(angle);
    e.x = e.aux1 + r * u.cos;
    e.y = e.aux2 + r * u.sin;
}

}  // namespace patterns
