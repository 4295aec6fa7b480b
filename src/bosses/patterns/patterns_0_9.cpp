// Patterns 0 to 9: drifters, circles, formation members, spiral spawners,
// satellites and ring turrets.
#include "app/platform/game_math.h"
#include "app/platform/random.h"
#include "enemies/bullets/lasers.h"
#include "enemies/enemy.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"

namespace {

using namespace patterns;

// patternWork: the first firing age F.
void Drifter(C_ZakoObj& e) {
    if (e.age == 0) {
        e.patternWork = plat::Random(60) + 30;
        e.intangible = false;
        if (e.patternReal != 0) e.ShowAura(e.patternReal);
    }
    // Counting from the enemy's own random age keeps drifters spawned together from firing in
    // step. With patternWork 45 the shots fall at ages 45, 135, 225 and so on.
    if (difficulty == 2 && e.patternParam == 1 && Every(e.age, 90, e.patternWork)) Fan(e, 4, 1, Aim(e), 30, 1.5);
}

// Flies on its spawn velocity, bent sideways from age patternParam to 300: quadrants 1 and 3 are
// pushed right, the others left. With patternParam 200 that is 101 frames, a change of 5.05 in vx.
void CurvingDrifter(C_ZakoObj& e) {
    if (e.age == 0) {
        e.patternWork = plat::Random(60) + 30;
        e.intangible = false;
    }
    if (e.age >= e.patternParam && e.age <= 300) e.vx += e.quadrant == 1 || e.quadrant == 3 ? 0.05 : -0.05;
    if (difficulty == 2 && Every(e.age, 60, e.patternWork)) Fan(e, 4, 1, Aim(e), 30, 2);
}

// patternReal: the radius, closing in by `speed` until the enemy has
// shrunk to its size; it widens again after grace.
void CircleClosingIn(C_ZakoObj& e) {
    double& r = e.patternReal;
    if (e.age == 0) {
        e.brightness = 0;
        e.scale = 3;
        e.life = 10;
        r = 500;
    }
    // The arrival lasts about 50 frames, so the final radius follows from `speed`: at 6 a frame,
    // 500 shrinks to about 200.
    if (e.scale > 1) {
        e.brightness += 5;
        r -= e.speed;
        e.scale -= 0.04;
        e.ShowAura(e.scale / 2);
        if (e.scale <= 1) {
            e.scale = 1;
            e.brightness = 255;
            e.Stop();
            e.intangible = false;
            if (difficulty == 2) Ring(e, 4, 18, Aim(e), 5);
        }
    }
    // The angle stays fixed, so the enemy slides in and out along one ray. The factor 1.2
    // stretches the circle vertically: radius 200 at angle 90 puts it at y 540.
    if (e.age >= e.graceFrames) r += 5;
    PlaceAroundCentre(e, r, 1.2, e.angle);
    struct Volley {
        int period, count;
        double spacing, speed;
    };
    // One row per difficulty, so the range check below has to come before the lookup. The last row
    // fires three bullets 30 degrees apart every 10 frames.
    static constexpr Volley kVolleys[3] = {{30, 1, 0, 2}, {15, 1, 0, 4}, {10, 3, 30, 6.5}};
    if (difficulty < 0 || difficulty > 2) return;
    const Volley& v = kVolleys[difficulty];
    if (Every(e.age, v.period, e.patternParam + 20, e.graceFrames)) Fan(e, 7, v.count, Aim(e), v.spacing, v.speed);
}

// patternReal: the radius; `speed` turns it; patternWork: the first firing age.
void CircleSpirallingOut(C_ZakoObj& e) {
    double& r = e.patternReal;
    if (e.age == 0) {
        // As the start of the firing window, kNoEnd keeps Every false until the growth below puts
        // a real age here.
        e.patternWork = kNoEnd;
        e.scale = 0;
        e.brightness = 0;
        r = 30;
    }
    // The enemy is placed on the ellipse while it grows, for about 50 frames, in which the radius
    // goes from 30 to roughly 157. After that it is no longer placed and velocity alone moves it.
    if (e.scale < 1) {
        PlaceAroundCentre(e, r, 1.2, e.angle);
        e.angle += e.speed;
        r += 2.55;
        e.brightness += 5;
        e.scale += 0.02;
        if (e.scale >= 1) {
            e.scale = 1;
            e.brightness = 255;
            e.Stop();
            e.intangible = false;
            // Every accepts its own starting age, so the first volley leaves on this same frame if
            // grace has not passed.
            e.patternWork = e.age;
        }
    }
    // This adds up frame by frame: 30 frames after grace the enemy has gained a speed of 3 along
    // its last orbit angle.
    if (e.age > e.graceFrames) AddVelocity(e, 0.1, e.angle);
    if (!Every(e.age, 10, e.patternWork, e.graceFrames)) return;
    if (difficulty == 0 || difficulty == 1)
        Fan(e, 7, 1, Aim(e), 0, 4);
    else if (difficulty == 2)
        Fan(e, 7, 3, Aim(e), 30, 5);
}

// patternParam 1: the leader; the others are turrets that die with it.
void FormationMember(C_ZakoObj& e) {
    const bool leader = e.patternParam == 1;
    if (e.age == 0) {
        e.life = 120;
        if (leader) {
            e.explosionSize = 3;
            e.itemCount = 40;
        } else {
            e.invulnerableTimer = 9999;
            e.eatsBullets = false;
            e.ShowAura(0.5);
            e.itemCount = 10;
        }
        e.intangible = false;
    }
    if (!leader) {
        constexpr int kDown = 90, kAppear = 10;
        // The window closes at 600, so this fires seven times, at ages 30, 120, ..., 570; the
        // 60-frame periods below give ten volleys, also ending at 570.
        if (difficulty == 0 && Every(e.age, 90, 30, 600)) {
            Shot(e, 7, kDown, 2.5, kAppear);
        } else if (difficulty == 1 && Every(e.age, 60, 30, 600)) {
            Shot(e, 7, kDown, 3, kAppear);
        } else if (difficulty == 2 && Every(e.age, 60, 30, 600)) {
            SpawnBullet(7, kVolleyGrace, kAppear, e.x - 10, e.y, kDown, 3, e.baseColor);
            SpawnBullet(7, kVolleyGrace, kAppear, e.x + 10, e.y, kDown, 3, e.baseColor);
        }
    }
    e.FollowParentDeath();
}

// Circles the field's centre at `speed` degrees a frame. Its position is recomputed from radius
// and angle each frame, which is why the spawn velocity is stopped first.
void OrbitingCircle(C_ZakoObj& e) {
    double& r = e.patternReal;
    if (e.age == 0) {
        e.Stop();
        e.scale = 0;
        r = 30;
        e.patternWork = plat::Random(30);
        e.brightness = 80;
    }
    const gm::SineCosine u = SinCosDegrees(e.angle);
    e.x = 400 + r * u.cos;
    e.y = 300 + r * u.sin;
    e.angle += e.speed;
    // The radius widens for ages 0 to 120, from 30 to 211.5, holds until grace and then widens
    // again.
    if (e.age < 121 || e.age >= e.graceFrames) r += 1.5;
    if (e.scale < 1) {
        e.scale += 0.015;
        if (e.scale > 0.7) e.brightness += 10;
        if (e.scale >= 1) {
            e.brightness = 255;
            e.intangible = false;
        }
    }
    // Growth takes 67 frames and clears this flag, so firing ages that fall earlier are skipped.
    // With patternWork 10, difficulty 1 passes over age 10 and fires at 100 and 190.
    if (e.intangible) return;
    if (difficulty == 0 && e.age == 230)
        Fan(e, 7, 1, Aim(e), 0, 4);
    else if (difficulty == 1 && Every(e.age, 90, e.patternWork, 270))
        Fan(e, 7, 1, Aim(e), 0, 4);
    else if (difficulty == 2 && Every(e.age, 60, e.patternWork, 300))
        Fan(e, 7, 3, Aim(e), 45, RandomRange(3, 5));
}

// patternWork: the age it stopped, from which the bursts count.
void SpiralSpawner(C_ZakoObj& e) {
    if (e.age == 0) {
        e.life = 360;
        e.scale = 0;
        e.patternWork = kNoEnd;
    }
    if (e.scale < 1) {
        AddVelocity(e, 0.01, e.angle);
        e.scale += 0.02;
        if (e.scale >= 1) {
            e.Stop();
            e.intangible = false;
            e.patternWork = e.age;
        }
    }
    if (Every(e.age, 40, e.patternWork, e.graceFrames)) {
        // Bursts are numbered from 0 at the age it stopped, and their sign alternates: the burst
        // 40 frames in gives its children -2, the one at 80 gives 2 again.
        const bool even = (e.age - e.patternWork) / 40 % 2 == 0;
        for (int i = 0; i < 8; ++i) {
            EnemyParams p;
            p.group = e.group;
            p.pattern = 15;
            p.kind = 3;
            p.colour = i % 2;
            p.grace = 150;
            p.patternParam = 2;
            p.x = e.x;
            p.y = e.y;
            p.speed = 1;
            p.angle = 45 * i;
            p.patternReal = even ? 2 : -2;
            zakoPool.SpawnEnemy(p);
        }
    }
    if (e.age == e.graceFrames) SetVelocity(e, 3, e.angle);
}

// A satellite orbits its leader (slot `patternReal` at spawn) out to the
// radius given as `speed`; aux1, aux2 remember the leader's last position.
void Satellite(C_ZakoObj& e) {
    if (e.age == 0) {
        // Its spawn speed is the radius, not a flight: kept as a velocity it
        // would push the satellite 50 px off the orbit it is placed on.
        e.Stop();
        e.scale = 0;
        // patternReal arrives as the leader's slot and must be read before it is reused below for
        // the target radius; `speed` then becomes the current radius, starting at 0.
        const int slot = static_cast<int>(e.patternReal);
        if (slot >= 0 && slot < kEnemyCapacity) {
            C_ZakoObj& leader = zakoPool.slots[slot];
            e.anchorX = &leader.x;
            e.anchorY = &leader.y;
            e.anchorAlive = &leader.alive;
        }
        e.patternReal = e.speed;
        e.speed = 0;
    }
    if (e.scale < 1) {
        // While it grows the satellite neither fires nor loses its intangibility; both wait for
        // age 60, with later volleys at 210, 360 and so on. Difficulty 0 becomes tangible there
        // without firing.
        e.scale += 0.02;
    } else if (Every(e.age, 150, 60)) {
        e.intangible = false;
        if (difficulty == 1)
            Fan(e, 7, 1, Aim(e), 0, 4);
        else if (difficulty == 2)
            Fan(e, 7, 5, Aim(e), 30, 5);
    }
    OrbitLastSeen(e, *e.anchorAlive, *e.anchorX, *e.anchorY, e.speed, e.angle);
    e.angle += 2;
    // The orbit opens by one pixel a frame, so a radius of 50 takes 50 frames, while 2 degrees a
    // frame makes a full turn in 180.
    if (e.speed < e.patternReal) e.speed += 1;
    e.FollowParentDeath();
}

// patternReal: how many satellites; patternParam > 0: it fires rings too.
void SatelliteLeader(C_ZakoObj& e) {
    if (e.age == 0) {
        e.scale = 0;
        for (int i = 0; i < e.patternReal; ++i) {
            EnemyParams p;
            p.group = e.group;
            p.pattern = 7;
            p.kind = 3;
            p.colour = e.baseColor;
            p.grace = e.graceFrames;
            p.x = 400;
            p.y = 300;
            p.speed = 50;
            // patternReal is a floating-point count, so the spacing is not truncated: three
            // satellites sit at 0, 120 and 240. A count of 0 skips the loop and with it the
            // division.
            p.angle = i * 360 / e.patternReal;
            // The satellite looks its leader up by this slot on its first frame and moves to it,
            // which replaces the spawn point given above.
            p.patternReal = e.slotIndex;
            const int satellite = zakoPool.SpawnEnemy(p);
            if (satellite >= 0) LinkToParent(satellite, &e);
        }
    }
    if (e.scale < 1) {
        e.scale += 0.02;
    } else if (e.age == 60) {
        e.intangible = false;
        e.Stop();
        // The aim is taken once, here, while the head follows the leader's position. With grace
        // 400 the lifetime passed is 280.
        const int laser = SpawnLaserHeadAt(Aim(e), 1.5, e.baseColor, e.graceFrames - 120, &e.x, &e.y);
        SetLaserAnchorAlive(laser, &e.alive);
        SetLaserWarning(laser, 60, true);
    } else if (e.patternParam > 0 && Every(e.age, 60, 120, e.graceFrames)) {
        if (difficulty == 1)
            Ring(e, 7, 12, 0, 5);
        else if (difficulty == 2)
            Ring(e, 7, 24, 0, 5);
    }
    if (e.age > e.graceFrames) SetVelocity(e, e.speed, e.angle);
}

// Flies in on its spawn velocity, halts at age 60 and fires its first ring on that frame. The
// rings have no end age tied to grace, so they go on while it leaves.
void RingTurret(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = false;
        e.life = 120;
        e.itemCount = 60;
        e.ShowAura(1.0);
    }
    if (e.age == 60) e.Stop();
    if (Every(e.age, 60, 60)) {
        if (difficulty == 0)
            Ring(e, 5, 12, 0, 3);
        else if (difficulty == 1)
            Ring(e, 5, 18, 0, 4);
        else if (difficulty == 2)
            Ring(e, 5, 24, 0, 5);
    }
    if (e.age == e.graceFrames) {
        // Y grows downwards, so the negative sign sends it up and off at its spawn speed.
        e.vx = 0;
        e.vy = -e.speed;
    }
}

}  // namespace

// The position in this list is the pattern number: SatelliteLeader spawns its followers as pattern
// 7, so Satellite must stay at index 7.
const PatternOp kPatterns0To9[10] = {
    Drifter,        CurvingDrifter, CircleClosingIn, CircleSpirallingOut, FormationMember,
    OrbitingCircle, SpiralSpawner,  Satellite,       SatelliteLeader,     RingTurret,
};
