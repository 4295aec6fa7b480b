#include "boss_hooks.h"

#include "boss.h"
#include "boss_link.h"
#include "nocra.h"
#include "bosses/patterns/pattern_catalogue.h"
#include "enemies/stage/stage_script.h"
#include "world/state_hash.h"
#include "world/world_hooks.h"

void InstallBossHooks() {
    InstallPatternTable();
    worldHooks.testBosses = [](const C_ObjBase& object, int damage, int) {
        return bossPool.TestBossContact(object, damage);
    };
    worldHooks.resetBosses = [] {
        bossPool.DestroyAll();
        bossPool.Empty();
    };
    // The listed bosses hash themselves; here, which slots hold one.
    worldHooks.hashBosses = [](StateHash& h) {
        for (int i = 0; i < kBossSlots; ++i) {
            h.Add(bossPool.slots[i] != nullptr);
            h.Add(bossPool.IsAlive(i));
        }
    };
    worldHooks.listBossTargets = [](TargetList& targets) { bossPool.CollectBossTargets(targets); };
    // A boss that has left the game counts as gone for its own enemies.
    bossLink.bossInSlot0 = []() -> const C_ZakoObj* { return bossPool.IsAlive(0) ? bossPool.slots[0] : nullptr; };
    stageHooks.spawnBoss = [](int slot) { bossPool.SpawnBoss(slot); };
    stageHooks.spawnBossAtCard = [](int slot, int card) {
        // The pool's bosses are the chapter-1 boss.
        if (C_BossObj* boss = bossPool.SpawnBoss(slot)) static_cast<C_NocraObj*>(boss)->EnterAtCard(card);
    };
}
