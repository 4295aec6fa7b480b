#include "enemy_hooks.h"

#include "bullets.h"
#include "lasers.h"
#include "world/world_hooks.h"

void InstallEnemyHooks() {
    worldHooks.testBullets = [](const C_ObjBase& object, HitArea barrier) {
        return TestBulletsAgainst(object, &barrier, false);
    };
    worldHooks.testLasers = [](const C_ObjBase& object, HitArea barrier, bool eraseAll) {
        return TestLasersAgainst(object, &barrier, eraseAll);
    };
}
