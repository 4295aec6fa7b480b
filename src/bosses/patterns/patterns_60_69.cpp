// Patterns 60 to 69: revenge shooters, scenery pictures, satellites that
// ride their leader's aim, recoil lasers, bobbing droppers and spiral cores.
// 68 and 69 are the chain family, built with the other formations; 66 is empty.
#include "app/platform/game_math.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"

namespace {

using namespace patterns;

void RevengeShooter(C_ZakoObj& e) {
    const int d = difficulty;
    const bool known = d >= 0 && d <= 2;
    if (e.age == 0) {
        e.itemCount = 5;
        e.scale = 0;
        e.brightness = 80;
    }
    if (e.scale < 1) {
        e.scale += 0.01;
        e.ShowAura(e.patternParam != 0 ? e.scale / 2 : e.scale / 3);
        if (e.scale > 0.7) e.brightness += 10;
        // Inside the fade-in test, so it runs once: afterwards the scale is no longer below 1.
        if (e.scale >= 1) {
            e.intangible = false;
            static constexpr int kCount[3] = {1, 1, 2};
            static constexpr double kSpeed[3] = {3, 4, 4.5};
            if (known) Fan(e, 9, kCount[d], 90, 6, kSpeed[d]);
        }
    }
    // What follows is the burst fired once its life is used up, ten shots scattered round the aim
    // and wider on higher difficulties.
    if (e.life > 0 || !known) return;
    static constexpr double kSpread[3] = {5, 15, 25};
    for (int i = 0; i < 10; ++i) {
        // Drawn before the angle to keep the order of draws fixed. Dividing by 100.0 keeps the
        // fraction, giving speeds from 1.5 up in steps of 0.01.
        const double speed = (plat::Random(250) + 150) / 100.0;
        Shot(e, 4, Aim(e) + RandomRange(-kSpread[d], kSpread[d]), speed);
    }
}

// patternParam: 0 falls toward the camera, 1 and 2 drift off up-right and up-left.
void SceneryPicture(C_ZakoObj& e) {
    if (e.age == 0) {
        e.billboard = true;
        e.billboardZ = 800;
        e.brightness = 30;
        e.scale = 0.5;
        e.animWait = 6;
    }
    if (e.age == 480) {
        if (e.patternParam == 0) {
            e.vx = 0;
            e.vy = 15;
        } else if (e.patternParam == 1) {
            SetVelocity(e, 5, -45);
        } else if (e.patternParam == 2) {
            SetVelocity(e, 5, -135);
        }
    }
    // From 800 at 15 a frame, the depth passes 0 on the 54th step.
    if (e.age >= 480 && e.patternParam == 0) e.billboardZ -= 15;
}

// patternReal: its radius while it fades in; afterwards its life sets it.
void StarSatellite(C_ZakoObj& e) {
    const C_ZakoObj& leader = Leader(e);
    if (e.age == 0) {
        e.notTarget = true;
        e.eatsBullets = true;
        e.invulnerableTimer = 99999;
        // This life also sets the orbit radius after the fade-in, so changing it means changing
        // the growth below too.
        e.life = 120;
        e.brightness = 100;
        e.scale = 0;
        e.patternReal = 0;
    }
    const double phi = leader.aimAngle + e.angle;
    const gm::SineCosine u = SinCosDegrees(phi);
    const double c = u.cos, s = u.sin;
    if (e.age < 200) {
        e.scale += 0.005;
        e.ShowAura(e.scale / 2);
        e.x = leader.x + e.patternReal * c;
        e.y = leader.y + 1.2 * e.patternReal * s;
        // 200 steps of 1.2 reach 240, the same as twice the life of 120 used from age 200 on, so
        // the orbit does not jump at the handover.
        e.patternReal += 1.2;
        return;
    }
    if (e.age == 200) {
        e.notTarget = false;
        e.intangible = false;
        e.invulnerableTimer = 0;
        e.scale = 1;
        e.brightness = 255;
    }
    // The life grows by 3 a frame, which widens the orbit by 6 a frame; the timer is renewed so
    // that damage cannot work against it.
    if (e.age >= 3330) {
        e.life += 3;
        e.invulnerableTimer = 9999;
    }
    // Each point of life is worth 2 of radius, so damage draws it in: a life of 60 orbits at 120.
    // The height is 1.2 times the width, as in the fade-in.
    e.x = leader.x + 2 * e.life * c;
    e.y = leader.y + 2.4 * e.life * s;
    if (Every(e.age, 6, 200)) OwnShot(e, 11, phi, 2);
    static constexpr int kPeriod[3] = {300, 150, 90};
    if (difficulty >= 0 && difficulty <= 2 && Every(e.age, kPeriod[difficulty], 200))
        OwnShot(e, difficulty == 0 ? 11 : 12, phi + 180, 1);
}

void RecoilLaser(C_ZakoObj& e) {
    if (e.age == 0) {
        e.notTarget = true;
        e.life = 60;
        e.brightness = 155;
        e.scale = 0;
        e.Stop();
        // `speed` and `angle` carry the target x and y here. The glide is set for 120 frames but
        // is stopped at age 60.
        e.MoveEased(e.speed, e.angle, 120);
    }
    if (e.age <= 49) {
        e.brightness += 2;
        e.scale += 0.02;
        if (e.age % 5 == 0) SpawnReleaseFlash(10, e.x, e.y, 0.05);
    }
    if (e.age == 60) {
        e.scale = 1;
        e.notTarget = false;
        e.intangible = false;
        e.brightness = 255;
        e.Stop();
        // 999 is a marker for the direction opposite the aim; any other value is the angle itself.
        e.aimAngle = e.patternReal == 999 ? Aim(e) + 180 : e.patternReal;
        AnchoredLaser(e, {.angle = e.aimAngle, .scale = 1.0, .lifetime = 120, .warning = 60});
        SetVelocity(e, 5, e.aimAngle);
    }
    if (e.age == 120) {
        static constexpr int kCount[3] = {9, 18, 27};
        if (difficulty >= 0 && difficulty <= 2) Ring(e, 12, kCount[difficulty], 0, 3);
        // The beam's 60 warning frames, begun at age 60, end here, and the unit is sent back the
        // other way.
        SetVelocity(e, 1, e.aimAngle + 180);
    }
    const bool halving = e.age >= 60 && e.age <= 120 && e.age % 10 == 0;
    const bool doubling = e.age >= 120 && e.age <= 999 && e.age % 10 == 0;
    // Age 120 meets both conditions and must double. Six halvings from age 60 to 110 bring the
    // speed from 5 to about 0.08; the recoil then starts at 1 and is doubled to 2 on the same
    // frame.
    const double factor = halving && e.age < 120 ? 0.5 : doubling ? 2 : 1;
    e.vx *= factor;
    e.vy *= factor;
}

// patternReal: the orbit radius; patternFlag: its leader is gone and it winds down.
void LaserSatellite(C_ZakoObj& e) {
    C_ZakoObj& leader = Leader(e);
    // Comes before the LeaderDown test, which would otherwise reset the age on each frame and keep
    // it from reaching 90.
    if (e.patternFlag) {
        if (e.age == 90) {
            SpawnReleaseFlash(10, e.x, e.y, 0.25);
            e.life = 0;
        }
        return;
    }
    if (e.age == 0) {
        e.notTarget = true;
        e.invulnerableTimer = 99999;
        ScaleWithHitSize(e, 0.75);
        e.life = 999;
        e.Stop();
        e.patternReal = 0;
    }
    if (LeaderDown(e, 0)) {
        e.patternFlag = true;
        e.intangible = true;
        e.age = 0;
        return;
    }
    // Fifty steps of 1.5 reach 75 at age 49, just before the beam is made at 50.
    if (e.age <= 49) e.patternReal = std::fmin(75, e.patternReal + 1.5);
    const double phi = leader.aimAngle + e.angle;
    const gm::SineCosine u = SinCosDegrees(phi);
    e.x = leader.x + e.patternReal * u.cos;
    e.y = leader.y + e.patternReal * u.sin;
    if (e.age == 50) {
        // The angle source is the leader's bare aim, without this satellite's offset; the offset
        // is passed on in the turn command.
        const int beam = AnchoredLaser(e, {.angle = phi, .scale = 1.0, .lifetime = e.graceFrames - 180,
                                           .warning = 50, .angleSource = &leader.aimAngle});
        AddLaserTurnCommand(beam, 0, e.angle);
    }
}

void BobbingDropper(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = false;
        e.life = 60;
        e.ShowAura(0.5 * e.scale);
        e.MoveEased(e.x, e.y + e.patternParam, 60);
    }
    if (e.age == 60) e.Stop();
    if (Every(e.age, 10, 50, 120)) Shot(e, 5, 90, 4.5);
    if (e.age == 120) {
        static constexpr int kHoming[3] = {0, 45, 90};
        if (difficulty >= 0 && difficulty <= 2) LaserBullet(e, Aim(e), 6, kHoming[difficulty]);
        // Measured from the lowered position, so it returns to its starting height. patternParam
        // must not change in between.
        e.MoveEased(e.x, e.y - e.patternParam, 60);
    }
}

