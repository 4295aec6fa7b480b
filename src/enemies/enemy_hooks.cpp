/*
 * Connects the world's hook tables to the enemy, bullet, laser, scenery and stage code, so the
 * world can call them without including their headers. InstallEnemyHooks has to run before any of
 * these hooks is used. Most entries forward straight to a pool or function, and the reset entry
 * gathers several clean-ups in one call.
 */
#include "enemy_hooks.h"

#include "app/resources.h"
#include "enemies/bullets/bullet_commands.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/lasers.h"
#include "enemies/scenery/backgrounds.h"
#include "enemies/scenery/camera3d.h"
#include "enemies/stage/stage_script.h"
#include "enemy.h"
#include "world/state_hash.h"
#include "world/world_hooks.h"

namespace {

// Bosses derive from the enemy class, so a homing target is always one.
C_ZakoObj& AsEnemy(C_ObjBase& target) { return static_cast<C_ZakoObj&>(target); }

}  // namespace

void InstallEnemyHooks() {
    worldHooks.testBullets = [](const C_ObjBase& object, HitArea barrier) {
        // The barrier is this call's own copy, so the pointer is good only until the test returns.
        return TestBulletsAgainst(object, &barrier, false);
    };
    worldHooks.testLasers = [](const C_ObjBase& object, HitArea barrier, bool eraseAll) {
        return TestLasersAgainst(object, &barrier, eraseAll);
    };
    worldHooks.testEnemies = [](const C_ObjBase& object, int damage, int kind) {
        return zakoPool.TestEnemiesAgainst(object, damage, kind);
    };
    worldHooks.targetLife = [](const C_ObjBase& target) { return static_cast<const C_ZakoObj&>(target).life; };
    worldHooks.damageTarget = [](C_ObjBase& target, int amount, int attribute, int kind) {
        // The returned bonus can be dropped because Damage has already passed it to ScoreKill.
        AsEnemy(target).Damage(amount, attribute, kind);
    };
    worldHooks.listEnemyTargets = [](TargetList& targets) { zakoPool.CollectEnemyTargets(targets); };
    worldHooks.resetEnemies = [] {
        zakoPool.Empty();
        bulletPool.Empty();
        laserPool.Empty();
        bg2DPool.Empty();
        bg3DPool.Empty();
        ClearCommandLists();
        // C_ZakoObj::Kill does not touch the group counts, so emptying the pool is not enough to
        // clear them.
        ResetGroupCounts();
    };
    worldHooks.hashEnemies = [](StateHash& h) {
        HashStageState(h);
        HashCamera3D(h);
        HashCommandLists(h);
    };
    worldHooks.stageStep = StageStep;
    worldHooks.resetStageState = ResetStageState;
    worldHooks.updateCamera = UpdateCamera3D;
    worldHooks.resetCamera = ResetCamera3D;
    sceneryReload.applyCamera = ApplyCamera3D;
    sceneryReload.rebuildModelCopies = RebuildModelCopies;
}
