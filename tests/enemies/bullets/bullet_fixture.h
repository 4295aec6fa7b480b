#pragma once
// The world fixture with the bullet pool emptied as well, and helpers to
// read what the pool holds.
#include <vector>

#include "enemies/bullets/bullet_spawns.h"
#include "enemies/bullets/bullets.h"
#include "world/process_list.h"
#include "world/world_fixture.h"

class BulletTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        KillBullets();
    }
    void TearDown() override {
        ClearAllProcesses();
        KillBullets();
        WorldTest::TearDown();
    }

    static void KillBullets() {
        for (C_BulletObj& b : bulletPool.slots) b.Kill();
        bulletPool.cursor = 0;
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) UpdateAllProcesses();
    }

    // The live bullets in process-list order.
    static std::vector<C_BulletObj*> Listed() {
        std::vector<C_BulletObj*> found;
        for (int i = 0; i < ProcessCount(); ++i)
            if (auto* b = dynamic_cast<C_BulletObj*>(ProcessAt(i)); b && b->alive) found.push_back(b);
        return found;
    }

    static std::vector<double> Angles() {
        std::vector<double> angles;
        for (C_BulletObj* b : Listed()) angles.push_back(b->angle);
        return angles;
    }
};
