// Patterns 50 to 59: the meteor and the nest with its two children.
// 53 is a mid-boss and comes with the other mid-boss; 52 and 54 to 59 are empty.
#include "app/sound.h"
#include "bosses/boss.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"

namespace {

using namespace patterns;

// Also the divisor of the glide's progress, so it must not be 0.
constexpr int kMeteorGlide = 60;

// aux1, aux2: where its glide started.
void Meteor(C_ZakoObj& e) {
    const int grace = e.graceFrames;
    if (e.age == 0) {
        e.intangible = false;
        e.layer = 7;
        e.ShowAura(0.4);
        e.life *= 2;
        e.vx = 0;
        e.vy = 10;
    }
    if (e.age == grace) {
        e.layer = kEnemyLayer;
        e.Stop();
        e.aux1 = e.x;
        e.aux2 = e.y;
    } else if (e.age > grace && e.age <= grace + kMeteorGlide) {
        const double t = static_cast<double>(e.age - grace) / kMeteorGlide;
        // Fast at first, then slowing: halfway through the time, t = 0.5 gives 0.875 of the
        // distance. At t = 1 it is exactly 1, so the glide ends on its target.
        const double eased = 1 - (1 - t) * (1 - t) * (1 - t);
        // Odd patternParam values stop in the lower row, even ones in the upper; patternReal is
        // the target x.
        const double targetY = e.patternParam % 2 != 0 ? 150 : 50;
        e.x = e.aux1 + (e.patternReal - e.aux1) * eased;
        e.y = e.aux2 + (targetY - e.aux2) * eased;
        if (e.age == grace + kMeteorGlide) e.Stop();
    } else if (e.age > grace + kMeteorGlide) {
        e.vy += 0.1;
    }
    // Fires straight down through both the glide and the fall, whatever the difficulty.
    if (Every(e.age, 5, grace + 3)) Shot(e, 7, 90, 10);
}

void Nest(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = false;
        PlayEffect(e.x, 17);
        e.ShowAura(1.0);
        e.life *= 3;
        e.angle = RandomAngle();
        SparkBurst(e, 30, 500, 200, 2);
        e.Stop();
        EnemyParams p;
        p.group = e.group;
        p.pattern = 51;
        p.kind = 0;
        p.colour = 1 - e.baseColor;
        p.grace = e.graceFrames;
        // Must not be 0, since pattern 51 with 0 is the nest itself and would spawn nests without
        // end. A nest of colour 1 gets children that fire aimed shots, the other colour laser
        // bullets.
        p.patternParam = e.baseColor == 1 ? 1 : 2;
        p.x = e.x;
        p.y = e.y;
        p.speed = 3;
        for (double a : {30.0, 150.0}) {
            p.angle = a;
            SpawnFollower(p, e);
        }
    }
    // Three shots on each frame with no end age, so it also fires while leaving.
    if (e.age >= 60)
        for (int i = 0; i < 3; ++i) {
            const double speed = RandomRange(4, 6);
            Shot(e, 4, RandomAngle(), speed);
        }
    if (e.age == e.graceFrames) SetVelocity(e, 3, -90);
}

void NestChild(C_ZakoObj& e) {
    if (e.age == 0) {
        e.itemCount = 15;
        e.killBonus = 300;
        e.ShowAura(0.5);
        e.intangible = false;
    }
    if (e.age == 60) e.Stop();
    if (e.age == e.graceFrames) SetVelocity(e, 3, -90);
    const int d = difficulty;
    if (e.patternParam == 1 && e.age >= 50) {
        const int phase = (e.age - 50) % 60;
        // In each 60-frame cycle difficulty 0 fires once, 1 fires five times (phases 0 to 24) and
        // 2 fires eight times (0 to 35).
        const bool fires = (d == 0 && phase == 0) || (d == 1 && phase % 6 == 0 && phase < 30) ||
                           (d == 2 && phase % 5 == 0 && phase < 40);
        if (fires) Shot(e, 7, Aim(e), 5);
    }
    if (e.patternParam == 2 && d >= 0 && d <= 2 && Every(e.age, 60, 50)) {
        static constexpr int kHoming[3] = {0, 60, 60};
        static constexpr double kSpeed[3] = {5, 6, 7};
        LaserBullet(e, Aim(e), kSpeed[d], kHoming[d]);
    }
    e.FollowParentDeath();
}

// patternParam 0 is the nest; its children carry 1 or 2.
void NestWithChildren(C_ZakoObj& e) {
    if (e.patternParam == 0)
        Nest(e);
    else
        NestChild(e);
}

}  // namespace

// The index is the pattern number minus 50.
const PatternOp kPatterns50To59[10] = {
    Meteor,  NestWithChildren, nullptr, nullptr, nullptr,
    nullptr, nullptr,          nullptr, nullptr, nullptr,
};