void SpiralCore(C_ZakoObj& e) {
    if (LeaderDown(e, 0)) {
        ExplodeAway(e);
        return;
    }
    if (e.age == 0) {
        e.intangible = false;
        e.life = 3600;
        e.ShowAura(1.0);
        e.MoveTo(60, 400, 300);
    }
    if (e.age == 60) e.Stop();
    static constexpr int kArms[3] = {2, 3, 5};
    if (difficulty < 0 || difficulty > 2 || !Every(e.age, 5, 60)) return;
    // Each volley turns the arms by 5.1 degrees, so the 12 volleys of 60 frames turn them by 61.2.
    e.aimAngle += 5.1;
    const int n = kArms[difficulty];
    // 360 / n is an integer division, exact for 2, 3 and 5 arms (180, 120, 72). A count such as 7
    // would give 51 and leave an uneven gap.
    SpawnBulletFan(12, 150, kVolleyAppear, e.x, e.y, n, e.aimAngle, 360 / n, 2, e.baseColor);
}

}  // namespace

// The index is the pattern number minus 60; null entries hold the places of 66, 68 and 69.
const PatternOp kPatterns60To69[10] = {
    RevengeShooter, SceneryPicture, StarSatellite, RecoilLaser, LaserSatellite,
    BobbingDropper, nullptr,       SpiralCore,    nullptr,     nullptr,
};
