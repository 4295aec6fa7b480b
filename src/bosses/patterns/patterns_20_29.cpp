// Patterns 20 to 29: snipers, laser circles, turrets and the bullet eater.
#include "app/platform/random.h"
#include "app/sound.h"
#include "enemies/bullets/lasers.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"
#include "world/effects.h"

namespace {

using namespace patterns;

// Difficulty 0 never fires, 1 fires once at age 60, and 2 repeats on a 60-frame period from age
// 30.
void SlowSniper(C_ZakoObj& e) {
    e.intangible = false;
    if ((difficulty == 1 && e.age == 60) || (difficulty == 2 && Every(e.age, 60, 30)))
        Fan(e, 4, 1, Aim(e), 30, 1.5);
}

// patternReal: the radius, closing in by `speed` for a second and widening after grace.
void LaserBulletCircle(C_ZakoObj& e) {
    // A reference, so the steps below change the enemy's own field and the radius carries over to
    // the next frame.
    double& r = e.patternReal;
    if (e.age == 0) {
        plat::Random(30);  // drawn and never used; later draws depend on it
        r = 500;
        e.Stop();
        e.intangible = false;
        e.ShowAura(0.75);
        e.life = 60;
        e.itemCount = 30;
    }
    // Ages 0 to 60 make 61 steps: a speed of 5 takes the radius from 500 to 195.
    if (e.age <= 60) r -= e.speed;
    if (e.age >= e.graceFrames) r += e.speed;
    PlaceAroundCentre(e, r, 1.3, e.angle);
    static constexpr int kPeriod[3] = {120, 60, 60};
    static constexpr int kHoming[3] = {0, 10, 30};
    // The tables have three entries, so any other difficulty must leave before the lookups; the
    // circling above is already done by then.
    if (difficulty < 0 || difficulty > 2) return;
    if (Every(e.age, kPeriod[difficulty], 60, e.graceFrames))
        SpawnCurvyLaser(e.baseColor, kHoming[difficulty], true, e.x, e.y, Aim(e), 4);
}

// patternWork: the age F of its one shot.
void RisingDrifter(C_ZakoObj& e) {
    if (e.age == 0) {
        // Drawn on every difficulty although only 2 uses it, so the draw at spawn does not vary
        // with difficulty.
        e.patternWork = plat::Random(300);
        e.intangible = false;
    }
    if (e.age >= 60 && e.age <= 90) {
        // Pushes away from the middle line x = 400, with exactly 400 going left. The 31 frames add
        // 3.1 to the sideways speed and 3.1 upwards.
        e.vx += e.x > 400 ? 0.1 : -0.1;
        e.vy -= 0.1;
    }
    if (difficulty == 2 && e.age == e.patternWork) Fan(e, 4, 1, 90, 0, RandomRange(1, 3));
}

void LaserFanTurret(C_ZakoObj& e) {
    if (e.age == 0) {
        e.ShowAura(1.0);
        e.life = 180;
        e.itemCount = 100;
        e.intangible = false;
    }
    // Swirl and salvo share a period of 90 but start at 60 and 120, so each salvo follows a swirl
    // by 60 frames.
    if (Every(e.age, 90, 60, e.graceFrames)) {
        e.Stop();
        SpawnSwirl(e.baseColor, 60, &e.x, &e.y, 3, true);
    }
    if (Every(e.age, 90, 120, e.graceFrames)) {
        PlayEffect(e.x, 5);
        static constexpr double kAngles[8] = {-30, -15, 0, 15, -150, -165, -180, -195};
        // The last four angles mirror the first four, and i % 4 restarts with them, so mirrored
        // lasers match: -30 and -150 both get 10, 15 and -195 both get 7.
        for (int i = 0; i < 8; ++i) SpawnCurvyLaser(e.baseColor, 30, true, e.x, e.y, kAngles[i], 10 - i % 4);
        if (difficulty == 1)
            Ring(e, 9, 18, 0, 4);
        else if (difficulty == 2)
            Ring(e, 9, 36, 0, 4);
    }
    if (e.age == e.graceFrames) {
        e.vx = 0;
        e.vy = -e.speed;
    }
}

void BulletEater(C_ZakoObj& e) {
    if (e.age != 0) return;
    e.notTarget = true;
    e.intangible = false;
    e.eatsBullets = true;
    e.layer = 7;
}

// patternWork: the first firing age F.
void CrossShooter(C_ZakoObj& e) {
    if (e.age == 0) {
        e.patternWork = plat::Random(90) + 30;
        e.intangible = false;
    }
    // Two shots 180 degrees apart form an opposite pair, four at 90 degrees a cross; difficulty 0
    // holds its fire.
    if (difficulty == 1 && Every(e.age, 60, e.patternWork))
        Fan(e, 8, 2, 90, 180, 2);
    else if (difficulty == 2 && Every(e.age, 90, e.patternWork))
        Fan(e, 8, 4, 45, 90, 2);
}

struct Sniping {
    int period;
    double speed;
};

void DepartingSniper(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = false;
        e.ShowAura(0.5);
    }
    // patternReal is the heading it leaves on. Firing also starts from age 60, so it shoots while
    // departing and not before.
    if (e.age == 60) {
        e.Stop();
        SetVelocity(e, 2, e.patternReal);
    }
    static constexpr Sniping kByDifficulty[3] = {{90, 3}, {60, 4}, {30, 5}};
    if (difficulty < 0 || difficulty > 2) return;
    const Sniping& s = kByDifficulty[difficulty];
    if (Every(e.age, s.period, 60)) Fan(e, 7, 1, Aim(e), 0, s.speed);
}

void FixedSniper(C_ZakoObj& e) {
    if (e.age == 0) {
        e.Stop();
        e.intangible = false;
        e.ShowAura(0.5);
    }
    static constexpr Sniping kByDifficulty[3] = {{60, 3}, {30, 4}, {15, 5}};
    if (difficulty < 0 || difficulty > 2) return;
    const Sniping& s = kByDifficulty[difficulty];
    if (Every(e.age, s.period, 60)) Shot(e, 7, Aim(e), s.speed);
}

void FixedStraightShooter(C_ZakoObj& e) {
    if (e.age == 0) {
        e.Stop();
        e.intangible = false;
        e.ShowAura(0.5);
        e.life = 60;
    }
    if (Every(e.age, 30, 60)) Fan(e, 7, 1, e.angle, 0, 2);
}

// patternWork: the first firing age F.
void RiceSniper(C_ZakoObj& e) {
    if (e.age == 0) {
        e.patternWork = plat::Random(90) + 30;
        e.intangible = false;
    }
    static constexpr int kPeriod[3] = {90, 60, 30};
    if (difficulty < 0 || difficulty > 2) return;
    if (Every(e.age, kPeriod[difficulty], e.patternWork)) Fan(e, 8, 1, Aim(e), 0, 2);
}

}  // namespace

// The index is the pattern number minus 20, so the order is fixed: 24 is BulletEater at index 4.
const PatternOp kPatterns20To29[10] = {
    SlowSniper,   LaserBulletCircle, RisingDrifter, LaserFanTurret,       BulletEater,
    CrossShooter, DepartingSniper,   FixedSniper,   FixedStraightShooter, RiceSniper,
};
