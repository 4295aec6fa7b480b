// Patterns 68 and 69: the chain formation. Hatches release rows of members
// that hold their places until the hatches' leader dies; then the grid goes
// up as a spiral from the outside in, one member at a time.
#include "pattern_catalogue.h"
#include "pattern_helpers.h"
#include "world/scoring.h"

namespace {

using namespace patterns;

constexpr int kHatchArrival = 60;
constexpr int kHatchSwirl = 90;
constexpr int kHatchRelease = 150;
constexpr int kMemberArrival = 25;
constexpr double kChainScale = 0.75;

}  // namespace

int ChainDelay(double x, double y) {
    // Frames after the leader's death, by cell: columns split at x 250, 350,
    // 450, 550 and rows at y 100, 200, ..., 500.
    static constexpr int kDelays[6][5] = {
        {30, 60, 90, 120, 140},   {280, 285, 290, 295, 160}, {275, 312, 314, 300, 180},
        {270, 310, 315, 302, 200}, {265, 308, 306, 304, 210}, {260, 250, 240, 230, 220},
    };
    int column = 0;
    while (column < 4 && x >= 250 + 100 * column) ++column;
    int row = 0;
    while (row < 5 && y >= 100 + 100 * row) ++row;
    return kDelays[row][column];
}

// speed, angle at spawn: the point it glides to.
void ChainHatch(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = false;
        e.invulnerableTimer = 99999;
        e.MoveEased(e.speed, e.angle, kHatchArrival);
        ScaleWithHitSize(e, kChainScale);
    }
    if (e.age == kHatchSwirl) SpawnSwirl(e.baseColor, 60, &e.x, &e.y, 1, true);
    if (e.age != kHatchRelease) return;
    for (int column = 0; column < 5; ++column) {
        EnemyParams p;
        p.group = 0;
        p.pattern = 69;
        p.kind = 9;
        p.colour = e.baseColor;
        p.grace = 300;
        p.x = e.x;
        p.y = e.y;
        p.speed = 200 + 100 * column;
        p.angle = e.y;
        LinkToParent(zakoPool.SpawnEnemy(p), e.linkedParent);
    }
    e.alive = false;
}

// patternFlag: its leader has died; graceFrames then holds the age it died
// at and patternParam the member's delay.
void ChainMember(C_ZakoObj& e) {
    const C_ZakoObj& leader = Leader(e);
    if (e.age == 0) {
        ScaleWithHitSize(e, kChainScale);
        e.intangible = false;
        e.invulnerableTimer = 99999;
        e.eatsBullets = true;
        e.notTarget = true;
        e.patternFlag = false;
        e.MoveTo(kMemberArrival, e.speed, e.angle);
    }
    if (e.age == kMemberArrival && !e.patternFlag) {
        e.Stop();
        e.patternParam = ChainDelay(e.x, e.y);
    }
    if (leader.life <= 0 && !e.patternFlag) {
        e.patternFlag = true;
        e.graceFrames = e.age;
        e.intangible = true;
    }
    if (leader.patternReal != 0) {
        // Called in: it glides onto the leader and fades away.
        if (!e.intangible) {
            e.intangible = true;
            e.MoveEased(leader.x, leader.y, 30);
        }
        e.blendParam -= 5;
        if (e.blendParam <= 0) {
            e.alive = false;
            return;
        }
    }
    if (e.patternFlag && e.age == e.graceFrames + e.patternParam) {
        ScoreKill(e.killBonus);
        e.life = 0;  // the death of the enemy core: items and the explosion
    }
}
