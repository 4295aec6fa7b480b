/*
 * Runs the bosses: their movement, damage, drawing and the pool that owns them. SpawnBoss creates
 * a boss, registers it with the process list and puts it in a slot; from then on Update runs its
 * pattern first and afterwards carries out the animation, movement and timers. The pool owns the
 * objects while the process list holds plain pointers, so a replaced boss is killed but kept until
 * DestroyAll. The functions at the end are helpers for attribute changes, random picks and
 * achievements.
 */
#include "boss.h"

#include <cmath>

#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/platform/random.h"
#include "app/system_data.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/lasers.h"
#include "enemies/scenery/backgrounds.h"
#include "nocra.h"
#include "world/hud.h"
#include "world/object_helpers.h"
#include "world/play_state.h"
#include "world/process_list.h"
#include "world/state_hash.h"

C_Boss bossPool;

namespace {

constexpr int kPracticeMode = 1;
constexpr int kSpawnInvulnerable = 99999;

int SetIndex(const AnimSet* set) { return static_cast<int>(set - animSets); }

}  // namespace

void C_BossObj::Kill() {
    C_ZakoObj::Kill();
    flashFade = 0;
    phasesDone = phasesBeforeCard = cardsStarted = phase = 0;
}

int C_BossObj::Damage(int amount, int attribute, int kind) {
    // Returns before the enemy rule runs, so a hit during this time leaves the boss's life
    // untouched.
    if (invulnerableTimer > 0) return 0;
    C_ZakoObj::Damage(amount, attribute, kind);
    return 0;
}

void C_BossObj::MoveTo(int frames, double targetX, double targetY) {
    // A zero-frame move would divide by zero; one frame arrives at once.
    if (frames < 1) frames = 1;
    moveStartX = x;
    moveStartY = y;
    easedMove = false;
    moveFrames = 0;
    moveFramesLeft = frames;
    // Speed per frame: from x 400 to 460 in 30 frames gives 2.
    vx = (targetX - x) / frames;
    vy = (targetY - y) / frames;
}

void C_BossObj::StepTimedMove() {
    if (moveFramesLeft == 0) return;
    --moveFramesLeft;
    // In an eased move `vx` and `vy` are the offset from the start point that `e` scales, not a
    // step per frame. The countdown has already run, so the first of 30 frames passes 1 and the
    // last 30.
    if (easedMove) {
        const double e = EaseCurve(easeIn, easeOut, moveFrames - moveFramesLeft, moveFrames);
        x = moveStartX + e * vx;
        y = moveStartY + e * vy;
    } else {
        x += vx;
        y += vy;
    }
    if (moveFramesLeft == 0) Stop();
}

void C_BossObj::HashState(StateHash& h) const {
    C_ZakoObj::HashState(h);
    for (const int v : {phasesDone, phasesBeforeCard, cardsStarted, phase}) h.Add(v);
}

bool C_BossObj::Update() {
    // A replaced boss still listed only leaves the list.
    if (!alive) return false;
    // Runs before StepTimedMove, so a move the pattern starts takes its first step in the same
    // frame.
    RunPattern(pattern);
    StepAnimation();
    hitFlag = 0;
    StepTimedMove();
    // An angle of 0 means the aura does not turn, so a pattern has to set another value to start
    // it.
    if (auraAngle != 0) auraAngle += 3;
    if (eatsBullets) {
        TestBulletsAgainst(*this, nullptr, true);
        TestLasersAgainst(*this, nullptr, true);
    }
    // With no life the timer stands still, so a new boss stays invulnerable until it is given life
    // and its timer is lowered.
    if (life > 0 && invulnerableTimer > 0) --invulnerableTimer;
    if (flashFade != 0) {
        // A switch sets 5; fifty updates later it is 255, and the next one passes the limit and
        // ends the fade at 0.
        flashFade += 5;
        if (flashFade > 255) flashFade = 0;
    }
    return alive;
}

void C_BossObj::Draw() {
    const int d = hitFlag != 0 ? 2 : baseColor;
    const double px = std::trunc(x), py = std::trunc(y);
    if (showAura)
        plat::DrawRotated(px, py, auraScale, auraAngle * kDegToRad, GetAnimHandle(kAuraSet, 0, 0, d), true);
    if (!animSet) return;
    const int set = SetIndex(animSet);
    // Picks the animation by sideways movement: 1 to the right, 2 to the left, 0 when nearly
    // still.
    const int p = vx > 0.1 ? 1 : vx < -0.1 ? 2 : 0;
    plat::SetBrightness(brightness, brightness, brightness);
    // The new attribute fades in over the old one: with `blendParam` 255 and a fade of 55 they are
    // drawn at 55 and 200. The hit picture, 2, has no opposite and is left out.
    if (flashFade != 0 && d < 2 && blendParam >= 250) {
        plat::SetBlendMode(blendMode, flashFade);
        plat::DrawRotated(x, y, scale, 0, GetAnimHandle(set, p, animCell, d), true);
        plat::SetBlendMode(blendMode, blendParam - flashFade);
        plat::DrawRotated(x, y, scale, 0, GetAnimHandle(set, p, animCell, 1 - d), true);
        return;
    }
    plat::SetBlendMode(blendMode, blendParam);
    plat::DrawRotated(x, y, scale, 0, GetAnimHandle(set, p, animCell, d), true);
}

