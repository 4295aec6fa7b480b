// Patterns 70 to 79: swelling bodies, bouncing-rice throwers, dashers that
// glide in, mine layers, column shooters, accelerating ovals, the big orbiter
// and the rotor core. 79 is empty.
#include "bosses/boss.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"

namespace {

using namespace patterns;

// StepGlide's arrival test and the eased move share this length. The brightening from age 40
// depends on it too: 50 steps of 3 take the brightness from 105 to 255, and 50 of 0.01 take the
// scale from 0.5 to 1.
constexpr int kGlideFrames = 90;

// Faint and half-sized, untouchable while it glides to (x, y).
void StartGlide(C_ZakoObj& e, double x, double y) {
    e.scale = 0.5;
    e.notTarget = true;
    e.intangible = true;
    e.brightness = 105;
    e.MoveEased(x, y, kGlideFrames);
}

// Brightens over its last 50 frames; true on the frame it arrives and can be hit.
bool StepGlide(C_ZakoObj& e) {
    if (e.age >= 40 && e.age < kGlideFrames) {
        e.brightness += 3;
        e.scale += 0.01;
    }
    if (e.age != kGlideFrames) return false;
    e.notTarget = false;
    e.intangible = false;
    return true;
}

// To a random point of the upper field, the y drawn first.
void StartRandomGlide(C_ZakoObj& e) {
    const int y = plat::Random(270) + 30;
    const int x = plat::Random(400) + 200;
    StartGlide(e, x, y);
}

// patternFlag: the leader called it back.
void SwellingBody(C_ZakoObj& e) {
    const C_ZakoObj& leader = Leader(e);
    if (e.age == 0) {
        e.intangible = false;
        e.life = 60;
        e.itemCount = 30;
    }
    if (e.hitFlag != 0) {
        // A hit of its own colour adds 0.1 and any other takes 0.02, so five of the second undo
        // one of the first.
        if (e.lastHitColor == e.baseColor)
            ScaleWithHitSize(e, e.scale + 0.1);
        else if (e.scale > 0.1)
            ScaleWithHitSize(e, e.scale - 0.02);
    }
    if (LeaderDown(e, 0)) {
        ExplodeAway(e);
        return;
    }
    // The flag lets this run once; given anew each frame, the 30-frame move would keep starting
    // over.
    if (leader.patternReal != 0 && !e.patternFlag) {
        e.patternFlag = true;
        e.Stop();
        e.intangible = true;
        e.MoveEased(leader.x, leader.y, 30);
    }
    if (!e.patternFlag) return;
    e.blendParam -= 5;
    if (e.blendParam <= 0) e.alive = false;
}

// Lists of all patterns share one registry, so the pattern's own number serves as the id to keep
// them apart.
constexpr int kBouncingRice = 71;

void BouncingRiceThrower(C_ZakoObj& e) {
    if (e.age == 0) {
        e.notTarget = true;
        e.intangible = true;
        e.ShowAura(0.75);
        BeginCommandList(kBouncingRice);
        AddListBounceCommand(kBouncingRice, 2);
    }
    if (Every(e.age, 60, 60)) {
        const double b = RandomAngle();
        // Each ring starts one degree after the last, at b, b + 1, b + 2 and so on, so that they
        // do not lie on top of each other.
        for (int i = 0; i < PickByDifficulty(3, 5, 8); ++i)
            SpawnBulletRingWithList(kBouncingRice, 8, e.baseColor, kVolleyGrace, e.x, e.y, 5, b + i, 2);
    }
    if (LeaderLeftPattern(e, 1)) e.life = 0;
}

void Dasher(C_ZakoObj& e) {
    if (e.age == 0) StartRandomGlide(e);
    // Passes only on the arrival frame, so the aim is taken once and the dash does not follow the
    // player afterwards.
    if (!StepGlide(e)) return;
    e.aimAngle = Aim(e);
    SetVelocity(e, 5, e.aimAngle);
}

constexpr int kMines = 73;

void MineLayerWithFans(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = false;
        static constexpr int kCount[3] = {1, 3, 5};
        const int count = difficulty >= 0 && difficulty <= 2 ? kCount[difficulty] : 0;
        BeginCommandList(kMines);
        AddListSpawnCommand(kMines, 60, count, 9, e.baseColor, true, AIM_AT_PLAYER, 5, 30);
    }
    if (Every(e.age, 5, 0)) AttachCommandList(SpawnBullet(5, kVolleyGrace, kVolleyAppear, e.x, e.y, 0, 0, e.baseColor), kMines);
}

void ColumnShooter(C_ZakoObj& e) {
    if (e.age == 0) StartRandomGlide(e);
    if (!StepGlide(e)) return;
    SetVelocity(e, 5, -90);
    SpawnBulletFanRows(7, e.baseColor, e.x, e.y, 1, 5, 90, 0, 3, 1);
}

