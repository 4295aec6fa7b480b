/*
 * Drives a small enemy from its pattern to its death. Update runs the pattern first, which steers
 * by setting a velocity or starting an eased move, and StepMove then applies it. Damage only
 * lowers life and records the last hit; the enemy dies when Update next finds life at or below
 * zero, and Die uses that recorded hit to decide how many items drop. Leaving the field ends the
 * enemy without items or an explosion.
 */
#include "enemy.h"

#include <cmath>

#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/platform/render3d.h"
#include "app/sound.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/lasers.h"
#include "world/effects.h"
#include "world/hud.h"
#include "world/items.h"
#include "world/object_helpers.h"
#include "world/scoring.h"
#include "world/state_hash.h"

PatternOp patternTable[kPatterns] = {};

namespace {

constexpr double kItemSpeed = 5.0;

// Spawning counts only groups 0 to 99, so the same range applies here. The count stops at 0, so a
// member that goes after ResetGroupCounts cannot make it negative.
void LeaveGroup(int group) {
    if (group >= 0 && group < kGroups && groupCount[group] > 0) --groupCount[group];
}

// The pointer must point into animSets, as the subtraction gives its row there; callers rule out
// null first.
int SetIndex(const AnimSet* set) { return static_cast<int>(set - animSets); }

}  // namespace

void C_ZakoObj::Kill() {
    ResetObjBase(*this);
    moveStartX = moveStartY = 0;
    pattern = 0;
    // Pointing at itself means having no parent, which FollowParentDeath tests for.
    linkedParent = this;
    quadrant = 0;
    easedMove = false;
    easeIn = 8;
    easeOut = 2;
    billboard = false;
    billboardZ = spriteAngle = spriteSpin = aimAngle = auraAngle = 0;
    moveFramesLeft = moveFrames = 0;
    auraScale = 1.0;
    life = explosionSize = killBonus = invulnerableTimer = 0;
    itemCount = 0;
    patternReal = 0;
    lastHitColor = 2;
    lastHitKind = 0;
    notTarget = false;
    // Hit tests and target lists skip the enemy until something clears this.
    intangible = true;
    eatsBullets = false;
    leaving = false;
    showAura = false;
    animSet = nullptr;
    flashFade = patternParam = patternWork = group = 0;
    patternFlag = false;
}

void C_ZakoObj::Stop() {
    vx = vy = 0;
    easedMove = false;
    moveFramesLeft = moveFrames = 0;
    moveStartX = x;
    moveStartY = y;
}

void C_ZakoObj::MoveTo(int frames, double targetX, double targetY) {
    moveStartX = x;
    moveStartY = y;
    easedMove = false;
    // A zero count sends StepMove down its plain velocity branch, so this replaces any eased move
    // in progress.
    moveFramesLeft = moveFrames = 0;
    // A zero-frame move would fly off at an infinite speed.
    if (frames < 1) frames = 1;
    // Going from 100 to 400 in 60 frames gives a step of 5 per frame.
    vx = (targetX - x) / frames;
    vy = (targetY - y) / frames;
}

void C_ZakoObj::RunPattern(int number) {
    if (PatternOp op = patternTable[number]) op(*this);
}

// During an eased move vx and vy hold the whole distance, not a step per frame. The position is
// worked out afresh from the start point, so rounding does not build up: from 100 with vx 300, an
// ease of 0.5 gives 250.
void C_ZakoObj::StepMove() {
    if (moveFramesLeft == 0) {
        x += vx;
        y += vy;
        return;
    }
    --moveFramesLeft;
    if (easedMove) {
        const double e = EaseCurve(easeIn, easeOut, moveFrames - moveFramesLeft, moveFrames);
        x = moveStartX + e * vx;
        y = moveStartY + e * vy;
    }
    // Without this, the next frame would take the velocity branch and jump by the whole distance
    // still held in vx and vy.
    if (moveFramesLeft == 0) Stop();
}

void C_ZakoObj::HashState(StateHash& h) const {
    C_ObjBase::HashState(h);
    HashObjectRef(h, linkedParent);
    for (const double v : {moveStartX, moveStartY}) h.Add(v);
    for (const int v : {quadrant, easeIn, easeOut, moveFramesLeft, moveFrames}) h.Add(v);
    for (const bool v : {easedMove, billboard}) h.Add(v);
    for (const double v : {billboardZ, spriteAngle, spriteSpin, aimAngle}) h.Add(v);
    for (const int v : {life, explosionSize, itemCount, killBonus, invulnerableTimer, lastHitColor, lastHitKind, group})
        h.Add(v);
    for (const bool v : {notTarget, intangible, eatsBullets, leaving, showAura}) h.Add(v);
    for (const double v : {auraAngle, auraScale}) h.Add(v);
    // The sheet by its place in the table: the table's address differs between runs.
    h.Add(animSet ? static_cast<int>(animSet - animSets) : -1);
    h.Add(flashFade);
    h.Add(pattern);
    h.Add(patternFlag);
    h.Add(patternParam);
    h.Add(patternReal);
    h.Add(patternWork);
}

