#include "player.h"

#include <algorithm>
#include <array>

#include "app/image_table.h"
#include "app/input.h"
#include "app/platform/draw.h"
#include "app/platform/game_math.h"
#include "app/platform/random.h"
#include "app/sound.h"
#include "items.h"
#include "object_helpers.h"
#include "play_state.h"
#include "pools.h"
#include "state_hash.h"
#include "world_hooks.h"

C_Player player;
const PlayerPosRef playerPos{&player.x, &player.y};

namespace {

constexpr int kReleaseCost = 30;  // gauge points per release power
constexpr int kHitInvulnerability = 150;
constexpr int kLostInvulnerability = 9999;
constexpr int kVolleyCooldown = 3;  // a volley every 4 frames while held
constexpr int kLostPetals = 100;

// Barrier scale by switch timer (before its decrement): it shrinks to nothing
// around the middle of the switch and grows back.
constexpr double kBarrierScales[kSwitchFrames + 1] = {1.0, 1.0,  0.85, 0.7,  0.55, 0.4, 0.25, 0.1,
                                                      0.0, 0.0,  0.1,  0.25, 0.4,  0.55, 0.7, 0.85};

// One shot of a volley, for a forward volley; a backward one mirrors dy and turn.
struct VolleyShot {
    double dx, dy, turn;
};
using Volley = std::array<VolleyShot, 5>;
constexpr Volley kFan = {{{-10, 0, -10}, {0, -10, 0}, {10, 0, 10}, {-50, 0, -15}, {50, 0, 15}}};
constexpr Volley kStraight = {{{-25, 0, 0}, {0, -10, 0}, {25, 0, 0}, {-50, 0, 0}, {50, 0, 0}}};

bool Held(Action action) { return input.gameCounts[action] >= 1; }
bool Pressed(Action action) { return input.gameCounts[action] == 1; }

}  // namespace

void C_Player::Kill() {
    ResetObjBase(*this);
    alive = true;
    layer = 6;
    x = 400;
    y = 500;
    speed = kNormalSpeed;
    blendMode = plat::kBlendAlpha;
    blendParam = brightness = 255;
    bodySheets = &animSets[kPlayerAnimSet];
    ghostSheets = &animSets[kGhostAnimSet];
    hitW = bodySheets->hitW;
    hitH = bodySheets->hitH;
    animCells = 4;
    animWait = 3;  // 4 frames per cell
    baseColor = 0;  // white
    targetAttribute = kNoAttribute;
    switchTimer = invulnerableTimer = 0;
    barrierAngle = 0;
    barrierScale = 1.0;
    barrierHitW = imageTable[kBarrierRow].hitW;
    barrierHitH = imageTable[kBarrierRow].hitH;
    shotDirection = kForward;
    shotCooldown = 30;
    releaseRequested = shootingDisabled = invincible = 0;
    visible = 1;
    ghostCell = ghostCounter = 0;
    // From the start of each stretch of play, so that its replay sounds as it was played.
    pushes = 0;
}

void C_Player::HashState(StateHash& h) const {
    C_ObjBase::HashState(h);
    for (const int v : {invulnerableTimer, shotDirection, shotCooldown, targetAttribute, switchTimer}) h.Add(v);
    for (const std::uint8_t v : {slowType, releaseRequested, visible, shootingDisabled, invincible}) h.Add(v);
    for (const int v : {barrierHitW, barrierHitH, barrierAngle}) h.Add(v);
    h.Add(barrierScale);
    for (const int v : {ghostCell, ghostCounter, pushes}) h.Add(v);
    h.AddSet(bodySheets);
    h.AddSet(ghostSheets);
}

bool C_Player::Update() {
    if (age != 0) {
        // An automatic movement suspends the controls.
        --age;
        x += vx;
        y += vy;
        if (age == 0) Stop();
    } else if (alive) {
        Move();
        Slow();
        Switch();
        if (!shootingDisabled) ShootAndRelease();
        Collide();
    }
    HandleHit();
    StepAnimation();
    TurnBarrier();
    if (invulnerableTimer > 0) --invulnerableTimer;
    StepGhosts();
    return alive;
}

void C_Player::Move() {
    vx = vy = 0;
    if (Held(Action::up)) vy = -speed;
    if (Held(Action::down)) vy = speed;
    if (Held(Action::left)) vx = -speed;
    if (Held(Action::right)) vx = speed;
    x = std::clamp(x + vx, kFieldLeft + 16.0, kFieldRight - 16.0);
    y = std::clamp(y + vy, kFieldTop + 16.0, kFieldBottom - 16.0);
}

// Runs after Move, so a change of speed shows from the next frame on.
void C_Player::Slow() {
    if (slowType == 0)
        speed = Held(Action::slow) ? kSlowSpeed : kNormalSpeed;
    else if (slowType == 1 && Pressed(Action::slow))
        speed = speed == kSlowSpeed ? kNormalSpeed : kSlowSpeed;
}

