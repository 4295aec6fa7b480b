#pragma once
// A fresh world with an empty laser pool; the player stands at (400, 500)
// in white, not registered.
#include <vector>

#include "enemies/bullets/lasers.h"
#include "world/world_fixture.h"

class LaserTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        EmptyLasers();
        player.x = 400;
        player.y = 500;
        player.baseColor = 0;
    }
    void TearDown() override {
        ClearAllProcesses();
        EmptyLasers();
        WorldTest::TearDown();
    }

    static void EmptyLasers() {
        for (C_LaserObj& l : laserPool.slots) l.Kill();
        laserPool.cursor = 0;
    }

    // Live lasers other than `except`, in slot order.
    static std::vector<C_LaserObj*> Pieces(int except = -1) {
        std::vector<C_LaserObj*> pieces;
        for (C_LaserObj& l : laserPool.slots)
            if (l.alive && l.slotIndex != except) pieces.push_back(&l);
        return pieces;
    }

    static C_LaserObj& Laser(int index) { return laserPool.slots[index]; }
};
