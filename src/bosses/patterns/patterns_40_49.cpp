// Patterns 40 to 49: mine layers, chargers, rotating aligners, arrival
// turrets, droppers, rockets, thrown snipers and ring spinners.
// 46 is a mid-boss and comes with the other mid-boss.
#include "app/platform/game_math.h"
#include "app/sound.h"
#include "bosses/boss.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"

namespace {

using namespace patterns;

void MineLayer(C_ZakoObj& e) {
    if (e.age == 0) {
        e.notTarget = true;
        e.eatsBullets = true;
        e.ShowAura(0.5);
    }
    // Angle and speed are both 0, so the mines stay where they are dropped. Below difficulty 2 it
    // only eats bullets.
    if (difficulty == 2 && Every(e.age, 30, 0)) OwnShot(e, 5, 0, 0, 0);
}

// patternParam 0: the charger; 1: its marker, held ahead of it along its aim.
void ChargerWithMarker(C_ZakoObj& e) {
    if (e.patternParam == 1) {
        if (e.age == 0) {
            e.intangible = false;
            e.itemCount = 10;
            e.ShowAura(0.4);
        }
        const C_ZakoObj& leader = Leader(e);
        // The charger refreshes this angle until its grace age and then leaves it alone, so the
        // marker ends up showing the line of the charge.
        const gm::SineCosine u = SinCosDegrees(leader.aimAngle);
        e.x = leader.x + 50 * u.cos;
        e.y = leader.y + 50 * u.sin;
        e.FollowParentDeath();
        return;
    }
    if (e.age == 0) e.intangible = false;
    SlowToRest(e, 60);
    // The grace frame is included, so the charge on the next line uses an aim taken on that same
    // frame.
    if (e.age <= e.graceFrames) e.aimAngle = Aim(e);
    if (e.age == e.graceFrames) SetVelocity(e, 3, e.aimAngle);
}

// The turn step taken after each volley: toward the field's middle.
int TurnStep(const C_ZakoObj& e) { return e.x > 400 ? 6 : -6; }

// Six volleys 5 frames apart in every 60-frame cycle from 60 until grace.
void AlignerVolley(C_ZakoObj& e) {
    // Negative before age 60, which the next line rejects. Age 85 gives 25, the sixth volley; age
    // 90 gives 30, silence; age 120 gives 0 and a new cycle.
    const int phase = (e.age - 60) % 60;
    if (e.age < 60 || e.age > e.graceFrames || phase >= 30 || phase % 5 != 0) return;
    static constexpr double kD0[] = {90, -90}, kD1[] = {0, 120, -120}, kD2[] = {0, 90, -90, 180};
    // Taking the offsets by `const auto&` keeps the array's length, which the loop needs, as the
    // three arrays differ in size.
    auto volley = [&](const auto& offsets) {
        for (double o : offsets) SpawnBulletFanAligning(e.x, e.y, 3, e.aimAngle + o, 5, 4, e.baseColor);
    };
    if (difficulty == 0) volley(kD0);
    if (difficulty == 1) volley(kD1);
    if (difficulty == 2) volley(kD2);
    // Turned after firing, on every difficulty. Six volleys at a step of 6 turn the aim by 36
    // degrees, and the next cycle goes on from there.
    e.aimAngle += e.patternWork;
}

// patternWork: the turn step.
void RotatingAligner(C_ZakoObj& e) {
    if (e.age == 0) {
        e.ShowAura(0.5);
        e.intangible = false;
    }
    SlowToRest(e, 60);
    // Must run before AlignerVolley, whose first volley falls on this same frame and reads both
    // fields.
    if (e.age == 60) {
        e.Stop();
        e.aimAngle = Aim(e);
        e.patternWork = TurnStep(e);
    }
    const int d = difficulty;
    if (e.patternParam == 0) {
        AlignerVolley(e);
    } else if (Every(e.age, 60, 60, e.graceFrames)) {
        // Taken anew for each salvo, unlike the volleys of mode 0, which aim once at age 60 and
        // then rotate.
        const double aim = Aim(e);
        if (d == 0) LaserBullet(e, aim, 5, 0);
        if (d == 1)
            for (double o : {0, 30, -30}) SpawnCurvyLaserFree(e.x, e.y, aim + o, 6, e.baseColor, false);
        if (d == 2)
            for (double o : {0, 30, -30, 60, -60}) LaserBullet(e, aim + o, 7, 0);
    }
    if (e.age == e.graceFrames) SetVelocity(e, 5, -90);
}

// patternFlag: it has started its dash.
void HorizontalDasher(C_ZakoObj& e) {
    // Keeps its spawn motion until the player is within 5 of its height: at y 200 a player at 204
    // sets it off, one at 206 does not. The flag allows a single dash.
    if (e.patternFlag || std::fabs(*playerPos.y - e.y) > 5) return;
    e.patternFlag = true;
    e.vx = *playerPos.x > e.x ? e.speed : -e.speed;
    e.vy = 0;
}

// One row of a table by difficulty: bullets, degrees between neighbours, and speed.
struct FanShape {
    int count;
    double spacing, speed;
};

// patternWork: the turn step of mode 0.
void ArrivalTurret(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = false;
        e.ShowAura(0.5);
    }
    SlowToRest(e, 60);
    const bool right = e.x > 400;
    if (e.age == 60) {
        e.Stop();
        e.patternWork = TurnStep(e);
        // Starts level, pointing to its own side of the field. The steps of 6 and -6 bring either
        // side to straight down (90) after 15 volleys.
        e.aimAngle = right ? 0 : 180;
    }
    // Leaves upwards with a 10-degree lean towards the middle.
    if (e.age == e.graceFrames) SetVelocity(e, 5, right ? -100 : -80);
    const int d = difficulty;
    // Fire ends 30 frames before it leaves. The range test on d also protects the tables in each
    // case below.
    if (e.age < 60 || e.age > e.graceFrames - 30 || d < 0 || d > 2) return;
    const int since = e.age - 60;
    switch (e.patternParam) {
        case 0:
            if (since % 4 == 0) {
                static constexpr FanShape kRice[3] = {{1, 15, 4}, {3, 20, 4}, {4, 25, 6.5}};
                static constexpr FanShape kOval[3] = {{2, 15, 4.5}, {2, 20, 4.5}, {3, 25, 7}};
                Fan(e, 8, kRice[d].count, e.aimAngle, kRice[d].spacing, kRice[d].speed);
                Fan(e, 7, kOval[d].count, e.aimAngle, kOval[d].spacing, kOval[d].speed);
                e.aimAngle += e.patternWork;
            }
            break;
        case 1: {
            static constexpr double kPairSpacing[3] = {60, 45, 30};
            // The angle between the two fast shots narrows from 60 to 30 degrees as difficulty
            // rises.
            if (since % 3 == 0) Fan(e, 8, 2, Aim(e), kPairSpacing[d], 10);
            if ((d == 0 && since % 60 == 0) || (d == 1 && since % 30 == 0)) Shot(e, 5, Aim(e), 3);
            if (d == 2 && since % 30 == 0) LaserBullet(e, Aim(e), 5, 0);
            break;
        }
        case 2:
            if (since % 4 == 0) {
                static constexpr int kCount[3] = {12, 18, 24};
                Ring(e, 5, kCount[d], 0, 10);
            }
            break;
        case 3:
            if (since % (d == 0 ? 40 : 20) == 0) {
                // Count times spacing is 360 in each row (9 x 40, 12 x 30, 18 x 20), so the split
                // makes a full circle. Change them together.
                static constexpr FanShape kSplit[3] = {{9, 40, 2}, {12, 30, 3}, {18, 20, 4}};
                const FanShape& s = kSplit[d];
                const int ball = SpawnBullet(5, kVolleyGrace, kVolleyAppear, e.x, e.y, Aim(e), 3, e.baseColor);
                AddBulletSplitCommand(ball, 60, s.count, 4, e.baseColor, 0, s.speed, s.spacing);
            }
            break;
        default:
            break;
    }
}

