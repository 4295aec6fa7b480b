// The pool search, the process list and the shared object helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/platform/draw.h"
#include "app/platform/headless/headless.h"
#include "app/platform/random.h"
#include "world/items.h"
#include "world/object_helpers.h"
#include "world/process_list.h"
#include "world_fixture.h"

namespace {

struct TestPool : C_MasterBase<C_ItemObj, 1000> {};

struct SearchCase {
    int cursor;
    int busyFrom, busyTo;  // slots busyFrom..busyTo-1 are alive
    int alsoBusyTo;        // and 0..alsoBusyTo-1
    int slot, cursorAfter;
};

// The scans over live slots: slot order, dead marks skipped and dropped, and
// a spawn during the scan reached when it lands ahead, in the same word or a
// later one, as a walk over every slot would reach it.
TEST(LiveSlotScan, VisitsMarkedLiveSlotsInOrderAndReachesSpawnsAhead) {
    static TestPool pool;
    auto spawn = [](int slot) {
        pool.MarkSpawned(slot);
        pool.slots[slot].alive = true;
    };
    for (int slot : {3, 70, 999}) spawn(slot);
    pool.MarkSpawned(5);  // died without a scan noticing
    std::vector<int> seen;
    auto record = [&](C_ItemObj& o) {
        const int slot = static_cast<int>(&o - pool.slots.data());
        seen.push_back(slot);
        if (slot == 3) {
            for (int ahead : {1, 10, 64}) spawn(ahead);  // 1 is behind the scan
        }
    };
    pool.ForEachAlive(record);
    EXPECT_EQ(seen, (std::vector<int>{3, 10, 64, 70, 999}));
    pool.slots[70].alive = false;
    seen.clear();
    pool.ForEachAlive(record);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 10, 64, 999}));
}

class FreeSlotSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(FreeSlotSearch, StartsAtTheCursorAndWrapsOnce) {
    const SearchCase& c = GetParam();
    auto pool = std::make_unique<TestPool>();
    for (int i = c.busyFrom; i < c.busyTo; ++i) pool->slots[i].alive = true;
    for (int i = 0; i < c.alsoBusyTo; ++i) pool->slots[i].alive = true;
    pool->cursor = c.cursor;
    EXPECT_EQ(pool->FindFreeSlot(), c.slot);
    EXPECT_EQ(pool->cursor, c.cursorAfter);
}

INSTANTIATE_TEST_SUITE_P(Pools, FreeSlotSearch,
                         ::testing::Values(SearchCase{700, 700, 1000, 3, 3, 4},      // wraps to the first free
                                           SearchCase{700, 0, 0, 0, 700, 701},       // the cursor's own slot
                                           SearchCase{999, 0, 0, 0, 999, 0},         // the last slot wraps the cursor
                                           SearchCase{5, 5, 1000, 0, 0, 1},          // only slot 0 left
                                           SearchCase{700, 0, 1000, 0, -1, 700},     // full: stops where it began
                                           SearchCase{0, 0, 1000, 0, -1, 0}));       // full from 0

// Logs its updates and draws; registers `child` during its first update.
struct Probe : C_ObjProcess {
    Probe(std::vector<std::string>& log, std::string name, int layerIn, int frames)
        : log(log), name(std::move(name)), frames(frames) {
        layer = layerIn;
    }
    bool Update() override {
        log.push_back("u" + name);
        if (child) RegisterProcess(std::exchange(child, nullptr));
        return --frames > 0;
    }
    void Draw() override { log.push_back("d" + name); }
    void Kill() override { log.push_back("k" + name); }

    std::vector<std::string>& log;
    std::string name;
    int frames;
    Probe* child = nullptr;
};

using ProcessListTest = WorldTest;

TEST_F(ProcessListTest, UpdatesInOrderReachesNewcomersAndDrawsByLayer) {
    std::vector<std::string> log;
    Probe a(log, "A", 5, 99), b(log, "B", 1, 2), c(log, "C", 0, 99);
    a.child = &c;
    RegisterProcess(&a);
    RegisterProcess(&b);
    const std::size_t capacity = ProcessCapacity();

    UpdateAllProcesses();  // C, spawned by A, is updated in the same pass
    DrawAllProcesses();
    EXPECT_EQ(log, (std::vector<std::string>{"uA", "uB", "uC", "dC", "dB", "dA"}));

    log.clear();
    UpdateAllProcesses();  // B answers false and leaves; the order of the rest stays
    EXPECT_EQ(log, (std::vector<std::string>{"uA", "uB", "uC"}));
    ASSERT_EQ(ProcessCount(), 2);
    EXPECT_EQ(ProcessAt(0), &a);
    EXPECT_EQ(ProcessAt(1), &c);

    log.clear();
    ClearAllProcesses();  // last first
    EXPECT_EQ(log, (std::vector<std::string>{"kC", "kA"}));
    EXPECT_EQ(ProcessCount(), 0);
    EXPECT_EQ(ProcessCapacity(), capacity);
}

TEST(RandomRange, EmptyRangesAnswerZeroWithoutADraw) {
    for (const auto& [a, b] : {std::pair{2.0, 2.0}, std::pair{3.0, 1.0}}) {
        plat::SeedRandom(77);
        EXPECT_EQ(RandomRange(a, b), 0.0);
        const std::uint32_t next = plat::RandomRaw();
        plat::SeedRandom(77);
        EXPECT_EQ(next, plat::RandomRaw());
    }
}

