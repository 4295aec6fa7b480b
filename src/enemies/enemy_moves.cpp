// The movement helpers the patterns share, and the leader link.
#include <cmath>

#include "app/platform/game_math.h"
#include "app/platform/random.h"
#include "enemy.h"
#include "world/object_helpers.h"
#include "world/scoring.h"

namespace {

// One half of an ease curve: the height shared by its control points, and the degree it asks for.
struct Control {
    double value;
    int degree;
};
constexpr Control kEaseIn[11] = {{0, 11}, {0, 9},  {0, 7},  {0, 5},  {0, 3}, {0.333333, 3},
                                 {1, 3},  {1, 5},  {1, 7},  {1, 9},  {1, 11}};
constexpr Control kEaseOut[11] = {{1, 11}, {1, 9}, {1, 7}, {1, 5}, {1, 3}, {0.6666667, 3},
                                  {0, 3},  {0, 5}, {0, 7}, {0, 9}, {0, 11}};

// Multiplying before dividing keeps each step a whole number: for 7 over 3 it goes 5, 15, 35.
double Binomial(int n, int k) {
    double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

}  // namespace

// Sums the Bézier terms for a curve from 0 to 1. The first half of the inner points sits at a, the
// rest at b, and the last point is 1; the point at 0 adds nothing, so the loop starts at 1. For
// (8, 2) every point is 1 in degree 7, which gives about 0.99 at half time.
double EaseCurve(int easeIn, int easeOut, int elapsed, int total) {
    double t = total > 0 ? static_cast<double>(elapsed) / total : 1.0;
    t = std::fmin(1.0, std::fmax(0.0, t));
    double a = 0, b = 0;
    int n = 0;
    if (easeIn >= 0 && easeIn <= 10) {
        a = kEaseIn[easeIn].value;
        n = kEaseIn[easeIn].degree;
    }
    if (easeOut >= 0 && easeOut <= 10) {
        b = kEaseOut[easeOut].value;
        // When both settings are in range, the degree of easeOut wins.
        n = kEaseOut[easeOut].degree;
    }
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        const double p = i == n ? 1 : i <= n / 2 ? a : b;
        sum += p * Binomial(n, i) * gm::Pow(t, i) * gm::Pow(1 - t, n - i);
    }
    // With both settings out of range there is no curve, and the move is at its target at once.
    return n == 0 ? 1 : sum;
}

void C_ZakoObj::MoveEased(double targetX, double targetY, int frames) {
    Stop();
    moveStartX = x;
    moveStartY = y;
    easedMove = true;
    // `frames` must be at least 1, because StepMove reads a zero count as plain velocity.
    moveFramesLeft = moveFrames = frames;
    vx = targetX - x;
    vy = targetY - y;
}

void C_ZakoObj::MoveNear(double maxY, int frames) {
    const int a = plat::Random(50);
    const int b = plat::Random(100);
    const int dx = a + 50;
    double tx;
    // Heads for the player's side, and turns round if that would leave 260 to 540: from 500 with
    // dx 70, 570 is too far, so the target is 430.
    if (*playerPos.x >= x) {
        tx = x + dx;
        if (tx > 540) tx = x - dx;
    } else {
        tx = x - dx;
        if (tx < 260) tx = x + dx;
    }
    double ty = y + (b - 50);
    if (ty < 75 || ty > maxY) ty = y - (b - 50);
    MoveTo(frames, tx, ty);
}

void C_ZakoObj::ShowAura(double auraSize) {
    showAura = true;
    // Update turns the aura only when its angle is not 0, so this starts it.
    if (auraAngle == 0) auraAngle = 1;
    auraScale = auraSize;
    hitW = static_cast<int>(animSets[kAuraSet].hitW * auraSize);
    hitH = static_cast<int>(animSets[kAuraSet].hitH * auraSize);
}

bool C_ZakoObj::FollowParentDeath() {
    // Unlinked enemies point at themselves; their own death is credited by Damage.
    if (!linkedParent || linkedParent == this || linkedParent->life > 0) return false;
    // Update's life check then runs Die, and the copied hit makes the follower drop items by the
    // parent's last hit.
    life = 0;
    lastHitColor = linkedParent->lastHitColor;
    lastHitKind = linkedParent->lastHitKind;
    ScoreKill(killBonus);
    return true;
}

void LinkToParent(int enemy, C_ZakoObj* leader) {
    // Also lets a caller pass on the -1 of a failed spawn.
    if (enemy < 0 || enemy >= kEnemyCapacity) return;
    zakoPool.slots[enemy].linkedParent = leader;
}