// patternParam 0: a follower that eats bullets; otherwise a plain target.
void Dropper(C_ZakoObj& e) {
    const bool follower = e.patternParam == 0;
    if (e.age == 0) {
        if (follower) {
            e.ShowAura(0.4);
            e.notTarget = true;
            e.eatsBullets = true;
            e.itemCount = 5;
        } else {
            e.hitW = 12;
            e.hitH = 0;
        }
    }
    if (e.age == 30) {
        // Written directly, so `speed` and `angle` keep their spawn values, which the retreat at
        // grace reverses.
        e.vx = 0;
        e.vy = 1;
    }
    if ((difficulty == 1 || difficulty == 2) && Every(e.age, 30, 30)) OwnShot(e, 8, 90, difficulty == 1 ? 3 : 4, 0);
    if (e.age == e.graceFrames) SetVelocity(e, e.speed, e.angle + 180);
    if (follower) e.FollowParentDeath();
}

// `angle`: its heading, re-aimed at grace.
void Rocket(C_ZakoObj& e) {
    if (e.age == 0) {
        PlayEffect(e.x, 17);
        SparkBurst(e, 10, 400, 100, 1.5);
    }
    if (e.age == e.graceFrames) {
        // The field is updated as well as the velocity, because the exhaust below fires at this
        // angle plus 180.
        e.angle = Aim(e);
        SetVelocity(e, e.speed, e.angle);
    }
    static constexpr FanShape kExhaust[3] = {{1, 30, 8}, {2, 30, 8}, {2, 60, 8}};
    if (difficulty < 0 || difficulty > 2 || !Every(e.age, 4, 15)) return;
    const FanShape& f = kExhaust[difficulty];
    Fan(e, 8, f.count, e.angle + 180, f.spacing, f.speed);
}

