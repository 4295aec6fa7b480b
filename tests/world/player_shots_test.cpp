// Volley shots, release shots and their trails.
#include <gtest/gtest.h>

#include <cmath>

#include "app/platform/draw.h"
#include "hook_recorder.h"
#include "target_stub.h"
#include "world/object_helpers.h"
#include "world/process_list.h"
#include "world_fixture.h"

namespace {

// The nearestTarget hook returns this pointer, so a test can change which target a shot finds
// between two frames.
Target* nearest = nullptr;

class PlayerShotTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        HookRecorder::Install();
        nearest = nullptr;
        // The target hooks go in after HookRecorder::Install, so installing the recorder cannot
        // replace them. They cast without a check, so whatever is passed to a shot as its target
        // has to be a Target.
        worldHooks.targetLife = [](const C_ObjBase& t) { return static_cast<const Target&>(t).life; };
        worldHooks.damageTarget = [](C_ObjBase& t, int amount, int attribute, int kind) {
            Target& target = static_cast<Target&>(t);
            target.damageTaken += amount;
            target.lastAttribute = attribute;
            target.lastKind = kind;
        };
        worldHooks.nearestTarget = [](const C_ObjBase&) -> C_ObjBase* { return nearest; };
    }
    // Frames until the shot in `slot` leaves the process list, at most `limit`.
    static int FramesToLive(const C_PShotObj& shot, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            UpdateAllProcesses();
            if (!shot.alive) return frame;
        }
        // -1 equals no frame number, so a shot that outlives the limit fails the caller's
        // comparison.
        return -1;
    }
};

TEST_F(PlayerShotTest, VolleyShotFliesStraightAndDiesBeyondTheEdge) {
    // Angle -90 is straight up, and a volley shot moves 30 a frame: 100 to 70 first, then 40, 10
    // and -20.
    const int slot = playerShotPool.SpawnPlayerShot(400, 100, -90, 1);
    const C_PShotObj& shot = playerShotPool.slots[slot];
    EXPECT_EQ(shot.layer, 5);
    EXPECT_EQ(shot.hitW, 15);
    UpdateAllProcesses();
    EXPECT_NEAR(shot.y, 70, 1e-6);
    // y 10 is still inside by its radius 15; -20 is beyond.
    EXPECT_EQ(FramesToLive(shot, 10), 3);
    EXPECT_EQ(ProcessCount(), 0);
}

TEST_F(PlayerShotTest, VolleyShotThatHitsFadesForNineFramesOnTheEffectLayer) {
    HookRecorder& hooks = HookRecorder::Get();
    hooks.enemiesHit = true;
    const int slot = playerShotPool.SpawnPlayerShot(400, 300, -90, 0);
    const C_PShotObj& shot = playerShotPool.slots[slot];
    UpdateAllProcesses();
    EXPECT_EQ(hooks.lastDamage, 1);
    EXPECT_EQ(hooks.lastKind, 0);
    EXPECT_EQ(hooks.bossPasses, 1);  // the boss is tested even after an enemy was hit
    // A hit does not remove a volley shot at once. It stays listed as a motionless effect, so its
    // frames can still be counted below.
    EXPECT_TRUE(shot.fading);
    EXPECT_EQ(shot.layer, 9);
    EXPECT_EQ(shot.blendMode, plat::kBlendAdd);
    EXPECT_NEAR(shot.y, 315, 1e-6);  // moved 30, stepped back 45
    EXPECT_EQ(shot.vy, 0);
    EXPECT_EQ(hooks.enemyPasses, 1);
    EXPECT_EQ(FramesToLive(shot, 20), 9);
    EXPECT_EQ(hooks.enemyPasses, 1);  // a fading shot hits nothing more
}

TEST_F(PlayerShotTest, ReleaseShotDiesOnItsFirstHit) {
    HookRecorder& hooks = HookRecorder::Get();
    hooks.enemiesHit = true;
    // Without a target the shot goes through the general enemy test, as a volley shot does, but
    // deals 10 damage of kind 1 and leaves no fading effect behind.
    const int slot = playerShotPool.SpawnHomingShot(1, 150, nullptr);
    UpdateAllProcesses();
    EXPECT_FALSE(playerShotPool.slots[slot].alive);
    EXPECT_EQ(hooks.lastDamage, 10);
    EXPECT_EQ(hooks.lastKind, 1);
}

