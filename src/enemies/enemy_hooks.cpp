#include "enemy_hooks.h"

#include "app/resources.h"
#include "backgrounds.h"
#include "bullets.h"
#include "camera3d.h"
#include "lasers.h"
#include "world/world_hooks.h"

void InstallEnemyHooks() {
    worldHooks.testBullets = [](const C_ObjBase& object, HitArea barrier) {
        return TestBulletsAgainst(object, &barrier, false);
    };
    worldHooks.testLasers = [](const C_ObjBase& object, HitArea barrier, bool eraseAll) {
        return TestLasersAgainst(object, &barrier, eraseAll);
    };
    worldHooks.updateCamera = UpdateCamera3D;
    worldHooks.resetCamera = ResetCamera3D;
    sceneryReload.applyCamera = ApplyCamera3D;
    sceneryReload.rebuildModelCopies = RebuildModelCopies;
}
