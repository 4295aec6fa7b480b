// Cards 0, 1 and 2: what each fires at its ages. Beams hang on the boss and
// die with it; the rice curtains are laid along lines through the boss.
#include <algorithm>

#include "app/platform/game_math.h"
#include "app/platform/random.h"
#include "app/sound.h"
#include "enemies/bullets/bullet_spawns.h"
#include "enemies/bullets/lasers.h"
#include "nocra.h"
#include "world/object_helpers.h"
#include "world/player.h"

namespace {

constexpr int kRice = 8, kOrb = 9;
constexpr int kWarningFrames = 60;
constexpr double kBeamScale = 1.5;
constexpr double kCentre = 400;

int AnchoredBeam(C_NocraObj& b, double angle, int lifetime, int colour) {
    const int beam = SpawnLaserHeadAt(angle, kBeamScale, colour, lifetime, &b.x, &b.y);
    SetLaserAnchorAlive(beam, &b.alive);
    SetLaserStaticMode(beam);
    SetLaserWarning(beam, kWarningFrames, true);
    return beam;
}

// A rice `distance` out from the boss along `along`, flying toward `toward`.
void RiceFrom(const C_NocraObj& b, double distance, double along, double toward, double speed) {
    const gm::SineCosine u = SinCosDegrees(along);
    const double px = b.x + distance * u.cos;
    const double py = b.y + distance * u.sin;
    SpawnBullet(kRice, 30, 5, px, py, toward, speed, b.baseColor);
}

double Speed(int spread, int least) { return (plat::Random(spread) + least) / 100.0; }

}  // namespace

// Converging beams with a curtain of rice along the aim.
void C_NocraObj::Card0Actions() {
    double& axis = patternReal;
    if (age == 0) patternParam = PickByDifficulty(3, 2, 1);
    const int interval = std::max(patternParam, 1);  // a difficulty outside 0..2 must not divide by zero
    if (age == 30) {
        axis = AngleToPlayer(*this);
        const int first = AnchoredBeam(*this, axis + 136, 145, baseColor);
        AddLaserTurnCommand(first, 75, -2);
        AddLaserTurnCommand(first, 143, 0);
        const int second = AnchoredBeam(*this, axis - 136, 145, baseColor);
        AddLaserTurnCommand(second, 75, 2);
        AddLaserTurnCommand(second, 143, 0);
    }
    if (age >= 100 && age <= 173 && (age - 100) % interval == 0) {
        const int e = plat::Random(600);
        const int k = age - 105;
        RiceFrom(*this, e, axis + 135 - 2 * k, axis, Speed(300, 200));
        RiceFrom(*this, e, axis - 135 + 2 * k, axis, Speed(300, 200));
    }
    if (age == 173) {
        for (int pair = 0; pair < 120 / interval; ++pair) {
            const int e = plat::Random(600);
            RiceFrom(*this, e, axis, axis - 90, Speed(450, 50));
            RiceFrom(*this, e, axis, axis + 90, Speed(450, 50));
        }
        PlayEffect(kCentre, 15);
    }
}

// Two sweeping beams and aimed orb rings; the attribute flips halfway.
void C_NocraObj::Card1Actions() {
    double& axis = patternReal;
    if (age == 30) {
        axis = AngleToPlayer(*this);
        AddLaserTurnCommand(AnchoredBeam(*this, axis + 150, 130, baseColor), 65, -4);
    }
    if (age == 120) {
        SwitchBossAttribute(*this);
        AddLaserTurnCommand(AnchoredBeam(*this, axis - 150, 130, baseColor), 75, 4);
    }
    if (age >= 30 && age <= 210 && (age - 30) % 60 == 0)
        SpawnBulletRing(kOrb, x, y, PickByDifficulty(9, 18, 36), AngleToPlayer(*this), 2, baseColor);
}

// The boss dives below the field, comes up under the player and lays
// horizontal curtains on the way down and on the way up.
void C_NocraObj::Card2Actions() {
    double& heading = patternReal;
    if (age == 0) patternParam = PickByDifficulty(1, 4, 8);
    if (age == 30) {
        heading = -90;
        for (const double raised : {-30.0, -150.0}) {
            const int beam = AnchoredBeam(*this, raised, 230, baseColor);
            AddLaserAngleCommand(beam, -raised);
            AddLaserColourCommand(beam, 1 - baseColor);
        }
    }
    if (age == 120) {
        MoveTo(30, x, 700);
        PlayEffect(kCentre, 10);
    }
    if (age == 160) {
        x = player.x;
        y = 700;
        SwitchBossAttribute(*this);
    }
    if (age == 220) {
        MoveTo(30, x, 150);
        PlayEffect(kCentre, 10);
        heading = 90;
    }
    if ((age >= 120 && age <= 150) || (age >= 220 && age <= 250)) {
        for (int pair = 0; pair < patternParam; ++pair) {
            const int e = plat::Random(600);
            RiceFrom(*this, e, heading - 90, heading, Speed(350, 150));
            RiceFrom(*this, e, heading + 90, heading, Speed(350, 150));
        }
    }
}
