#pragma once
// The pattern fixture with an empty boss pool; the fight's timer runs down
// as the game update does it.
#include "bosses/boss.h"
#include "bosses/nocra.h"
#include "bosses/patterns/pattern_fixture.h"
#include "world/play_state.h"

class BossTest : public PatternTest {
protected:
    void SetUp() override {
        PatternTest::SetUp();
        bossPool.DestroyAll();
        playMode = 0;
        replayPlayback = false;
        bossTimer = 0;
        bossTimerRunning = false;
    }
    void TearDown() override {
        ClearAllProcesses();
        DestroyCurrentEvent();
        bossPool.DestroyAll();
        PatternTest::TearDown();
    }

    static C_NocraObj& Boss() { return static_cast<C_NocraObj&>(*bossPool.SpawnBoss(0)); }
    // A boss past its entrance, in phase `phase` of the main loop at age 0.
    static C_NocraObj& Fighting(int phase = 0) {
        C_NocraObj& b = Boss();
        Step(501);
        b.phase = phase;
        b.age = 0;
        return b;
    }
    // Bullets of `type` (in `colour`, any when negative) spawned in the frame
    // just run: their first update made them age 1.
    static int SpawnedBullets(int type, int colour = -1) {
        int n = 0;
        for (const C_BulletObj& b : bulletPool.slots)
            n += b.alive && b.age == 1 && b.imageRow == type && (colour < 0 || b.baseColor == colour);
        return n;
    }
    // Game frames: every listed object, then the boss timer.
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            UpdateAllProcesses();
            if (bossTimerRunning && bossTimer > 0) --bossTimer;
        }
    }
};