void C_Player::Switch() {
    if (switchTimer > 0) {
        blendParam -= 17;
        barrierScale = kBarrierScales[switchTimer];
        --switchTimer;
        if (switchTimer == 8) {
            baseColor = kNoAttribute;
        } else if (switchTimer == 6) {
            baseColor = targetAttribute;
        } else if (switchTimer == 0) {
            baseColor = targetAttribute;
            targetAttribute = kNoAttribute;
            blendParam = 255;
        }
        const ImageRow& row = imageTable[kBarrierRow];
        barrierHitW = static_cast<int>(row.hitW * barrierScale);
        barrierHitH = static_cast<int>(row.hitH * barrierScale);
    } else if (Pressed(Action::switchAttribute)) {
        switchTimer = kSwitchFrames;
        targetAttribute = baseColor == 0 ? 1 : 0;
        CallHook(worldHooks.noticeSwitch);
    }
}

void C_Player::ShootAndRelease() {
    releaseRequested = Pressed(Action::release) && releaseGauge >= kReleaseCost;
    if (!Switching()) {
        if (shotCooldown > 0)
            --shotCooldown;
        else
            FireVolley();
    }
    if (!releaseRequested) return;
    const int power = releaseGauge / kReleaseCost;
    releaseGauge -= kReleaseCost * power;
    CallHook(worldHooks.release, baseColor == kNoAttribute ? targetAttribute : baseColor, power);
    CallHook(worldHooks.spawnReleaseFlash, 10.0, x, y, 0.2);
    PlayEffect(x, 13);
    currentRecord.releases += power;
    noAttack = false;
}

// Forward wins when both shot buttons are held.
void C_Player::FireVolley() {
    if (Held(Action::shotForward))
        shotDirection = kForward;
    else if (Held(Action::shotBackward))
        shotDirection = kBackward;
    else
        return;
    const double s = shotDirection == kForward ? 1 : -1;
    const Volley& volley = speed == kNormalSpeed ? kFan : kStraight;
    for (const VolleyShot& shot : volley)
        playerShotPool.SpawnPlayerShot(x + shot.dx, y + shot.dy * s, shotDirection + shot.turn * s, baseColor);
    shotCooldown = kVolleyCooldown;
    noAttack = false;
}

// Body contact first, then bullets, lasers and items; the bullets and lasers
// absorbed here apply the absorption in their own update of this frame.
void C_Player::Collide() {
    if (invulnerableTimer == 0 &&
        (CallHook(worldHooks.testEnemies, *this, 0, 0) || CallHook(worldHooks.testBosses, *this, 0, 0)))
        hitFlag = 1;
    if (CallHook(worldHooks.testBullets, *this, Barrier()) && invulnerableTimer == 0) hitFlag = 1;
    if (CallHook(worldHooks.testLasers, *this, Barrier(), false) && invulnerableTimer == 0) hitFlag = 1;
    CollectItems(*this);
}

void C_Player::HandleHit() {
    if (hitFlag == 0 || invulnerableTimer != 0) return;
    invulnerableTimer = kHitInvulnerability;
    hitFlag = 0;
    if (!invincible) {
        if (lives != kUnlimitedLives) --lives;
        ++currentRecord.hitsTaken;
    }
    releaseRequested = 0;
    if (lives < 0) {
        LoseTheGame();
        return;
    }
    PlayEffect(x, 12);
    if (!invincible && currentRecord.sakura > 0) {
        SpillItems(x, y, 10);
        currentRecord.sakura = std::max(0, static_cast<int>(currentRecord.sakura * 0.9));
    }
}

void C_Player::LoseTheGame() {
    PlayEffect(x, 11);
    alive = false;
    invulnerableTimer = kLostInvulnerability;
    for (int i = 0; i < kLostPetals; ++i) {
        // Drawn in this order whether or not the petals can be shown.
        const double a = RandomRange(0, 360);
        const int ra = plat::Random(100);
        const double b = RandomRange(0, 360);
        const int rb = plat::Random(100);
        CallHook(worldHooks.spawnPetalBurst, 1, 60, x + SinCosDegrees(b).cos * rb,
                 y + SinCosDegrees(a).sin * ra, 400.0, 3.0, baseColor);
    }
    CallHook(worldHooks.openGameOver);
}

// White turns clockwise, black counter-clockwise; halfway through a switch
// both apply and the barrier stands still.
void C_Player::TurnBarrier() {
    if (targetAttribute == 1 || baseColor == 0) barrierAngle = barrierAngle >= 360 ? 0 : barrierAngle + 5;
    if (targetAttribute == 0 || baseColor == 1) barrierAngle = barrierAngle <= 0 ? barrierAngle + 360 : barrierAngle - 5;
}

void C_Player::StepGhosts() {
    if (++ghostCounter <= 4) return;
    ghostCounter = 0;
    ghostCell = ghostCell >= 4 ? 0 : ghostCell + 1;
}

void PushPlayer(double angleDegrees) {
    const gm::SineCosine u = SinCosDegrees(angleDegrees);
    player.x += u.cos * 3;
    player.y += u.sin * 3;
    // The sound comes with every seventh push, the first included.
    if (player.pushes == 0) PlayEffect(player.x, 5);
    player.pushes = (player.pushes + 1) % 7;
}
