#pragma once
// The world fixture with the enemy hooks in place, an empty enemy pool and
// zeroed group counters; the player stands at the bottom centre.
#include "enemies/enemy.h"
#include "enemies/enemy_hooks.h"
#include "enemies/stage/stage_script.h"
#include "world/world_fixture.h"

class EnemyTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        InstallEnemyHooks();
        EmptyEnemies();
        ResetStageState();
        player.x = 400;
        player.y = 500;
        difficulty = 0;
    }
    void TearDown() override {
        EmptyEnemies();
        WorldTest::TearDown();
    }
    static void EmptyEnemies() {
        ClearAllProcesses();
        for (C_ZakoObj& e : zakoPool.slots) e.Kill();
        zakoPool.cursor = 0;
        ResetGroupCounts();
    }

    // A spawn from the pool; the test fails when it is full.
    static C_ZakoObj& Spawn(const EnemyParams& p) {
        const int slot = zakoPool.SpawnEnemy(p);
        EXPECT_GE(slot, 0);
        return zakoPool.slots[slot < 0 ? 0 : slot];
    }
    // An enemy of `kind` standing still at (x, y) in the field, shootable.
    static C_ZakoObj& Standing(int kind, int colour, double x = 400, double y = 200, int group = 1) {
        EnemyParams p;
        p.group = group;
        p.pattern = 10;
        p.kind = kind;
        p.colour = colour;
        p.grace = 60;
        p.x = x;
        p.y = y;
        C_ZakoObj& e = Spawn(p);
        e.intangible = false;
        return e;
    }
};