void ThrownSniper(C_ZakoObj& e) {
    // Acts as gravity, on every difficulty.
    e.vy += 0.1;
    static constexpr int kLast[3] = {45, 55, 65};
    if (difficulty < 0 || difficulty > 2) return;
    // Only the end of the window moves with difficulty: harder settings fire for longer, not
    // faster.
    if (Every(e.age, 5, 45, kLast[difficulty])) Shot(e, 7, Aim(e), 5);
}

void RingSpinner(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = false;
        PlayEffect(e.x, 17);
        e.angle = RandomAngle();
        SparkBurst(e, 10, 400, 100, 1.5);
    }
    if (e.age == 10) e.Stop();
    if (e.age == e.graceFrames) SetVelocity(e, 2, -90);
    // One row by difficulty: cycle length in frames, rings per cycle, bullets per ring, last
    // firing age and bullet speed.
    struct Rings {
        int window, rings, count, last;
        double speed;
    };
    static constexpr Rings kByDifficulty[3] = {{30, 5, 6, 3000, 4}, {30, 10, 6, 3000, 5}, {40, 10, 9, 3990, 5}};
    if (difficulty < 0 || difficulty > 2) return;
    const Rings& r = kByDifficulty[difficulty];
    // On difficulty 0 the phases 0, 2, 4, 6 and 8 fire, then nothing until the cycle restarts at
    // 30.
    const int phase = (e.age - 30) % r.window;
    if (e.age < 30 || e.age > r.last || phase % 2 != 0 || phase >= 2 * r.rings) return;
    Ring(e, 4, r.count, e.angle, r.speed);
    // Turned only after a ring is fired, so the pause between bursts does not shift the pattern.
    e.angle += e.patternReal;
}

}  // namespace

// The index is the pattern number minus 40; the null entry holds the place of 46.
const PatternOp kPatterns40To49[10] = {
    MineLayer, ChargerWithMarker, RotatingAligner, HorizontalDasher, ArrivalTurret,
    Dropper,   nullptr,           Rocket,          ThrownSniper,     RingSpinner,
};
