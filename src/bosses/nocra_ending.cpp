// The end of the fight: the hiding card among decoys, the defeat that credits
// the time left and decides on the barrage bloom, the bloom and its card of
// falling flowers.

#include "app/platform/draw.h"
#include "app/platform/random.h"
#include "app/platform/sound.h"
#include "app/sound.h"
#include "bosses/patterns/pattern_catalogue.h"
#include "enemies/bullets/bullet_spawns.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/lasers.h"
#include "enemies/scenery/backgrounds.h"
#include "enemies/stage/stage_events.h"
#include "nocra.h"
#include "world/card_practice.h"
#include "world/effect_routines.h"
#include "world/effects.h"
#include "world/hud.h"
#include "world/play_state.h"
#include "world/player.h"

namespace {

constexpr double kCentre = 400;
constexpr int kMediumBall = 5;
constexpr int kDecoyPattern = 13, kFamiliarPattern = 17, kFlowerPattern = 18;
constexpr int kDecoyGroup = 50;
constexpr int kHidingCycleEnd = 210;
constexpr int kRevealAge = 90;
constexpr int kBallRow = 19;
constexpr int kBloomRate = 100;
constexpr int kBloomFrames = 1860;
constexpr int kBloomLife = 1080;
constexpr int kBloomCard = 4;
constexpr int kCutInRow = 59, kBloomCutInRow = 60;
constexpr int kFlowerRows = 30, kFlowerColumns = 9;

// Attributes of each row of flowers, left to right: a checkerboard, stripes,
// then two diamond-shaped blossoms, then stripes again.
constexpr char kFlowerRowsText[kFlowerRows][kFlowerColumns + 1] = {
    "010101010", "101010101", "010101010", "101010101", "111000111", "000111000", "111000111", "000111000",
    "111000111", "111101111", "110010011", "100111001", "001111100", "011101110", "001111100", "100111001",
    "110010011", "111101111", "110010011", "100111001", "001111100", "011101110", "001111100", "100111001",
    "110010011", "111101111", "111000111", "000111000", "111000111", "000111000",
};

EnemyParams BossEnemy(const C_NocraObj& b, int pattern, int colour, int patternParam) {
    EnemyParams p;
    p.group = 0;
    p.pattern = pattern;
    p.kind = 0;
    p.colour = colour;
    p.grace = 60;
    p.patternParam = patternParam;
    p.x = b.x;
    p.y = b.y;
    return p;
}

void ReleaseFlashes(const C_NocraObj& b, int count) {
    for (int k = 1; k <= count; ++k) SpawnReleaseFlash(2, b.x, b.y, k / 10.0);
}

// The rings and the black and white petals a beaten card goes out with.
void Burst(const C_NocraObj& b) {
    ReleaseFlashes(b, 6);
    SpawnPetalBurst(50, 150, b.x, b.y, 400, 5, 0);
    SpawnPetalBurst(50, 150, b.x, b.y, 400, 5, 1);
}

// Starts `d` pixels out along `angle` and falls onto the moving boss in `frames` while it fades in.
void FallingInParticle(C_NocraObj& b, int frames, double angle, double d, double scale, int colour) {
    const int slot = effectPool.SpawnEffect(0, kBallRow, plat::kBlendAdd, b.x, b.y, angle, 0, scale, colour);
    if (slot == -1) return;
    C_EffectObj& e = effectPool.slots[slot];
    e.anchorX = &b.x;
    e.anchorY = &b.y;
    e.graceFrames = frames;
    e.alphaStep = 255 / frames;
    e.radius = d;
    e.radiusStep = d / frames;
    e.moveRoutine = effect::Orbit;
}

// The side panel and the portrait back to normal play.
void HandBackTheHud() {
    hudShow.fill(true);
    hudShow[kHudBossTimer] = false;
    ShowPlayerPortrait();
}

}  // namespace

// Card 3: the boss vanishes to one corner of a hexagon while five decoys take
// the others; it shows itself with a ring at age 90 of every 211-frame cycle.
void C_NocraObj::FinalCard() {
    if (age == 0) {
        SwitchBossAttribute(*this);
        ShowPortrait(kPortraitCutIn, kCutInRow, baseColor);
        const int hideAt = plat::Random(5);
        const HexagonSpot spot = DrawHexagonSpot(hideAt);
        MoveTo(30, spot.x, spot.y);
        for (int k = 0; k < 6; ++k) {
            if (k == hideAt) continue;
            EnemyParams decoy = BossEnemy(*this, kDecoyPattern, plat::Random(1), k);
            decoy.group = kDecoyGroup;
            zakoPool.SpawnEnemy(decoy);
        }
        patternParam = 60;
        blendParam = 0;
        intangible = true;
    }
    if (age == patternParam) SpawnConvergingRipple(30, &x, 3, &y);
    if (age == kRevealAge) {
        SpawnBulletRing(kMediumBall, x, y, PickByDifficulty(30, 60, 90), 0, 3, baseColor);
        blendParam = 255;
        intangible = false;
    }
    if (age <= 75) AttributeSpark(*this, 15, 7.5, 3.5);
    age = age < kHidingCycleEnd ? age + 1 : 0;
    if (bossTimer / 60 == 0 || life <= 0) {
        CloseCard();
        EndCard(false);
        SpawnPetalBurst(50, 90, x, y, 400, 3, baseColor);
        PlayEffect(kCentre, 8);
        pattern = 6;
        invulnerableTimer = 9999;
        age = 0;
    }
}

