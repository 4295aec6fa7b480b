#include "enemy_hooks.h"

#include "lasers.h"
#include "world/world_hooks.h"

void InstallEnemyHooks() {
    worldHooks.testLasers = [](const C_ObjBase& object, HitArea barrier, bool eraseAll) {
        return TestLasersAgainst(object, &barrier, eraseAll);
    };
}
