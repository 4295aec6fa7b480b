// Patterns 80 to 89: debris and the wheels, whose children orbit them and
// fly apart as debris once the wheel is gone. 88 and 89 are empty.
#include "app/platform/game_math.h"
#include "app/sound.h"
#include "bosses/boss.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"

namespace {

using namespace patterns;

void Debris(C_ZakoObj& e) {
    if (e.age != 0) return;
    e.intangible = false;
    e.spriteSpin = (plat::Random(1000) - 500) / 100.0;
    ScaleWithHitSize(e, (plat::Random(20) + 30) / 100.0);
}

// `count` children of `pattern` evenly round the wheel, linked to it.
void SpawnWheelChildren(C_ZakoObj& wheel, int count, int pattern, int grace, double patternReal) {
    EnemyParams p;
    p.group = 0;
    p.pattern = pattern;
    p.kind = 13;
    p.colour = wheel.baseColor;
    p.grace = grace;
    p.x = wheel.x;
    p.y = wheel.y;
    p.patternReal = patternReal;
    for (int i = 0; i < count; ++i) {
        p.angle = 360.0 / count * i;
        SpawnFollower(p, wheel);
    }
}

// Whether the wheel still holds the child.
bool HeldByWheel(const C_ZakoObj& e) { return HasLeader(e) && e.linkedParent->alive; }

// Once its wheel is gone the child unlinks and is flung upward, spinning;
// spin, direction and speed are drawn in that order. patternWork: the age it was flung.
void Fling(C_ZakoObj& e, int spinSpread, int speedSpread, int slowest) {
    if (!e.patternFlag) {
        e.patternFlag = true;
        e.patternWork = e.age;
        e.linkedParent = &e;
        e.spriteSpin = (plat::Random(spinSpread * 2) - spinSpread) / 100.0;
        const double direction = (plat::Random(9000) - 13500) / 100.0;
        const double speed = (plat::Random(speedSpread) + slowest) / 100.0;
        SetVelocity(e, speed, direction);
    }
    e.vy += 0.1;
}

// On a circle of `radius` round the wheel, the sprite turned with `angle`.
void Orbit(C_ZakoObj& e, double radius, double turn) {
    const C_ZakoObj& wheel = *e.linkedParent;
    const gm::SineCosine u = SinCosDegrees(e.angle);
    e.x = wheel.x + radius * u.cos;
    e.y = wheel.y + radius * u.sin;
    e.angle += turn;
    e.spriteAngle = e.angle;
}

// A wheel's radius grows at ages 41 to 50.
void GrowSpokes(C_ZakoObj& e, int step) {
    if (e.age >= 41 && e.age <= 50) e.patternParam += step;
}

// patternParam: the children's radius; patternReal: its turn rate in flight.
void Wheel(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = false;
        e.patternParam = 50;
        SpawnWheelChildren(e, 5, 82, 120, 0);
    }
    if (e.age == 30) e.aimAngle = Aim(e);
    if (Every(e.age, 10, 30, 90)) Shot(e, 7, e.aimAngle, 8);
    if (e.patternReal != 0) {
        e.angle += e.patternReal;
        SetVelocity(e, e.speed, e.angle);
    }
}

void WheelChild(C_ZakoObj& e) {
    if (e.age == 0) ScaleWithHitSize(e, 0.75);
    if (!e.patternFlag && HeldByWheel(e)) {
        Orbit(e, e.linkedParent->patternParam, 1);
        return;
    }
    Fling(e, 100, 200, 400);
    if (e.age == e.patternWork + 15) e.intangible = false;
}

constexpr int kScatter = 83;

void DroppingWheel(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = false;
        e.itemCount = 45;
        e.life = 60;
        e.MoveEased(e.x, plat::Random(150) + 50, 30);
    }
    if (e.age == 40) {
        SpawnWheelChildren(e, 6, 82, 180, 0);
        PlayEffect(e.x, 15);
    }
    GrowSpokes(e, 5);
    if (e.age == 60) SetVelocity(e, 6, Aim(e));
    if (!Every(e.age, 3, 50, 999)) return;
    // Each ball gets a direction of its own: the list is drawn anew for it.
    BeginCommandList(kScatter);
    AddListSpeedCommand(kScatter, 0, 0);
    AddListSpeedCommand(kScatter, 90, 3);
    AddListAngleCommand(kScatter, 90, RandomAngle());
    AttachCommandList(SpawnBullet(4, kVolleyGrace, kVolleyAppear, e.x, e.y, e.angle, 8, e.baseColor), kScatter);
}

// patternReal: its radius round the field's centre.
void SpiralWheel(C_ZakoObj& e) {
    double& r = e.patternReal;
    if (e.age == 0) {
        e.Stop();  // its spawn speed is the turn rate
        e.life = 30;
        e.scale = e.brightness = 0;
        e.patternWork = kNoEnd;
        r = 30;
    }
    if (e.scale < 1) {
        e.brightness += 5;
        e.scale += 0.02;
        r += 2.55;
        if (e.scale >= 1) {
            e.intangible = false;
            SpawnWheelChildren(e, 6, 85, 60, 1);
            PlayEffect(e.x, 15);
            e.patternWork = e.age;
        }
    } else if (e.age > e.patternWork && e.age <= e.patternWork + 10) {
        e.patternParam += 5;
    }
    if (e.age >= 180) r += 1.5;
    PlaceAroundCentre(e, r, 1.2, e.angle);
    e.angle += e.speed;
    e.aimAngle = Aim(e);
}

void SpiralWheelChild(C_ZakoObj& e) {
    if (e.age == 0) e.scale = 0.75;
    if (!e.patternFlag && HeldByWheel(e)) {
        const C_ZakoObj& wheel = *e.linkedParent;
        Orbit(e, wheel.patternParam * e.patternReal, 1);
        if (e.age == 60 || e.age == 120 || e.age == 180) Shot(e, 5, wheel.aimAngle, 7);
        return;
    }
    e.intangible = false;
    Fling(e, 300, 100, 100);
}

void BigWheel(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = false;
        e.Stop();
        e.MoveEased(e.x, 200, 30);
    }
    if (e.age == 40) {
        SpawnWheelChildren(e, 12, 87, 300, e.patternReal);
        PlayEffect(e.x, 15);
    }
    GrowSpokes(e, 8);
    if (e.age == 90) SetVelocity(e, 1, -90);
    e.aimAngle = Aim(e);
}

void BigWheelChild(C_ZakoObj& e) {
    if (e.age == 0) e.scale = 0.75;
    if (!e.patternFlag && HeldByWheel(e)) {
        const C_ZakoObj& wheel = *e.linkedParent;
        Orbit(e, wheel.patternParam, e.patternReal);
        if (Every(e.age, 3, 30)) Shot(e, 7, wheel.aimAngle + RandomRange(-30, 30), 7);
        return;
    }
    e.intangible = false;
    Fling(e, 300, 100, 100);
}

}  // namespace

const PatternOp kPatterns80To89[10] = {
    Debris,      Wheel,            WheelChild, DroppingWheel, SpiralWheel,
    SpiralWheelChild, BigWheel, BigWheelChild, nullptr,     nullptr,
};