bool C_ZakoObj::Update() {
    RunPattern(pattern);
    StepMove();
    if (spriteSpin != 0) spriteAngle += spriteSpin;
    if (auraAngle != 0) auraAngle += 3;
    if (invulnerableTimer != 0) --invulnerableTimer;
    // An enemy whose pattern has just ended it would swallow the ring it died firing.
    if (alive && eatsBullets) {
        TestBulletsAgainst(*this, nullptr, true);
        TestLasersAgainst(*this, nullptr, true);
    }
    StepAnimation();
    hitFlag = 0;
    // Once gone (left, or ended by its pattern) nothing more is counted or dropped.
    if (alive && IsOutsideField(*this, 1) && age > graceFrames) {
        LeaveGroup(group);
        alive = false;
    }
    // The alive test keeps an enemy that has just left the field from being taken out of its group
    // twice.
    if (alive && life <= 0) Die();
    // Coming after Die, this still lets an enemy killed in the same frame drop its items.
    if (leaving) alive = false;
    if (flashFade != 0) {
        // Runs only once something makes it non-zero: from 5 it climbs to 255, and the next step,
        // 260, puts it back to 0.
        flashFade += 5;
        if (flashFade > 255) flashFade = 0;
    }
    ++age;
    if (invulnerableTimer != 0) --invulnerableTimer;
    return alive;
}

void C_ZakoObj::Explode() {
    const bool ownColour = baseColor == lastHitColor;
    PlayEffect(x, explosionSize == 3 ? 8 : ownColour ? 6 : 7);
    SpawnEnemyExplosion(explosionSize, x, y, baseColor);
}

// A last hit of the enemy's own attribute doubles the items, and a non-zero hit kind doubles them
// again: 12 become 24, then 48. The other attribute deals double damage in Damage but earns no
// extra items.
void C_ZakoObj::Die() {
    if (baseColor == lastHitColor) {
        itemCount *= 2;
        if (lastHitKind != 0) itemCount *= 2;
    }
    ScatterItems(x, y, kItemSpeed, itemCount);
    Explode();
    LeaveGroup(group);
    alive = false;
}

int C_ZakoObj::Damage(int amount, int attribute, int kind) {
    // An invulnerable enemy takes nothing, so it cannot be credited again.
    if (invulnerableTimer != 0) return 0;
    if (attribute != baseColor) amount *= 2;
    hitFlag += amount;
    life -= amount;
    lastHitColor = attribute;
    lastHitKind = kind;
    lastHitEnemy = this;
    ScoreDamage(amount);
    PlayEffect(x, 2);
    // Only the hit that takes life from above zero to zero or below is the kill. With 10 life, 6
    // damage of the other attribute counts as 12 and leaves -2, and -2 + 12 is above 0, so the
    // bonus is paid; a further hit finds life already gone and returns 0.
    if (life > 0 || life + amount <= 0) return 0;
    ScoreKill(killBonus);
    return killBonus;
}

void C_ZakoObj::Draw() {
    plat::SetBrightness(brightness, brightness, brightness);
    plat::SetBlendMode(blendMode, blendParam);
    const int d = hitFlag != 0 ? 2 : baseColor;
    int p = 0;
    // Sideways speed picks the picture, with a dead zone of 0.5 either way. In an eased move vx is
    // the whole distance, so the picture keeps to one side until the move ends.
    if (animSet && animSet->animated) p = vx > 0.5 ? 1 : vx < -0.5 ? 2 : 0;
    if (billboard) {
        if (animSet)
            plat::DrawBillboard3D({static_cast<float>(x), static_cast<float>(y), static_cast<float>(billboardZ)},
                                  0.5f, 0.5f, static_cast<float>(64 * scale), static_cast<float>(spriteAngle * kDegToRad),
                                  GetAnimHandle(SetIndex(animSet), p, animCell, d), true);
        return;
    }
    const double px = std::trunc(x), py = std::trunc(y);
    if (showAura)
        plat::DrawRotated(px, py, auraScale, auraAngle * kDegToRad, GetAnimHandle(kAuraSet, 0, 0, d), true);
    if (!animSet) return;
    const int set = SetIndex(animSet);
    const double turn = spriteAngle * kDegToRad;
    // Cross-fades the two attributes' pictures: with blendParam 255 and flashFade 100, the current
    // colour is drawn at 100 and the other at 155. The hit picture, d = 2, has no opposite and
    // takes the plain draw below.
    if (flashFade != 0 && d < 2) {
        plat::SetBlendMode(blendMode, flashFade);
        plat::DrawRotated(px, py, 1.0, turn, GetAnimHandle(set, p, animCell, d), true);
        plat::SetBlendMode(blendMode, blendParam - flashFade);
        plat::DrawRotated(px, py, scale, turn, GetAnimHandle(set, p, animCell, 1 - d), true);
        return;
    }
    plat::DrawRotated(px, py, scale, turn, GetAnimHandle(set, p, animCell, d), true);
}