// Credits the seconds left, then after 250 frames either ends the stage or,
// at a spring rate of 100 or more over this chapter, begins the bloom.
void C_NocraObj::Defeat() {
    if (age == 0) {
        clearBonusSeconds += bossTimer / 60;
        stageCleared = true;
        bossTimerRunning = false;
        MoveTo(150, 400, 150);
        intangible = true;
    }
    if (age <= 240) {
        EraseAllBullets();
        FadeAllLasers();
        const double scale = (plat::Random(100) + 200) / 100.0;
        const double speed = (plat::Random(900) + 100) / 100.0;
        const double angle = RandomAngle();
        const int colour = plat::Random(6);
        SpawnSpark(60, x, y, angle, speed, scale, plat::kBlendAdd, kBallRow, colour);
    }
    if (age >= 120 && age <= 210 && age % 2 == 0) {
        for (int i = 0; i < 7; ++i) {
            const double scale = (plat::Random(100) + 50) / 100.0;
            const int d = plat::Random(490) + 10;
            const double angle = plat::Random(36000) / 100.0;
            FallingInParticle(*this, 240 - age, angle, d, scale, i);
        }
    }
    if (age == 120) PlayEffect(kCentre, 9);
    if (age == 240) Burst(*this);
    if (age == 240 || age == 245 || age == 250) PlayEffect(kCentre, 8);
    if (age < 250) {
        ++age;
        return;
    }
    age = 0;
    AwardAchievement(0);
    if (currentRecord.hitsTaken == 0) AwardAchievement(1);
    if (StageSpringRate(currentRecord) < kBloomRate) {
        alive = false;
        StartStageResult();
        player.shootingDisabled = 1;
    } else {
        blendParam = 0;
        StopAllMusic();
        pattern = 7;
        cardsStarted = 0;
        life = 0;
        bossTimer = 0;
        bossTimerRunning = true;
        invulnerableTimer = 18000;
    }
    HandBackTheHud();
}

// 271 frames of gathering ripples into the bloom card, with its own music.
void C_NocraObj::Bloom() {
    if (age == 0) intangible = true;
    if (age == 100) {
        SpawnSwirl(baseColor, 100, &x, &y, 4, true);
        SpawnConvergingRipple(100, &x, 5, &y);
    }
    if (age == 130) SpawnConvergingRipple(70, &x, 5, &y);
    if (age == 160) SpawnConvergingRipple(40, &x, 5, &y);
    if (age == 200) {
        StartBloom();
        player.invincible = 1;  // a hit ends the bloom card but costs nothing
        StartSpellBackground(3.0, baseColor);
        StopAllMusic();
        PlayMusic(kLastSpellMusic, plat::kPlayLoop, false);
    }
    if (age < 270) {
        ++age;
        return;
    }
    BeginBloomCard();
}

void C_NocraObj::BeginBloomCard() {
    age = 0;
    blendParam = 255;
    intangible = false;
    baseColor = 1;
    for (const double step : {0.7, 0.5, 0.3}) SpawnReleaseFlash(2, x, y, step);
    hudShow.fill(true);
    ShowPortrait(kPortraitCutIn, kBloomCutInRow, baseColor);
    StartSpellDeclaration(1, kBloomCard, this);
    pattern = 8;
    invulnerableTimer = 0;
    cardsStarted = 0;
    phase = 0;
    phasesDone = 0;
    phasesBeforeCard = 5;
    bossTimer = kBloomFrames;
    bossTimerRunning = true;
    life = kBloomLife;
    BeginCard(kCardBloom);
}

// Card 4: familiars thrown up, and a row of flowers falling in every half
// second; it ends with the boss beaten, the time up, or the first hit taken.
void C_NocraObj::BloomCard() {
    if (age == 0) {
        const int pairs = PickByDifficulty(0, 3, 4);
        const int ring = PickByDifficulty(0, 16, 24);
        for (int pair = 0; pair < pairs; ++pair) {
            for (const int from : {-90, -135}) {
                EnemyParams familiar = BossEnemy(*this, kFamiliarPattern, baseColor, ring);
                familiar.speed = 5;
                familiar.patternReal = 3;
                familiar.angle = plat::Random(45) + from;
                zakoPool.SpawnEnemy(familiar);
            }
        }
        patternParam = 0;
    }
    if (age >= 60 && (age - 60) % 30 == 0) {
        for (int i = 0; i < kFlowerColumns; ++i) {
            EnemyParams flower = BossEnemy(*this, kFlowerPattern, kFlowerRowsText[patternParam][i] - '0', 0);
            flower.x = 200 + 50 * i;
            flower.y = 50;
            flower.angle = 90;
            zakoPool.SpawnEnemy(flower);
        }
        patternParam = (patternParam + 1) % kFlowerRows;
    }
    age = age < 9999 ? age + 1 : 0;
    if (life <= 0) {
        EraseAllBullets();
        FadeAllLasers();
        AwardAchievement(2);
        bloomBonusSeconds += bossTimer / 60;
        Burst(*this);
        PlayEffect(kCentre, 8);
    }
    if (life > 0 && bossTimer / 60 != 0 && player.invulnerableTimer <= 0) return;
    EndCard(player.invulnerableTimer > 0);
    life = 0;
    ReleaseFlashes(*this, 3);
    CloseCard();
    EraseAllBullets();
    FadeAllLasers();
    alive = false;
    HandBackTheHud();
    StartStageResult();
    player.shootingDisabled = 1;
    player.invincible = 0;
}
