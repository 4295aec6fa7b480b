#include "boss_hooks.h"

#include "boss.h"
#include "enemies/stage_script.h"
#include "pattern_catalogue.h"
#include "world/world_hooks.h"

void InstallBossHooks() {
    InstallPatternTable();
    worldHooks.testBosses = [](const C_ObjBase& object, int damage, int) {
        return bossPool.TestBossContact(object, damage);
    };
    worldHooks.listBossTargets = [](TargetList& targets) { bossPool.CollectBossTargets(targets); };
    stageHooks.spawnBoss = [](int slot) { bossPool.SpawnBoss(slot); };
}
