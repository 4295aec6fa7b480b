// Play allocates nothing: the pools hold every object and the process list
// keeps its room. Every allocation of this test program is counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "app/models.h"
#include "app/platform/headless/headless.h"
#include "app/platform/random.h"
#include "enemies/bullets/bullet_spawns.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/lasers.h"
#include "enemies/enemy_hooks.h"
#include "enemies/scenery/backgrounds.h"
#include "enemies/scenery/camera3d.h"
#include "world/process_list.h"
#include "world_fixture.h"

namespace {
long allocations = 0;
}  // namespace

// The address sanitizer brings its own operator new; it is not replaced there.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

using AllocationTest = WorldTest;

TEST_F(AllocationTest, SpawningAndDyingAtFullLoadAllocateNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
    RegisterProcess(&player);
    auto fill = [] {
        while (playerShotPool.SpawnPlayerShot(400, 300, -90, 0) != -1) {
        }
        ScatterItems(400, 300, 5, kItemCapacity);
    };
    fill();  // the first fill may grow what was never this full
    for (int frame = 0; frame < 30; ++frame) UpdateAllProcesses();

    const long before = allocations;
    for (int round = 0; round < 3; ++round) {
        fill();
        for (int frame = 0; frame < 30; ++frame) {
            Hold({Action::shotForward});
            UpdateAllProcesses();
        }
    }
    const long made = allocations - before;
    EXPECT_EQ(made, 0);
    EXPECT_GT(ProcessCount(), 1);
}

}  // namespace

namespace {

struct BulletEater : C_ObjBase {
    bool Update() override { return alive; }
    void Draw() override {}
    void Kill() override { ResetObjBase(*this); }
};

// Bullets reuse their slots' command arrays once they have grown; the
// collision passes of the player and of a bullet eater allocate nothing.
TEST_F(AllocationTest, BulletsAtFullLoadAndTheirCollisionPassesAllocateNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
    InstallEnemyHooks();
    player.x = 400;
    player.y = 300;
    RegisterProcess(&player);
    BeginCommandList(1);
    AddListSpeedCommand(1, 5, 2);
    AddListAccelCommand(1, 8, 0.05);
    AddListSpawnCommand(1, 12, 2, 4, OPPOSITE_COLOUR, true, AIM_AT_PLAYER, 2, 10);
    auto fill = [] {
        int slot;
        while ((slot = SpawnBullet(4, 30, 15, 200 + plat::Random(400), 40 + plat::Random(500), plat::Random(359),
                                   2, plat::Random(1))) != -1)
            AttachCommandList(slot, 1);
    };
    BulletEater eater;
    eater.x = 300;
    eater.y = 200;
    eater.hitW = 30;
    fill();  // every slot's command array grows once here
    for (int frame = 0; frame < 30; ++frame) UpdateAllProcesses();

    const long before = allocations;
    for (int round = 0; round < 3; ++round) {
        fill();
        for (int frame = 0; frame < 30; ++frame) {
            TestBulletsAgainst(eater, nullptr, true);
            UpdateAllProcesses();
        }
    }
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GT(currentRecord.absorbed, 0);  // the player's passes did absorb
}

// Beams, curvy lasers and their trails at full load, absorbed by the player
// and erased by an eater, reuse their slots without allocating.
TEST_F(AllocationTest, LasersAtFullLoadAndTheirCollisionPassesAllocateNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
    InstallEnemyHooks();
    player.x = 400;
    player.y = 450;
    player.invincible = 1;
    RegisterProcess(&player);
    auto fill = [] {
        for (int i = 0; i < 20; ++i) {
            const int h = SpawnLaserHead(false, 200 + 20 * i, 30, 90, 1.0, i % 2, 20);
            if (i % 4 == 0) SetLaserStaticMode(h);
            SpawnCurvyLaser(i % 2, 40, i % 3 == 0, 200 + 20 * i, 40, 90, 3);
        }
    };
    BulletEater eater;
    eater.x = 300;
    eater.y = 200;
    eater.hitW = 30;
    fill();
    for (int frame = 0; frame < 30; ++frame) UpdateAllProcesses();

    const long before = allocations;
    for (int round = 0; round < 3; ++round) {
        fill();
        for (int frame = 0; frame < 30; ++frame) {
            TestLasersAgainst(eater, nullptr, true);
            UpdateAllProcesses();
        }
    }
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GT(currentRecord.absorbed, 0);  // the player's passes did absorb
}

}  // namespace

namespace {

// Scenery placed again and again reuses model handles, and drawing it reuses
// the geometry buffers once they have grown.
TEST_F(AllocationTest, SceneryPlacedMovedAndDrawnAllocatesNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
    LoadModels();
    ResetCamera3D();
    SetCameraEye(0, 100, -100);
    SetCameraTarget(0, 0, 0);
    SetCameraUp(0, 1, 0);
    SetCameraNearFar(1, 2000);
    // Killed every frame and placed again once the kill has taken the
    // objects off the list, so each stays listed once.
    auto frame = [](int f) {
        PlaceModel(4, 0, 0, 0, 0);
        PlaceModel(5, 10, 0, -50, 0);
        bg3DPool.slots[10].vz = -1;
        bg3DPool.slots[10].wrapZ = 200;
        PlaceModel(7, 20, 0, 0, 0);
        if (f % 2) StartSpellBackground(3.0, f % 4 / 2);
        UpdateAllProcesses();
        UpdateCamera3D();
        plat::headless::ClearDrawLog();
        DrawAllProcesses();
        for (C_BGObj_3D& o : bg3DPool.slots) o.Kill();
        UpdateAllProcesses();
    };
    for (int f = 0; f < 30; ++f) frame(f);
    const long before = allocations;
    for (int f = 0; f < 200; ++f) frame(f);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_EQ(ProcessCount(), 1);  // the spell background
    int models = 0;
    for (const auto& call : plat::headless::DrawLog()) models += call.op == "model";
    EXPECT_GE(models, 2);
    ClearAllProcesses();
}

}  // namespace
