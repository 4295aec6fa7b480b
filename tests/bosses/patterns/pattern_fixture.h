#pragma once
// The enemy fixture with the pattern table installed and empty bullet and
// laser pools.
#include <vector>

#include "bosses/boss_hooks.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/lasers.h"
#include "enemies/enemy_fixture.h"

class PatternTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        InstallBossHooks();
        EmptyShots();
    }
    void TearDown() override {
        EmptyShots();
        EnemyTest::TearDown();
    }
    static void EmptyShots() {
        for (C_BulletObj& b : bulletPool.slots) b.Kill();
        for (C_LaserObj& l : laserPool.slots) l.Kill();
        bulletPool.cursor = laserPool.cursor = 0;
    }

    static EnemyParams Params(int pattern, int kind = 4, double x = 300, double y = 150) {
        EnemyParams p;
        p.group = 1;
        p.pattern = pattern;
        p.kind = kind;
        p.grace = 300;
        p.x = x;
        p.y = y;
        p.speed = 1;
        p.angle = 90;
        return p;
    }
    // Runs every listed object for `frames` frames.
    static void Frames(int frames) {
        for (int i = 0; i < frames; ++i) UpdateAllProcesses();
    }
    static int Bullets() { return LiveCount(bulletPool); }
    static int Lasers() { return LiveCount(laserPool); }
    // The ages at which the enemy fired: bullets or lasers appeared.
    static std::vector<int> FiringAges(C_ZakoObj& e, int frames) {
        std::vector<int> ages;
        for (int i = 0; i < frames && e.alive; ++i) {
            const int before = Bullets() + Lasers();
            const int age = e.age;
            e.Update();
            if (Bullets() + Lasers() > before) ages.push_back(age);
        }
        return ages;
    }
};