TEST(RandomRange, UnitRangeGivesHundredthsFromZeroToOne) {
    plat::SeedRandom(12345);
    double lowest = 2, highest = -1;
    for (int i = 0; i < 3000; ++i) {
        const double v = RandomRange(0, 1);
        ASSERT_EQ(v, std::round(v * 100) / 100) << v;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_EQ(lowest, 0.0);
    EXPECT_EQ(highest, 1.0);
}

struct HitCase {
    double ax, ay;
    HitArea a;
    double bx, by;
    HitArea b;
    bool hit;
};

TEST(HitTest, CirclesUseWholePixelsAndBoxesAreStrict) {
    const HitCase cases[] = {
        {0, 0, {3, 0}, 7.9, 0, {4, 0}, true},     // 7.9 counts as 7: 49 <= 49
        {0, 0, {3, 0}, 8.0, 0, {4, 0}, false},
        {0, 0, {3, 0}, -7.9, -0.9, {4, 0}, true},  // truncated toward zero on both axes
        {0, 0, {0, 0}, 0, 0, {4, 0}, false},       // a radius-0 first area never hits
        {0, 0, {4, 0}, 0, 0, {0, 0}, true},        // a radius-0 second one can be hit
        {0, 0, {10, 5}, 13.9, 0, {4, 0}, true},    // box against a circle taken as a flat box
        {0, 0, {10, 5}, 14.0, 0, {4, 0}, false},
        {0, 0, {10, 5}, 0, 4.9, {4, 0}, true},
        {0, 0, {10, 5}, 0, 5.0, {4, 0}, false},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(HitTest(c.ax, c.ay, c.a, c.bx, c.by, c.b), c.hit) << c.bx << ", " << c.by;
}

struct Sprite : C_ObjBase {
    bool Update() override { return alive; }
    void Draw() override {}
    void Kill() override { ResetObjBase(*this); }
};

TEST(StepAnimation, FourCellsWithWaitOneWrapEveryEighthCall) {
    Sprite s;
    s.Kill();
    s.animCells = 4;
    std::vector<int> cells, wraps;
    for (int call = 1; call <= 24; ++call) {
        if (s.StepAnimation()) wraps.push_back(call);
        cells.push_back(s.animCell);
    }
    EXPECT_EQ(wraps, (std::vector<int>{8, 16, 24}));
    EXPECT_EQ(std::vector<int>(cells.begin(), cells.begin() + 8), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 0}));
}

TEST(IsOutsideField, NeedsToBeBeyondTheEdgeByTheScaledRadius) {
    struct Case {
        double x, y;
        int k;
        bool outside;
    };
    const Case cases[] = {{181, 300, 1, false}, {179, 300, 1, true}, {171, 300, 2, false}, {169, 300, 2, true},
                          {400, 590, 1, false}, {400, 590.5, 1, true}, {620.5, 300, 1, true}, {400, 19, 0, true}};
    Sprite s;
    s.Kill();
    s.hitW = 10;
    for (const Case& c : cases) {
        s.x = c.x;
        s.y = c.y;
        EXPECT_EQ(IsOutsideField(s, c.k), c.outside) << c.x << ", " << c.y << " k " << c.k;
    }
}

TEST(TurnToward, TurnsAtMostTheLimitTowardTheTargetsSide) {
    struct Case {
        double tx, ty;  // target, from an object at the origin moving right at 10
        double angle;   // heading afterwards
        double speed;   // length of the new velocity
    };
    const Case cases[] = {
        {100, 5, std::atan2(5, 100) * kRadToDeg, 10},  // within the limit: straight at it
        {0, 100, 10, 10},                              // below: +10 (clockwise on screen)
        {0, -100, -10, 10},                            // above: -10
        {-100, 0, 10, 10},                             // straight behind: ties turn by +10
        {0, 0, 10, 10},                                // on the target: wanting down, it turns the limit
    };
    for (const Case& c : cases) {
        Sprite s;
        s.Kill();
        s.speed = 10;
        s.vx = 10;
        TurnToward(s, c.tx, c.ty, 10);
        EXPECT_NEAR(s.angle, c.angle, 1e-9) << c.tx << ", " << c.ty;
        EXPECT_NEAR(std::hypot(s.vx, s.vy), c.speed, 1e-9);
    }
}

using ObjectSetup = WorldTest;

TEST_F(ObjectSetup, UsesThePiOfTheGameAndTheRowsHitSizeAndDrawsOnWholePixels) {
    Sprite s;
    s.Kill();
    SetupObject(s, 7, 2, 1, 200, plat::kBlendAdd, 300.7, 200.9, 90, 20, 0.75);
    EXPECT_TRUE(s.alive);
    EXPECT_EQ(s.slotIndex, 7);
    EXPECT_EQ(s.hitW, 12);  // 16 × 0.75
    EXPECT_EQ(s.baseColor, 1);
    EXPECT_EQ(s.brightness, 255);
    // cos(90°) is not 0 with π = 3.1415: cos(1.57075) × 20.
    EXPECT_NEAR(s.vx, 9.2654e-4, 1e-8);
    EXPECT_NEAR(s.vy, 20, 1e-6);

    plat::headless::ClearDrawLog();
    DrawSprite(s, 2.0, 90);
    const auto& log = plat::headless::DrawLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].handle, GetImageHandle(2, 0, 1));
    EXPECT_EQ(log[0].x, 300);
    EXPECT_EQ(log[0].y, 200);
    EXPECT_DOUBLE_EQ(log[0].scale, 1.5);
    EXPECT_DOUBLE_EQ(log[0].angle, 1.57075);
    EXPECT_EQ(log[0].blendMode, plat::kBlendAdd);
    EXPECT_EQ(log[0].blendParam, 200);

    s.Kill();
    EXPECT_FALSE(s.alive);
    EXPECT_EQ(s.anchorX, &s.x);
    EXPECT_EQ(s.anchorAlive, &s.alive);
    EXPECT_EQ(s.baseColor, 2);
    EXPECT_EQ(s.animWait, 1);
}

}  // namespace