C_BossObj* C_Boss::SpawnBoss(int slot) {
    if (slot < 0 || slot >= kBossSlots) return nullptr;
        if (owned_[slot]) {
        owned_[slot]->Kill();
        // The process list may still point at the old boss, so it is kept alive in memory until
        // its Update has returned false.
        retired_.push_back(std::move(owned_[slot]));
    }
    slots[slot] = nullptr;
    // InstallBossHooks casts the result to C_NocraObj, so another boss type here needs that cast
    // changed too.
    std::unique_ptr<C_BossObj> fresh = std::make_unique<C_NocraObj>();
    C_BossObj& b = *fresh;
    SetupObject(b, 0, 0, 1, 255, 1, 400, 150, 0, 0, 1.0);
    b.animSet = &animSets[kBossAnimSet];
    b.animCells = b.animSet->patterns[0].count;
    b.animWait = 6;
    b.layer = kBossLayer;
    b.life = 0;
    b.invulnerableTimer = kSpawnInvulnerable;
    b.intangible = true;
    b.scale = 0.5;
    b.blendParam = 0;
    b.hitW = b.animSet->hitW;
    b.hitH = b.animSet->hitH;
    b.group = 0;
    ++groupCount[0];
    bossTimer = 0;
    bossTimerRunning = true;
    RegisterProcess(&b);
    // Moving the pointer hands over ownership only; the address registered above stays valid.
    owned_[slot] = std::move(fresh);
    slots[slot] = &b;
    return &b;
}

bool C_Boss::TestBossContact(const C_ObjBase& object, int damage) {
    bool touched = false;
    for (C_BossObj* b : slots) {
        if (!b || !b->alive || b->intangible || b->hitW == 0) continue;
        if (!HitTest(b->x, b->y, b->Hit(), object.x, object.y, object.Hit())) continue;
        // The loop goes on after a hit, so overlapping bosses all take the damage.
        if (damage != 0) b->Damage(damage, object.baseColor, 0);
        touched = true;
    }
    return touched;
}

void C_Boss::CollectBossTargets(TargetList& targets) {
    for (C_BossObj* b : slots)
        if (b && b->alive && b->life > 0 && !b->intangible && !b->notTarget) targets.Add(b);
}

void C_Boss::DestroyAll() {
    for (int i = 0; i < kBossSlots; ++i) {
        slots[i] = nullptr;
        owned_[i].reset();
    }
    // Frees objects the process list may still point at, so the list must not step them
    // afterwards.
    retired_.clear();
}

void SwitchBossAttribute(C_BossObj& boss) {
    // Flipped before the background call below, which needs the new attribute.
    boss.baseColor = 1 - boss.baseColor;
    boss.flashFade += 5;
    ShowPortrait(portraitPanel.mode, portraitPanel.row, 1 - portraitPanel.colour);
    CrossFadeSpellBackground(boss.baseColor);
}

int PickByDifficulty(int a, int b, int c) {
    switch (difficulty) {
        case 0:
            return a;
        case 1:
            return b;
        case 2:
            return c;
        default:
            return 0;
    }
}

int PickRandomOf(std::initializer_list<int> values) {
    // The upper bound is included: three values ask for 0 to 2. The list must not be empty.
    const int k = plat::Random(static_cast<int>(values.size()) - 1);
    return values.begin()[k];
}

double RandomAngle() { return plat::Random(36000) / 100.0; }

int RandomSigned(int n) {
    // Multiplied in 64 bits, then the upper half is kept: for n = 3 a raw draw of 1073741824 times
    // 4 gives 1.
    const std::int64_t product = static_cast<std::int64_t>(plat::RandomRaw()) * (std::int64_t{n} + 1);
    return static_cast<int>(product >> 32);
}

void AwardAchievement(int index) {
    if (!GameCountsForRecords() || playMode == kPracticeMode || !systemData) return;
    if (index >= 0 && index < kAchievements) systemData->achievements[index] = 1;
}
