// The main loop's non-card phases 0..3, each at the level 0..5 of the fight.
#include <vector>

#include "app/platform/random.h"
#include "enemies/bullets/bullet_spawns.h"
#include "nocra.h"
#include "world/effects.h"
#include "world/object_helpers.h"
#include "world/play_state.h"

namespace {

constexpr int kGrace = 30, kAppear = 15;
constexpr int kFamiliarPattern = 17;

struct Orb {
    double offset;  // from aimAngle; w turns it away (+) or toward (-)
    int sweep;      // -1: aim + offset - w; +1: aim + offset + w
    double speed;   // added to w / 20
};
struct VolleyRow {
    std::vector<Orb> a, b;
};
// One row per level; a and b are the two groups that AimedVolleys fires in turn, or together at
// level 5. In group a of level 0 the first orb leaves at aim + 15 with speed 2; by the fifteenth
// shot w is 140, so it leaves at aim + 15 - 140 = aim - 125 with speed 140 / 20 + 2 = 9.
const VolleyRow kVolleys[6] = {
    {{{15, -1, 2}}, {{-15, 1, 2}}},
    {{{5, -1, 3}}, {{-5, 1, 3}}},
    {{{5, -1, 2}, {10, -1, 3}}, {{-5, 1, 2}, {-10, 1, 3}}},
    {{{10, -1, 3}, {-10, 1, 3}}, {{7.5, -1, 4}, {-7.5, 1, 4}}},
    {{{5, -1, 2}, {10, -1, 4}, {15, -1, 6}}, {{-5, 1, 2}, {-10, 1, 4}, {-15, 1, 6}}},
    {{{10, -1, 3}, {7.5, -1, 5}}, {{-10, 1, 3}, {-7.5, 1, 5}}},
};

struct AimedShot {
    int period, spread;  // offset = random(spread) - spread / 2
    bool randomSpeed;    // RandomRange(3, 5) instead of 3
};
constexpr AimedShot kAimedShots[6] = {{40, 90, false}, {30, 90, false}, {25, 60, false},
                                      {15, 60, false}, {10, 50, true},  {5, 50, true}};

struct RingLevel {
    int count, scatterEvery;  // 0: no scatter
};
constexpr RingLevel kSweepRings[6] = {{36, 0}, {36, 10}, {48, 5}, {48, 3}, {72, 2}, {90, 1}};

struct TurningRing {
    int count, interval;
};
// Rings start at age 30 and stop after 150, so an interval of 120 gives two volleys, 60 gives
// three and 40 gives four.
constexpr TurningRing kTurningRings[6] = {{12, 120}, {12, 60}, {18, 60}, {24, 60}, {24, 40}, {36, 60}};

constexpr int kFamiliarPairs[6] = {1, 2, 2, 3, 3, 4};

// Both ends count, so the range 0 to 28 yields 15 shots.
bool EvenIn(int age, int from, int to) { return age >= from && age <= to && age % 2 == 0; }

void FireOrbs(const C_NocraObj& b, const std::vector<Orb>& orbs, double w) {
    for (const Orb& o : orbs)
        SpawnBullet(9, kGrace, kAppear, b.x, b.y, b.aimAngle + o.offset + o.sweep * w, w / 20 + o.speed, b.baseColor);
}

// Curls for 30 frames, hangs still for 60, then drifts off turning slowly.
void CurlingRing(const C_NocraObj& b, int count, int colour, double turn) {
    // Whole-number division: a count that does not divide 360 would leave an uneven gap in the
    // ring. The counts in kTurningRings all divide it, 24 giving steps of 15 degrees.
    const int step = 360 / count;
    for (int i = 0; i < count; ++i) {
        const int bullet = SpawnBullet(5, kGrace, kAppear, b.x, b.y, i * step, 2, colour);
        AddBulletTurnCommand(bullet, 0, turn);
        AddBulletSpeedCommand(bullet, 30, 0);
        // The turn is stopped along with the speed, and both are set again at 90 to end the pause.
        AddBulletTurnCommand(bullet, 30, 0);
        AddBulletSpeedCommand(bullet, 90, 2);
        AddBulletTurnCommand(bullet, 90, turn / 5);
    }
}

}  // namespace