constexpr int kAcceleratingOvals = 75;

// Whoever fires these ovals calls this at age 0. The list is emptied first, so it holds one
// command however many enemies register it.
void RegisterAcceleratingOvals() {
    BeginCommandList(kAcceleratingOvals);
    AddListAccelCommand(kAcceleratingOvals, 0, 0.1);
}

void AcceleratingOvalSniper(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = false;
        RegisterAcceleratingOvals();
        if (e.angle == 999) SetVelocity(e, e.speed, Aim(e));
    }
    static constexpr int kCount[3] = {1, 3, 5};
    // The range test comes before kCount is indexed; a difficulty outside 0 to 2 fires nothing.
    if (difficulty >= 0 && difficulty <= 2 && Every(e.age, 3, 0))
        SpawnBulletFanWithList(kAcceleratingOvals, 7, e.baseColor, e.x, e.y, kCount[difficulty], Aim(e), 60, 0);
}

constexpr int kStopAndGo = 76;

void TwoRingStopper(C_ZakoObj& e) {
    if (e.age == 0) {
        // The spawn speed and angle carry the target x and y here, and must be read before
        // SetVelocity is called below.
        StartGlide(e, e.speed, e.angle);
        BeginCommandList(kStopAndGo);
        AddListSpeedCommand(kStopAndGo, 15, 0);
        AddListAccelCommand(kStopAndGo, 600, 0.1);
    }
    if (!StepGlide(e)) return;
    SetVelocity(e, 3, Aim(e) + 180);
    // When the list stops them at age 15 the rings have flown about 2.5 * 15 = 37.5 and 5 * 15 =
    // 75. Twice the bullets at twice the radius leaves the same gap between neighbours.
    SpawnBulletRingWithList(kStopAndGo, 4, e.baseColor, kVolleyGrace, e.x, e.y, 18, 0, 2.5);
    SpawnBulletRingWithList(kStopAndGo, 4, e.baseColor, kVolleyGrace, e.x, e.y, 36, 0, 5);
}

// patternReal: the orbit radius round the field's centre.
void BigOrbiter(C_ZakoObj& e) {
    double& r = e.patternReal;
    const int age = e.age;
    if (age == 0) {
        e.intangible = e.notTarget = false;
        e.life = 360;
        e.invulnerableTimer = 0;
        e.killBonus = 10000;
        e.itemCount = 100;
        RegisterAcceleratingOvals();
        r = 250;
    }
    auto in = [age](int from, int to) { return age >= from && age <= to; };
    // Grace aside, the radius goes from 250 to 200 by age 99, then out to 300 and back to 200
    // twice, ending at age 939.
    if (in(0, 99)) r -= 0.5;
    if (in(300, 399) || in(720, 819)) r += 1;
    if (in(420, 519) || in(840, 939)) r -= 1;
    if (age >= e.graceFrames && age < e.graceFrames + 999) r += 0.5;
    e.angle += age < 420 || age >= 840 ? -3 : 3;
    PlaceAroundCentre(e, r, 1.3, e.angle);
    // Quiet on the wide part of the orbit: the first approach passes below 240 at age 20.
    if (r < 240 && Every(age, 3, 0))
        SpawnBulletFanWithList(kAcceleratingOvals, 7, e.baseColor, e.x, e.y, 3, e.angle + 180, 90, 0);
}

void RotorCore(C_ZakoObj& e) {
    if (e.age == 0) {
        e.notTarget = true;
        e.intangible = false;
        e.ShowAura(0.5);
    }
    const double heading = e.angle + 90;
    if ((e.patternParam == 0 || e.patternParam == 1) && Every(e.age, 3, 0)) {
        SpawnBullet(8, kVolleyGrace, kVolleyAppear, e.x - 15, e.y, heading, 10, e.baseColor);
        SpawnBullet(8, kVolleyGrace, kVolleyAppear, e.x + 15, e.y, heading, 10, e.baseColor);
    }
    if (e.patternParam == 2 && Every(e.age, 60, 0)) LaserBullet(e, heading, 2, 90);
    // Turns aimAngle, not the angle that the heading above is taken from, so its own shots keep
    // their direction.
    if (e.age >= 120) e.aimAngle += e.baseColor == 1 ? -0.25 : 0.25;
}

}  // namespace

// Entry i is pattern 70 + i, so the order here is the numbering.
const PatternOp kPatterns70To79[10] = {
    SwellingBody,  BouncingRiceThrower, Dasher,     MineLayerWithFans, ColumnShooter,
    AcceleratingOvalSniper, TwoRingStopper, BigOrbiter, RotorCore,   nullptr,
};
