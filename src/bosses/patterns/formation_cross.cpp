// Patterns 31 and 32: the laser cross. A core settles, raises four shields
// circling it and turns a cross of four standing beams until it fades out.
#include "bosses/boss.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"

namespace {

using namespace patterns;

constexpr int kCrossAchievement = 4;
constexpr int kFadeOutDelay = 105;  // after grace
constexpr double kShieldTurn = 0.3;
constexpr double kShieldRadius = 100;

// Runs on the frame the core reaches full size. The shields start 90 degrees apart, and the link
// made by SpawnFollower is what lets a shield find the core through Leader.
void RaiseShieldsAndBeams(C_ZakoObj& core) {
    for (int k = 0; k < 4; ++k) {
        EnemyParams p;
        p.group = core.group;
        p.pattern = 32;
        p.kind = 0;
        p.colour = core.baseColor;
        p.grace = core.graceFrames;
        p.x = core.x;
        p.y = core.y;
        p.speed = kShieldTurn;
        p.angle = 90 * k;
        SpawnFollower(p, core);
    }
    Beam beam;
    beam.scale = 1.0;
    beam.lifetime = core.graceFrames;
    beam.warning = 90;
    const double turn = difficulty == 2 ? -1.5 : -0.5;
    for (int k = 0; k < 4; ++k) {
        beam.angle = 90 * k;
        AddLaserTurnCommand(AnchoredLaser(core, beam), 0, turn);
    }
}

}  // namespace

void LaserCrossCore(C_ZakoObj& e) {
    if (e.age == 0) {
        e.brightness = 0;
        e.scale = 3;
        e.life = 600;
        e.itemCount = 100;
    }
    // The fade has to be tested before the arrival step and return early: it pushes scale above 1
    // again, which would otherwise set off the arrival a second time. From brightness 255 at 5 a
    // frame it lasts 51 frames.
    if (e.age >= e.graceFrames + kFadeOutDelay) {
        e.brightness -= 5;
        e.intangible = true;
        e.scale += 0.04;
        e.ShowAura(e.scale);
        if (e.brightness <= 0) e.alive = false;
        return;
    }
    // Arrival takes about 50 frames, scale going from 3 to 1 by 0.04. Brightness has gained some
    // 250 by then, so both are set to exact end values.
    if (e.scale > 1) {
        e.brightness += 5;
        e.scale -= 0.04;
        e.ShowAura(e.scale);
        if (e.scale <= 1) {
            e.scale = 1;
            e.brightness = 255;
            e.Stop();
            e.intangible = false;
            RaiseShieldsAndBeams(e);
        }
    }
    if (e.life <= 0) AwardAchievement(kCrossAchievement);
}

// patternReal: the orbit radius; speed: degrees turned per frame.
void LaserCrossShield(C_ZakoObj& e) {
    const C_ZakoObj& core = Leader(e);
    double& r = e.patternReal;
    if (e.age == 0) {
        e.Stop();  // its spawn speed is the turn rate
        e.notTarget = true;
        e.intangible = false;
        e.eatsBullets = true;
        e.itemCount = 10;
        e.graceFrames = core.graceFrames;
        e.ShowAura(0.3);
    }
    OrbitLastSeen(e, core.alive, core.x, core.y, r, e.angle);
    e.angle += e.speed;
    if (e.age < e.graceFrames) {
        // The orbit opens by 2 a frame up to 100 and closes at the same rate after grace, so a
        // shield at 100 is gone 50 frames later, still turning.
        if (r < kShieldRadius) r += 2;
    } else {
        if (r > 0) r -= 2;
        if (r <= 0) e.alive = false;
    }
    e.FollowParentDeath();
}
