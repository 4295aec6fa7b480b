// Patterns 10 to 19: the arriving aligner, the centre diver, the spiral arm
// and the boss's familiars. 13 and 18 belong to the boss's last cards and
// come with them; 10, 14 and 19 are empty.
#include "app/platform/random.h"
#include "app/sound.h"
#include "bosses/boss.h"
#include "enemies/bullet_spawns.h"
#include "world/effects.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"

namespace {

using namespace patterns;

// patternWork: the arrival age A.
void ArrivingAligner(C_ZakoObj& e) {
    const bool slow = e.patternParam == 1;
    if (e.age == 0) {
        e.scale = 0;
        e.brightness = 80;
        e.itemCount = 40;
        e.patternWork = slow ? 120 : 60;
        SetVelocity(e, slow ? 1.8 : 3.6, e.angle);
    }
    const int arrival = e.patternWork;
    if (e.age < arrival) {
        e.scale += slow ? 0.008 : 0.016;
        if (e.scale > 0.7) e.brightness += 10;
        e.ShowAura(e.scale);
    } else if (e.age == arrival) {
        e.Stop();
        e.scale = 1;
        e.brightness = 255;
        e.ShowAura(1.0);
        e.intangible = false;
    }
    if (difficulty == 0 && Every(e.age, 90, arrival, e.graceFrames))
        SpawnBulletFanAligning(e.x, e.y, 3, e.angle + 180, 15, 3, e.baseColor);
    else if (difficulty == 1 && Every(e.age, 90, arrival, e.graceFrames))
        SpawnBulletFanAligning(e.x, e.y, 5, e.angle + 180, 9, 3, e.baseColor);
    else if (difficulty == 2 && Every(e.age, 60, arrival, e.graceFrames))
        SpawnBulletFanAligning(e.x, e.y, 8, Aim(e), 9, 3, e.baseColor);
    if (Every(e.age, 60, e.graceFrames)) SetVelocity(e, 1, e.angle);
}

void CentreDiver(C_ZakoObj& e) {
    const double a = e.angle * kDegToRad;
    if (e.age == 0) {
        e.intangible = false;
        e.x = 400 + 400 * std::cos(a);
        e.y = 300 + 400 * std::sin(a);
        e.MoveTo(30, 400 + 200 * std::cos(a), 300 + 200 * std::sin(a));
    }
    if (e.age == 30) e.Stop();
    if (e.age == e.graceFrames) e.MoveTo(45, 400, 300);
    if (difficulty == 2 && e.age == e.graceFrames + 45) Fan(e, 4, 1, Aim(e), 0, 1);
}

// Turns round its spawn point (aux1, aux2) at a radius (`speed`) growing
// by patternParam and an angle turning by patternReal per frame.
void SpiralArm(C_ZakoObj& e) {
    if (e.age == 0) {
        e.scale = 0;
        e.aux1 = e.x;
        e.aux2 = e.y;
    }
    if (e.scale < 1) {
        e.scale += 0.02;
        if (e.scale >= 1) e.intangible = false;
    }
    e.speed += e.patternParam;
    e.angle += e.patternReal;
    e.x = e.aux1 + e.speed * std::cos(e.angle * kDegToRad);
    e.y = e.aux2 + e.speed * std::sin(e.angle * kDegToRad);
}

// Thrown up by the boss, seen only through its sparks; it stops at the
// field's edge and bursts into a ring at its firing age F (patternWork) + 30.
struct Burster {
    int firstFire, fireSpread;  // F = random(fireSpread) + firstFire
    bool gravity;
    int ringBullets;
    double ringSpeed;
    int sparkColour, sparkBlend;
};

void Burst(C_ZakoObj& e, const Burster& kind) {
    if (e.age == 0) {
        e.patternWork = plat::Random(kind.fireSpread) + kind.firstFire;
        e.blendParam = 0;
        e.intangible = true;
    }
    const int fire = e.patternWork;
    if (!e.patternFlag && (e.x < 200 || e.x > 600 || e.y < 30 || e.y > 570)) {
        e.age = fire + 30;  // it fires in this very frame
        e.Stop();
        e.patternFlag = true;
    }
    if (e.age <= fire + 15) SpawnSpark(15, e.x, e.y, RandomAngle(), 5, 2, kind.sparkBlend, 17, kind.sparkColour);
    if (e.age == fire) SpawnConvergingRipple(30, &e.x, 3, &e.y);
    if (e.age == fire + 30) {
        SpawnBulletRing(5, e.x, e.y, kind.ringBullets, 0, kind.ringSpeed, e.baseColor);
        PlayEffect(e.x, 7);
        e.alive = false;
    }
    if (kind.gravity) e.vy += 0.1;
    if (BossSlot0Down()) e.alive = false;
}

// patternParam: ring bullets; patternReal: ring speed.
void Familiar(C_ZakoObj& e) {
    const bool black = e.baseColor == 1;
    Burst(e, {60, 30, true, e.patternParam, e.patternReal, black ? 2 : 0, black ? 3 : 2});
}

void DelayedBurster(C_ZakoObj& e) {
    Burst(e, {30, 60, false, PickByDifficulty(6, 12, 24), 3, e.baseColor, 2});
}

// The boss's last cards' enemies; until they are built they do nothing.
void BossFightNotBuilt(C_ZakoObj&) {}

}  // namespace

const PatternOp kPatterns10To19[10] = {
    nullptr,           ArrivingAligner,   CentreDiver, BossFightNotBuilt, nullptr,
    SpiralArm,         DelayedBurster,    Familiar,    BossFightNotBuilt, nullptr,
};
