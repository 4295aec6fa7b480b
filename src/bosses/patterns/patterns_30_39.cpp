// Patterns 30 to 39: shields, back shooters, lungers, spreaders, the
// commanded formation unit and the orbiters that read their leader's aim.
// 31 and 32 are the laser-cross family, built with the other formations; 37 is empty.
#include "app/platform/game_math.h"
#include "app/sound.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"
#include "world/effects.h"

namespace {

using namespace patterns;

// aux1, aux2: the leader's last known position.
void OrbitingShield(C_ZakoObj& e) {
    if (e.age == 0) {
        e.Stop();  // its spawn speed is the turn rate
        e.eatsBullets = true;
        e.notTarget = true;
        e.intangible = false;
        e.ShowAura(0.3);
    }
    const C_ZakoObj& leader = Leader(e);
    OrbitLastSeen(e, leader.alive, leader.x, leader.y, e.patternReal, e.angle);
    // Turned after the placement, so the first frame still uses the spawn angle.
    e.angle += e.speed;
}

// patternWork: the first firing age F.
void BackShooter(C_ZakoObj& e) {
    if (e.age == 0) {
        e.patternWork = plat::Random(90) + 30;
        e.intangible = false;
    }
    // True at ages 0, 10 and 20 of each 60-frame cycle, then a pause of 40 frames. It counts from
    // spawn, so patternWork delays only difficulty 1.
    const bool burst = e.age % 10 == 0 && e.age % 60 < 30;
    if ((difficulty == 1 && Every(e.age, 60, e.patternWork)) || (difficulty == 2 && burst))
        Fan(e, 8, 1, e.angle - 90, 0, 2);
}

void Lunger(C_ZakoObj& e) {
    if (e.age == 0) {
        e.life = 30;
        e.ShowAura(0.5);
        e.intangible = false;
    }
    static constexpr double kSpeed[3] = {2, 3.5, 5};
    if (difficulty < 0 || difficulty > 2) return;
    // Re-aims and lunges at ages 0, 60, 120 and 180, with stops at 30, 90 and 150. The fourth
    // lunge has no stop, so it runs on along its last aim.
    if (e.age <= 180 && e.age % 60 == 0) SetVelocity(e, kSpeed[difficulty], Aim(e));
    if (e.age <= 150 && e.age % 60 == 30) e.Stop();
}

void FixedSpreader(C_ZakoObj& e) {
    if (e.age == 0) {
        e.Stop();
        e.intangible = false;
        e.life = 60;
        e.ShowAura(0.5);
    }
    if (!Every(e.age, 60, 0)) return;
    // Difficulty 0 has no branch and stays silent.
    if (difficulty == 1)
        Fan(e, 4, 3, e.angle, 15, 2);
    else if (difficulty == 2)
        SpawnCurvyLaserFree(e.x, e.y, e.angle, 5, e.baseColor, true);
}

// Bursts of medium balls at random speeds and angles, the speed drawn first.
void RandomBurst(const C_ZakoObj& e, int count, double centre, double spread, double slow, double fast) {
    for (int i = 0; i < count; ++i) {
        // A statement of its own fixes the order of the two draws; as arguments of one call they
        // could be evaluated either way round.
        const double speed = RandomRange(slow, fast);
        Shot(e, 5, centre + RandomRange(-spread, spread), speed);
    }
}

// The exits a commanded unit plays once its leader calls them; its age
// counts from the call. patternWork: its slot n in the line.
void CommandedUnitExit(C_ZakoObj& e, int exit) {
    const int d = difficulty;
    // Guards only the table lookups. On any other difficulty the unit still moves and explodes on
    // time, without the shots.
    const bool known = d >= 0 && d <= 2;
    if (exit == 1) {
        if (e.age >= 1 && e.age <= 15) {
            e.ShowAura(e.patternReal);
            e.patternReal -= 0.045;
        }
        // Exit 1 keeps its x, glides to a random height of at least 50 and bursts into a ring at
        // age 150.
        if (e.age == 15) {
            e.MoveEased(e.x, plat::Random(500) + 50, 60);
            e.ShowAura(0);
            e.intangible = true;
            PlayEffect(e.x, 16);
        }
        if (e.age == 90) SpawnSwirl(e.baseColor, 60, &e.x, &e.y, 1, true);
        if (e.age == 150) {
            static constexpr int kCount[3] = {12, 24, 36};
            static constexpr double kSpeed[3] = {1, 1.5, 3};
            if (known) Ring(e, 5, kCount[d], 0, kSpeed[d]);
            ExplodeAway(e);
        }
    } else if (exit == 2) {
        if (e.age == 15) {
            // Lines the units up on x = 400, 100 apart by slot: slot 0 goes to y 150, slot 3 to y
            // 450.
            e.MoveEased(400, 150 + 100 * e.patternWork, 60);
            e.ShowAura(0);
            e.intangible = true;
            e.graceFrames = 9999;
            PlayEffect(e.x, 16);
        }
        if (e.age == 60) SpawnSwirl(e.baseColor, 60, &e.x, &e.y, 1, true);
        if (e.age == 120) e.MoveEased(e.baseColor == 1 ? 240 : 530, e.y, 15);
        if (e.age == 125) {
            // Read five frames into the 15-frame sideways glide. A unit left of the middle fires
            // right, any other fires left, so both shoot back across x = 400.
            const double h = e.x < 400 ? 0 : 180;
            static constexpr int kCount[3] = {10, 20, 20};
            static constexpr double kSpread[3] = {10, 20, 30};
            static constexpr double kLaserScale[3] = {0, 2.0, 2.5};
            if (known) {
                RandomBurst(e, kCount[d], h, kSpread[d], 1, 3);
                // Difficulty 0 gets no laser, so the 0 in kLaserScale is never read.
                if (d > 0) SpawnLaserHead(true, e.x, e.y, h, kLaserScale[d], e.baseColor, 60);
            }
            ExplodeAway(e);
        }
    } else {
        if (e.age == 1) {
            SpawnSwirl(e.baseColor, 30, &e.x, &e.y, 1, true);
            e.ShowAura(0.5);
        }
        // Exit 3 splits by height. Units at y 300 or lower on the screen burst upwards and are
        // gone; the others fire a horizontal pair of lasers, sink to y 550 and explode at age 120.
        if (e.age == 30) {
            if (e.y >= 300) {
                static constexpr int kCount[3] = {10, 20, 20};
                static constexpr double kSlow[3] = {1, 1, 0.5}, kFast[3] = {2, 3, 3.5};
                if (known) RandomBurst(e, kCount[d], -90, 90, kSlow[d], kFast[d]);
                ExplodeAway(e);
                return;
            }
            for (double a : {0.0, 180.0}) AnchoredLaser(e, {.angle = a, .scale = 1.0, .lifetime = 120});
        }
        // Only a unit that was in the upper half is still here.
        if (e.age == 60) e.MoveTo(60, e.x, 550);
        if (e.age == 120) {
            e.Stop();
            if (d == 1) RandomBurst(e, 20, -90, 25, 1, 3);
            if (d == 2) RandomBurst(e, 20, -90, 45, 0.5, 3.5);
            ExplodeAway(e);
        }
    }
}

// patternParam: the mode (0 or 1), then the exit once patternFlag is set.
void CommandedUnit(C_ZakoObj& e) {
    const C_ZakoObj& leader = Leader(e);
    // Tested before the exits, so a unit already playing one also explodes when its leader is
    // down.
    if (LeaderDown(e, 1080)) {
        ExplodeAway(e);
        return;
    }
    // Has to come before the command test: the leader may hold its command for many frames, and
    // each one would set the age back to 0.
    if (e.patternFlag) {
        CommandedUnitExit(e, e.patternParam);
        return;
    }
    if (HasLeader(e) && leader.patternParam >= 1 && leader.patternParam <= 3) {
        e.patternFlag = true;
        e.patternParam = leader.patternParam;
        // The exit steps count from here. This call returns at once, and none of them tests for
        // age 0.
        e.age = 0;
        e.Stop();
        return;
    }
    if (e.age == 0) {
        e.notTarget = true;
        e.intangible = true;
        // The slot arrives in patternReal and must be copied out before that field is cleared and
        // reused as the aura size.
        e.patternWork = static_cast<int>(e.patternReal);
        e.patternReal = 0;
        // At spawn `speed` and `angle` carry the target x and y, not a motion.
        e.MoveEased(e.speed, e.angle, 30);
        e.invulnerableTimer = 9999;
    }
    const int d = difficulty;
    // Mode 1 fires one aimed laser and does nothing more. It returns before the code that clears
    // `intangible`, so it keeps the value set at age 0.
    if (e.patternParam == 1) {
        if (e.age == 30) {
            AnchoredLaser(e, {.angle = Aim(e), .scale = 1.0, .lifetime = e.graceFrames, .warning = 30});
            if (d == 2) Fan(e, 8, 36, Aim(e), 5, 3);
        }
        return;
    }
    if (e.age <= 29) {
        e.intangible = false;
        // Shown before the step is added: the aura runs from 0 at age 0 to 0.435 at age 29.
        e.ShowAura(e.patternReal);
        e.patternReal += 0.015;
    }
    if (e.age == 30)
        for (double a : {0.0, 180.0})
            AnchoredLaser(e, {.angle = a, .scale = 1.0, .lifetime = 120, .staticBeam = false});
    if (e.age == 60) e.MoveTo(60, e.x, 550);
    if (e.age == 120) e.Stop();
    if (d == 1 && (Every(e.age, 10, 30, 110) || Every(e.age, 60, 120))) Shot(e, 8, -90, 1.5);
    if (d == 2 && Every(e.age, 3, 30, 120)) {
        // The pair lies 30 degrees to either side of straight up. Difficulty 0 has only the two
        // lasers.
        Shot(e, 8, -120, 2.5);
        Shot(e, 8, -60, 2.5);
    }
    if (d == 2 && Every(e.age, 30, 120)) Shot(e, 8, -90, 3);
}

// patternReal: the radius; aimAngle turns the ellipse's phase.
void EllipticOrbiter(C_ZakoObj& e) {
    C_ZakoObj& leader = Leader(e);
    if (LeaderDown(e, 0)) {
        ExplodeAway(e);
        return;
    }
    double& r = e.patternReal;
    if (e.age == 0) {
        e.layer = 7;
        r = 0;
    }
    // Neighbouring patternParam values get opposite colours: with the flag clear, even gives 1 and
    // odd gives 0. Age 360 overwrites the colour, so each lap needs this again.
    if (e.age == 1) e.baseColor = e.patternParam % 2 == static_cast<int>(e.patternFlag) ? 1 : 0;
    // From 0 the radius climbs to 200, shrinks to 100, widens to 280 (60 steps of 3, short of the
    // 300 cap) and falls to 150.
    if (e.age <= 300 && r < 200) r = std::fmin(200, r + 1.5);
    if (e.age >= 360 && e.age < 480) r = std::fmax(100, r - 1);
    if (e.age >= 480 && e.age < 540) r = std::fmin(300, r + 3);
    if (e.age >= 540 && e.age <= 660) r = std::fmax(150, r - 4);
    const gm::SineCosine u = SinCosDegrees(e.angle);
    double px = r * u.cos, py = r / 4 * u.sin;
    // The offset is an ellipse four times as wide as high. With the leader aiming straight down
    // (90) the turn is 0 and the long axis lies level, across the aim.
    Turn(px, py, leader.aimAngle - 90);
    e.x = leader.x + px;
    e.y = leader.y + py;
    // The turn rate swings between -5 and 5 degrees a frame, so the orbit slows and reverses. At
    // 0.5 a frame the sine takes 720 frames, as long as the age lap below.
    e.angle += 5 * SinCosDegrees(e.aimAngle).sin;
    e.aimAngle += 0.5;
    const double along = leader.aimAngle;
    if (e.age >= 30 && e.age <= 300) {
        // All fire follows the leader's aim, not the player. Units of the leader's colour shoot
        // laser bullets on every difficulty; the others shoot fans that grow with it.
        if (e.baseColor == leader.baseColor) {
            if (Every(e.age, 10, 30)) LaserBullet(e, along, 8, 0);
        } else if (difficulty == 0 && Every(e.age, 60, 30)) {
            Fan(e, 9, 1, along, 0, 2.5);
        } else if (difficulty == 1 && Every(e.age, 30, 30)) {
            Fan(e, 9, 3, along, 3, 2.5);
        } else if (difficulty == 2 && Every(e.age, 30, 30)) {
            Fan(e, 9, 5, along, 3, 3);
        }
    }
    if (e.age == 360) {
        e.baseColor = leader.baseColor;
        AnchoredLaser(e, {.angle = along, .lifetime = 300, .warning = 60, .angleSource = &leader.aimAngle});
    }
    if (e.age == 720) e.age = 0;
}

// Modes by patternParam; aimAngle holds the orbit radius r.
void MultiModeOrbiter(C_ZakoObj& e) {
    C_ZakoObj& leader = Leader(e);
    if (LeaderDown(e, 0)) {
        ExplodeAway(e);
        return;
    }
    const int mode = e.patternParam;
    const int d = difficulty;
    const bool known = d >= 0 && d <= 2;
    if (e.age == 0) {
        e.layer = 7;
        e.notTarget = true;
        // The beam takes the orbit angle as its source, which points from the leader out through
        // this unit.
        if (mode == 2) AnchoredLaser(e, {.angle = e.angle, .scale = 1.0, .lifetime = 9999, .warning = 90,
                                         .angleSource = &e.angle});
        static constexpr int kWarning[3] = {120, 90, 60};
        if (mode == 4 && known) {
            AnchoredLaser(e, {.angle = 90, .scale = 1.0, .lifetime = 9999, .warning = kWarning[d]});
            AnchoredLaser(e, {.angle = -90, .scale = 1.0, .lifetime = 9999, .warning = kWarning[d],
                              .colour = 1 - e.baseColor});
        }
    }
    static constexpr double kCircleLimit[3] = {250, 200, 150};
    // patternReal is the radius only in modes 0 and 1. Mode 2 circles closer as difficulty rises,
    // and the rest use 200.
    const double limit = mode <= 1 ? e.patternReal : mode == 2 ? (known ? kCircleLimit[d] : 200) : 200;
    double& r = e.aimAngle;
    if (r < limit) r = std::fmin(limit, r + 5);
    // Copied before mode 3 steps patternReal, so the placement and the ball fired on this frame
    // use the same tilt.
    const double turn = e.patternReal;
    const gm::SineCosine u = SinCosDegrees(e.angle);
    double px = r * u.cos, py = r * u.sin;
    if (mode == 3) {
        py /= 4;
        Turn(px, py, turn);
        e.patternReal -= 1.5;
    } else if (mode == 4) {
        py /= 10;
    }
    e.x = leader.x + px;
    e.y = leader.y + py;
    // The angle points outwards from the leader, so minus 180 fires inwards. Units that stop at a
    // radius of 200 or less hold their fire.
    if (mode == 0 && r > 200 && known && Every(e.age, 3, 60)) {
        static constexpr double kSpeed[3] = {2, 3, 4};
        Shot(e, 4, e.angle - 180, kSpeed[d]);
    }
    if (mode == 1 && Every(e.age, 3, 60)) Shot(e, 7, e.angle, 2.5);
    if (mode == 3 && known && Every(e.age, d == 0 ? 30 : 15, 60)) {
        // Spawned at speed 0, so its motion has to come from the command below. patternFlag serves
        // as the colour, and flipping it makes successive balls alternate.
        const int ball = SpawnBullet(5, kVolleyGrace, kVolleyAppear, e.x, e.y, turn, 0, e.patternFlag);
        AddBulletSpeedCommand(ball, 30, 3);
        e.patternFlag = !e.patternFlag;
    }
    e.angle += e.speed;
}

}  // namespace

// The index is the pattern number minus 30; the null entries keep the later patterns in their
// places.
const PatternOp kPatterns30To39[10] = {
    OrbitingShield, nullptr, nullptr, BackShooter, Lunger,
    FixedSpreader,  CommandedUnit, nullptr, EllipticOrbiter, MultiModeOrbiter,
};
