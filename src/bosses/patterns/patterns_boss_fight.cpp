// The enemies the chapter-1 boss releases: familiars thrown up that burst
// into rings (16, and 17 with gravity), the decoys of its hiding card (13)
// and the flowers of its bloom card (18). Each is invisible but for its
// sparks, and goes as soon as the boss does.
#include "app/platform/random.h"
#include "app/sound.h"
#include "bosses/boss.h"
#include "bosses/boss_link.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"
#include "world/effects.h"
#include "world/player.h"

BossLink bossLink;

namespace {

using namespace patterns;

constexpr int kSparkRow = 17;
constexpr int kBurstSound = 7;
constexpr double kCentred = 400;  // the boss fight's own sounds are not panned

bool BossGone() {
    const C_ZakoObj* boss = bossLink.bossInSlot0 ? bossLink.bossInSlot0() : nullptr;
    return !boss || boss->life <= 0;
}

bool OutsideThrowBox(const C_ZakoObj& e) { return e.x < 200 || e.x > 600 || e.y < 30 || e.y > 570; }

// `pan`: the x its sound is played at.
void Burst(C_ZakoObj& e, double count, double start, double speed, double pan) {
    SpawnBulletRing(5, e.x, e.y, count, start, speed, e.baseColor);
    PlayEffect(pan, kBurstSound);
    e.alive = false;
}

// patternWork: the firing age F; patternFlag: it has stopped at the edge.
void ThrownFamiliar(C_ZakoObj& e, bool falls, double ringCount, double ringSpeed, void (*sparks)(C_ZakoObj&)) {
    const int fire = e.patternWork;
    if (!e.patternFlag && OutsideThrowBox(e)) {
        e.age = fire + 30;  // it bursts in this very frame
        e.Stop();
        e.patternFlag = true;
    }
    if (e.age <= fire + 15) sparks(e);
    if (e.age == fire) SpawnConvergingRipple(30, &e.x, 3, &e.y);
    if (e.age == fire + 30) Burst(e, ringCount, 0, ringSpeed, e.x);
    if (falls) e.vy += 0.1;
    if (BossGone()) e.alive = false;
}

}  // namespace

// Black sparks subtract, white ones add.
void AttributeSpark(const C_ZakoObj& e, int frames, double speed, double scale) {
    const bool black = e.baseColor == 1;
    SpawnSpark(frames, e.x, e.y, RandomAngle(), speed, scale, black ? 3 : 2, kSparkRow, black ? 2 : 0);
}

void Familiar(C_ZakoObj& e) {
    if (e.age == 0) {
        e.patternWork = plat::Random(30) + 60;
        e.blendParam = 0;
        e.intangible = true;
    }
    ThrownFamiliar(e, true, e.patternParam, e.patternReal, [](C_ZakoObj& f) { AttributeSpark(f, 15, 5, 2); });
}

void WeightlessFamiliar(C_ZakoObj& e) {
    if (e.age == 0) {
        e.patternWork = plat::Random(60) + 30;
        e.blendParam = 0;
        e.intangible = true;
    }
    static constexpr int kRing[3] = {6, 12, 24};
    const int count = difficulty >= 0 && difficulty <= 2 ? kRing[difficulty] : 0;
    ThrownFamiliar(e, false, count, 3, [](C_ZakoObj& f) {
        SpawnSpark(15, f.x, f.y, RandomAngle(), 5, 2, 2, kSparkRow, f.baseColor);
    });
}

// patternParam: its spot on the hexagon, then its firing age F.
void Decoy(C_ZakoObj& e) {
    if (e.age == 0) {
        const HexagonSpot spot = DrawHexagonSpot(e.patternParam);
        e.MoveTo(30, spot.x, spot.y);
        e.patternParam = plat::Random(45) + 75;
        e.blendParam = 0;
        e.intangible = true;
    }
    const int fire = e.patternParam;
    if (e.age == 30) e.Stop();
    if (e.age <= fire + 15) AttributeSpark(e, 15, 7, 3);
    if (e.age == fire) SpawnConvergingRipple(30, &e.x, 3, &e.y);
    static constexpr int kRing[3] = {6, 12, 24};
    if (e.age == fire + 30) Burst(e, difficulty >= 0 && difficulty <= 2 ? kRing[difficulty] : 0, 0, 3, kCentred);
    if (BossGone()) e.alive = false;
}

// patternParam: touched by the player; patternWork: its firing age F.
void Flower(C_ZakoObj& e) {
    if (e.age == 0) {
        e.patternWork = kNoEnd;
        e.blendParam = 0;
        e.patternParam = 0;
        e.hitW = 30;
        e.intangible = true;
        e.eatsBullets = false;
    }
    if (e.patternParam) {
        if (OutsideThrowBox(e)) e.Stop();
    } else if (e.hitW != 0 && HitTest(e.x, e.y, {30, 0}, player.x, player.y, player.Hit())) {
        e.patternParam = 1;
        e.patternWork = e.age;
        if (OutsideThrowBox(e)) e.Stop();
    }
    const int fire = e.patternWork;
    if (e.age <= fire + 15) AttributeSpark(e, 15, 5, 2);
    if (e.age == fire) SpawnConvergingRipple(30, &e.x, 3, &e.y);
    static constexpr int kRing[3] = {6, 9, 18};
    if (e.age == fire + 30) Burst(e, difficulty >= 0 && difficulty <= 2 ? kRing[difficulty] : 0, Aim(e), 3, kCentred);
    e.vy += 0.1;
    if (BossGone()) e.alive = false;
}


HexagonSpot DrawHexagonSpot(int spot) {
    static constexpr HexagonSpot kSpots[6] = {{570, 150}, {570, 430}, {390, 540},
                                             {210, 430}, {210, 150}, {390, 40}};
    const HexagonSpot& s = kSpots[spot >= 0 && spot < 6 ? spot : 0];
    const int dy = plat::Random(20);
    const int dx = plat::Random(20);
    return {s.x + dx, s.y + dy};
}

