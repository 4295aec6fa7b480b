// Card practice of chapter 1: the field empty and the scenery of the boss
// fight, the music of that moment, and at frame 0 the mid-boss gliding in or
// the boss as her card begins. The README lists the figures each starts with.
#include "app/platform/sound.h"
#include "app/sound.h"
#include "chapter1.h"
#include "world/card_practice.h"
#include "world/world_hooks.h"

namespace {

// No script of this chapter brings the mid-bosses on: they come as a
// spawner is expected to bring them, sturdy, from above the player.
constexpr int kFanMidBossPattern = 46, kStreamMidBossPattern = 53;
constexpr int kMidBossKind = 5;  // the large fairy
constexpr int kMidBossLife = 1800;
constexpr int kMidBossFrames = 1800;  // six cycles of its attacks
constexpr int kMidBossGroup = 1;

void BringOnMidBoss(int pattern) {
    EnemyParams p;
    p.group = kMidBossGroup;
    p.pattern = pattern;
    p.kind = kMidBossKind;
    p.colour = 0;
    p.grace = kMidBossFrames;
    p.x = 400;
    p.y = 40;
    p.speed = 3;
    p.angle = 90;
    const int slot = zakoPool.SpawnEnemy(p);
    if (slot >= 0) zakoPool.slots[slot].life = kMidBossLife;
}

}  // namespace

void Chapter1FromCard(StageState& s) {
    if (s.frame != 0) return;
    Chapter1FightScenery();
    StopAllMusic();
    switch (practiceCard) {
        case kCardFanMidBoss:
        case kCardStreamMidBoss:
            PlayMusic(kChapter1Music, plat::kPlayBackground, true);
            BringOnMidBoss(practiceCard == kCardFanMidBoss ? kFanMidBossPattern : kStreamMidBossPattern);
            break;
        default:
            PlayMusic(practiceCard == kCardBloom ? kLastSpellMusic : kBoss1Music, plat::kPlayLoop, false);
            CallHook(stageHooks.spawnBossAtCard, 0, practiceCard - kFirstBossCard);
            break;
    }
}
