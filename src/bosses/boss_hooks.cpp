#include "boss_hooks.h"

#include "boss.h"
#include "boss_link.h"
#include "bosses/patterns/pattern_catalogue.h"
#include "enemies/stage/stage_script.h"
#include "world/world_hooks.h"

void InstallBossHooks() {
    InstallPatternTable();
    worldHooks.testBosses = [](const C_ObjBase& object, int damage, int) {
        return bossPool.TestBossContact(object, damage);
    };
    worldHooks.listBossTargets = [](TargetList& targets) { bossPool.CollectBossTargets(targets); };
    // A boss that has left the game counts as gone for its own enemies.
    bossLink.bossInSlot0 = []() -> const C_ZakoObj* { return bossPool.IsAlive(0) ? bossPool.slots[0] : nullptr; };
    stageHooks.spawnBoss = [](int slot) { bossPool.SpawnBoss(slot); };
}
