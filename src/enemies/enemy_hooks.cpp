#include "enemy_hooks.h"

#include "bullets.h"
#include "world/world_hooks.h"

void InstallEnemyHooks() {
    worldHooks.testBullets = [](const C_ObjBase& object, HitArea barrier) {
        return TestBulletsAgainst(object, &barrier, false);
    };
}
