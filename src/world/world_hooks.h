#pragma once
// What the world asks of the parts built on top of it (enemies, bullets,
// lasers, bosses, the stage script and camera) or beside it (release,
// effects, HUD, in-game dialogs, replays). Each owner fills its entries once
// at start-up. An empty entry does nothing; an empty test finds nothing.
#include <utility>

#include "obj_base.h"

class StateHash;
class TargetList;

struct WorldHooks {
    // Enemy manager: every enemy overlapping `object` takes `damage` with the
    // object's attribute (none when 0); true when any was touched.
    bool (*testEnemies)(const C_ObjBase& object, int damage, int kind) = nullptr;
    // Boss framework: the same for the bosses.
    bool (*testBosses)(const C_ObjBase& object, int damage, int kind) = nullptr;
    // Enemy bullets: those of the object's attribute inside `barrier` are
    // absorbed; true when one of the other attribute touches the object.
    bool (*testBullets)(const C_ObjBase& object, HitArea barrier) = nullptr;
    // Lasers: the same; pushing lasers move the player instead.
    bool (*testLasers)(const C_ObjBase& object, HitArea barrier, bool eraseAll) = nullptr;

    // Enemy manager and boss framework: add every enemy (in pool order) or
    // boss that is alive, has life left and may be targeted.
    void (*listEnemyTargets)(TargetList& list) = nullptr;
    void (*listBossTargets)(TargetList& list) = nullptr;
    // Enemy manager and boss framework: the enemy or boss a release shot homes on.
    int (*targetLife)(const C_ObjBase& target) = nullptr;
    void (*damageTarget)(C_ObjBase& target, int amount, int attribute, int kind) = nullptr;

    // Release: spends `power` on homing shots of `attribute`.
    void (*release)(int attribute, int power) = nullptr;
    // Release: the nearest enemy or boss that can be targeted, or null.
    C_ObjBase* (*nearestTarget)(const C_ObjBase& from) = nullptr;

    // Effects.
    void (*spawnReleaseFlash)(double alphaStep, double x, double y, double scaleStep) = nullptr;
    void (*spawnPetalBurst)(int count, int grace, double x, double y, double maxDistance, double size,
                            int colour) = nullptr;

    // HUD: the attribute switch began; a new stretch of play began.
    void (*noticeSwitch)() = nullptr;
    void (*resetHud)() = nullptr;

    // Stage script: the stage function of `stage` and the wave bookkeeping;
    // the stage state back to frame 0.
    void (*stageStep)(int stage) = nullptr;
    void (*resetStageState)() = nullptr;
    // The world reset, to the state of a fresh program. Enemies, bullets,
    // lasers and backgrounds: every pool empty, every group counter 0, no
    // command list. Boss framework: no boss.
    void (*resetEnemies)() = nullptr;
    void (*resetBosses)() = nullptr;
    // Backgrounds and camera, once per game frame; back to the defaults.
    void (*updateCamera)() = nullptr;
    void (*resetCamera)() = nullptr;

    // In-game dialogs: the last life is lost; the stage's results were shown
    // (the result dialog then ends the game).
    void (*openGameOver)() = nullptr;
    void (*openResult)(int mode) = nullptr;
    // In-game dialogs: the card of a card-practice game has ended.
    void (*openCardResult)() = nullptr;
    // In-game dialogs: opens the pause menu when pause is pressed; nonzero
    // while a dialog holds the game still.
    int (*pauseCheck)() = nullptr;

    // State digest: the enemies' part of the game state (stage script, wave
    // slots, group counters, camera, command lists) and the bosses' (their pool).
    void (*hashEnemies)(StateHash& h) = nullptr;
    void (*hashBosses)(StateHash& h) = nullptr;

    // Replays: empty the recorded input; read slot `slot` into `replayBuffer`.
    void (*clearInputStreams)() = nullptr;
    void (*loadReplay)(int slot) = nullptr;
};

extern WorldHooks worldHooks;

// Fills the entries the world itself owns (release, effects, HUD, replays).
void InstallWorldHooks();

// Calls `hook` when its owner has set it; an empty one answers R().
template <typename R, typename... P, typename... A>
R CallHook(R (*hook)(P...), A&&... args) {
    if (!hook) return R();
    return hook(std::forward<A>(args)...);
}