TEST_F(PlayerShotTest, HomingShotRampsItsTurnAndRetargetsWhenItsTargetDies) {
    Target far(250, 100, 30), other(550, 100, 30);
    player.x = 400;
    player.y = 500;
    // The shot starts to the right while its target is up and to the left, so the shorter turn is
    // anticlockwise and the angles go negative: 0, then -1, then another 2 to -3.
    const int slot = playerShotPool.SpawnHomingShot(0, 0, &far);
    const C_PShotObj& shot = playerShotPool.slots[slot];
    UpdateAllProcesses();
    EXPECT_NEAR(shot.angle, 0, 1e-9);  // age 0: no turn yet
    UpdateAllProcesses();
    EXPECT_NEAR(shot.angle, -1, 1e-9);  // then one degree more per frame of age
    UpdateAllProcesses();
    EXPECT_NEAR(shot.angle, -3, 1e-9);
    EXPECT_EQ(HookRecorder::Get().enemyPasses, 0);  // a shot with a target tests nothing else

    // A life of 0 reported by targetLife marks the target as dead, and the shot then asks
    // nearestTarget for another during its own update.
    far.life = 0;
    nearest = &other;
    UpdateAllProcesses();
    EXPECT_EQ(shot.target, &other);
    EXPECT_EQ(shot.age, 1);  // restarted, then aged
    // The update that finds the new target has age 0 again and so cannot turn. The next one may
    // turn 1 degree, where an age that had run on would allow 4.
    const double heading = shot.angle;
    UpdateAllProcesses();
    EXPECT_NEAR(shot.angle, heading - 1, 1e-9);  // the ramp starts over

    other.life = 0;
    nearest = nullptr;
    UpdateAllProcesses();
    EXPECT_EQ(shot.target, nullptr);
    const double vx = shot.vx, vy = shot.vy;
    UpdateAllProcesses();
    EXPECT_EQ(shot.vx, vx);  // no target left: straight on
    EXPECT_EQ(shot.vy, vy);
}

TEST_F(PlayerShotTest, HomingShotAimsStraightOnceItsGraceHasPassed) {
    Target target(400, 100, 30);
    const int slot = playerShotPool.SpawnHomingShot(0, 0, &target);
    C_PShotObj& shot = playerShotPool.slots[slot];
    // Past its grace the shot gives up the limited turn: from the player at (400, 500) it swings
    // from 0 to -90 in a single frame.
    shot.age = 61;
    UpdateAllProcesses();
    EXPECT_NEAR(shot.angle, std::atan2(100 - 500.0, 0) * kRadToDeg, 1e-9);
}

TEST_F(PlayerShotTest, PointBlankShotIsInvisibleAndHitsItsTargetAtOnce) {
    Target target(300, 200, 30);
    // The shot is placed on the target itself with no speed, so its first update already finds the
    // two touching. The damage arrives through the damageTarget hook, which fills the fields
    // checked below.
    const int slot = playerShotPool.SpawnPointBlankShot(1, &target);
    const C_PShotObj& shot = playerShotPool.slots[slot];
    EXPECT_EQ(shot.x, 300);
    EXPECT_EQ(shot.vx, 0);
    EXPECT_EQ(shot.blendParam, 0);
    UpdateAllProcesses();
    EXPECT_EQ(target.damageTaken, 10);
    EXPECT_EQ(target.lastAttribute, 1);
    EXPECT_EQ(target.lastKind, 1);
    EXPECT_FALSE(shot.alive);
    EXPECT_EQ(LiveCount(playerShotPool), 0);  // and it left no trail
}

TEST_F(PlayerShotTest, TrailsFadeOutAndNeverCollide) {
    HookRecorder& hooks = HookRecorder::Get();
    // Any enemy test would report a hit, so a trail that did collide would show up in enemyPasses.
    hooks.enemiesHit = true;
    const int slot = playerShotPool.SpawnShotTrail(0, 400, 300, 30, 0.75, 2);
    const C_PShotObj& trail = playerShotPool.slots[slot];
    EXPECT_EQ(trail.hitW, 0);
    EXPECT_EQ(FramesToLive(trail, 20), 12);  // 255, then 25 less per frame
    EXPECT_EQ(hooks.enemyPasses, 0);
}

TEST_F(PlayerShotTest, FlyingReleaseShotLeavesATrailEveryFrame) {
    Target target(400, 60, 30);
    // The target is 440 pixels straight ahead, too far to be reached in two frames. Each update
    // adds one trail and none has faded yet, so the live count is the shot plus 1, then plus 2.
    playerShotPool.SpawnHomingShot(0, -90, &target);
    UpdateAllProcesses();
    EXPECT_EQ(LiveCount(playerShotPool), 2);
    UpdateAllProcesses();
    EXPECT_EQ(LiveCount(playerShotPool), 3);
    const C_PShotObj& trail = playerShotPool.slots[1];
    EXPECT_EQ(trail.imageRow, 2);
    EXPECT_EQ(trail.scale, 0.75);
    EXPECT_EQ(trail.blendMode, plat::kBlendAdd);
}

}  // namespace
