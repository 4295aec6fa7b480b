// Play allocates nothing: the pools hold every object and the process list
// keeps its room. Every allocation of this test program is counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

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