void C_NocraObj::AimedVolleys(int level) {
    double& w = patternReal;
    // The volleys keep this stored aim instead of following the player; only level 3 aims afresh
    // for each of its four bursts.
    if (age == 0 || (level == 3 && (age == 30 || age == 60 || age == 90))) aimAngle = AngleToPlayer(*this);
    // Reset before firing, so each burst opens from its narrow starting angle at its lowest speed.
    // w lives in patternReal because it must carry over between frames.
    if (age <= 120 && age % 30 == 0) w = 0;
    const VolleyRow& row = kVolleys[level];
    bool fireA, fireB;
    if (level == 0) {
        fireA = EvenIn(age, 0, 28);
        fireB = EvenIn(age, 60, 88);
    } else if (level == 5) {
        fireA = fireB = EvenIn(age, 0, 118);
    } else {
        fireA = EvenIn(age, 0, 28) || EvenIn(age, 60, 88);
        fireB = EvenIn(age, 30, 58) || EvenIn(age, 90, 118);
    }
    if (fireA) FireOrbs(*this, row.a, w);
    if (fireB) FireOrbs(*this, row.b, w);
    // Grows once per firing frame, after both groups have used it, so a and b stay mirrored at
    // level 5.
    if (fireA || fireB) w += 10;
    const AimedShot& shot = kAimedShots[level];
    if (age <= 120 && age % shot.period == 0) {
        const double aim = AngleToPlayer(*this);
        // Centres the random spread on the player: a spread of 90 strays up to 45 degrees to
        // either side.
        const int offset = plat::Random(shot.spread) - shot.spread / 2;
        const double speed = shot.randomSpeed ? RandomRange(3, 5) : 3;
        SpawnBullet(7, kGrace, kAppear, x, y, aim + offset, speed, 1 - baseColor);
    }
    // The last shots leave at this age, so the move falls in the 60 quiet frames before the phase
    // ends.
    if (age == 120) MoveNear(175, 45);
    EndPhaseAt(180, {1, 2, 3});
}

void C_NocraObj::SweepsAndRings(int level) {
    // Drawn once and kept, so that the whole phase agrees on which side comes first. The three
    // moves chain: 30 to 120, 120 to 210, then 70 frames back to the centre.
    if (age == 0) patternWork = plat::Random(1);
    const double first = patternWork == 0 ? 250 : 550, second = patternWork == 0 ? 550 : 250;
    if (age == 30) MoveEased(first, plat::Random(150) + 100, 90);
    if (age == 120) MoveEased(second, plat::Random(150) + 100, 90);
    if (age == 210) MoveEased(400, plat::Random(50) + 100, 70);
    const bool switching = level == 1 || level >= 3;
    // Comes before the rings below so that they take the new attribute. Three switches are an odd
    // number, so she leaves the phase with the opposite attribute.
    if (switching && (age == 30 || age == 120 || age == 210)) SwitchBossAttribute(*this);
    const RingLevel& ring = kSweepRings[level];
    const bool ringAge = age == 30 || age == 120 || age == 210 || (level == 5 && (age == 75 || age == 165));
    if (ringAge) SpawnBulletRing(4, x, y, ring.count, RandomAngle(), 3, baseColor);
    // The zero test must come first, as level 0 would otherwise divide by zero. At level 1 the
    // scatter fires every 10 frames from 30 to 270, 25 bullets in all.
    if (ring.scatterEvery != 0 && age >= 30 && age <= 270 && (age - 30) % ring.scatterEvery == 0) {
        const double angle = RandomAngle();
        const double speed = RandomRange(1, 5);
        SpawnBullet(4, kGrace, kAppear, x, y, angle, speed, baseColor);
    }
    if (age >= 30 && age <= 270) SpawnLaserSpark(x, y, RandomAngle(), 7.5, 3.5, baseColor == 1 ? 2 : 0, 15);
    EndPhaseAt(330, {0, 2, 3});
}

void C_NocraObj::TurningRings(int level) {
    const TurningRing& ring = kTurningRings[level];
    if (age >= 30 && age <= 150 && (age - 30) % ring.interval == 0) {
        // The two rings share a centre but differ in attribute and turn opposite ways, so their
        // paths cross.
        CurlingRing(*this, ring.count, 1 - baseColor, -1);
        CurlingRing(*this, ring.count, baseColor, 1);
    }
    if (age == 180) SwitchBossAttribute(*this);
    EndPhaseAt(240, {0, 1, 3});
}

void C_NocraObj::Familiars(int level) {
    if (age == 30) {
        // Taken from the difficulty alone, so unlike the number of pairs it does not rise when the
        // fight becomes pressed.
        const int bullets = PickByDifficulty(10, 15, 20);
        patternParam = kFamiliarPairs[level];
        for (int pair = 0; pair < patternParam; ++pair) {
            // Drawn outside the inner loop, so both familiars of a pair share one value: odd at
            // the pressed levels, even at the others.
            const int ringSpeed = level % 2 == 1 ? PickRandomOf({1, 3, 5}) : PickRandomOf({2, 4});
            for (const int spreadFrom : {-30, -90}) {
                EnemyParams p;
                p.group = 0;
                p.pattern = kFamiliarPattern;
                p.kind = 0;
                p.colour = baseColor;
                p.grace = 150;
                p.patternParam = bullets;
                p.x = x;
                p.y = y;
                p.patternReal = ringSpeed;
                p.angle = RandomSigned(-60) + spreadFrom;
                p.speed = RandomRange(1, 5);
                zakoPool.SpawnEnemy(p);
            }
        }
    }
    EndPhaseAt(150, {0, 1, 2});
}
