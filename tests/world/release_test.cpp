// Releases: the target list, the shots per target and their launch slots.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "target_stub.h"
#include "world/player.h"
#include "world/process_list.h"
#include "world/release.h"
#include "world/target_list.h"
#include "world_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// What the enemy manager and the boss framework would list.
std::vector<Target*> enemies, bosses;

class ReleaseTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enemies.clear();
        bosses.clear();
        InstallWorldHooks();
        worldHooks.listEnemyTargets = [](TargetList& list) {
            for (Target* t : enemies) list.Add(t);
        };
        worldHooks.listBossTargets = [](TargetList& list) {
            for (Target* t : bosses) list.Add(t);
        };
        worldHooks.targetLife = [](const C_ObjBase& t) { return static_cast<const Target&>(t).life; };
        worldHooks.damageTarget = [](C_ObjBase& t, int amount, int, int) {
            static_cast<Target&>(t).damageTaken += amount;
        };
        player.x = 400;
        player.y = 400;
    }

    static std::vector<double> ShotAngles() {
        std::vector<double> angles;
        for (const C_PShotObj& s : playerShotPool.slots)
            if (s.alive) angles.push_back(s.angle);
        return angles;
    }
    static std::vector<C_ObjBase*> ShotTargets() {
        std::vector<C_ObjBase*> targets;
        for (const C_PShotObj& s : playerShotPool.slots)
            if (s.alive) targets.push_back(s.target);
        return targets;
    }
};

TEST_F(ReleaseTest, WithNothingToAimAtShotsFanOutOfBothSides) {
    struct Case {
        int power;
        std::vector<double> angles;
    };
    const Case cases[] = {
        {1, {150}},
        {3, {210, 150, -30}},
        {4, {210, 150, -30, 30}},
        {12, {190, 170, 200, 160, 210, 150, -10, 10, -20, 20, -30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        worldHooks.release(1, c.power);
        EXPECT_THAT(ShotAngles(), ElementsAreArray(c.angles));
        for (C_ObjBase* t : ShotTargets()) EXPECT_EQ(t, nullptr);
        EXPECT_EQ(playerShotPool.slots[0].baseColor, 1);
        ClearAllProcesses();
        EmptyPools();
    }
}

TEST_F(ReleaseTest, EachTargetGetsEnoughToDieAndSpareShotsGoRound) {
    struct Case {
        std::vector<int> lives;  // nearest first
        int attribute;           // of every target; the release is white
        int power;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {{25}, 1, 5, {5}},              // 2 shots of 20 cover it, 3 spare
        {{10, 30}, 0, 6, {2, 4}},       // 1 + 3 cover them, 2 spare
        {{30}, 0, 3, {3}},              // the last shot covers it exactly
        {{10, 10, 10}, 0, 2, {1, 1, 0}},
        {{100, 10}, 1, 4, {4, 0}},      // not even the first is covered
        {{5, 5, 5}, 1, 12, {4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "power " << c.power << " targets " << c.lives.size());
        std::vector<Target> targets;
        targets.reserve(c.lives.size());
        TargetList list;
        list.Begin(400, 400);
        for (std::size_t i = 0; i < c.lives.size(); ++i) {
            targets.emplace_back(400, 300 - 50.0 * i, c.lives[i], c.attribute);
            list.Add(&targets.back());
        }
        ReleaseCounts counts{};
        DistributeReleaseShots(list, counts, c.power, 0);
        EXPECT_THAT(std::vector<int>(counts.begin(), counts.begin() + c.counts.size()),
                    ElementsAreArray(c.counts));
    }
}

TEST_F(ReleaseTest, TargetsAreOrderedByDistanceTiesInTheOrderListed) {
    Target far(400, 100, 10), near(430, 400, 10), tieA(400, 360, 10), tieB(440, 400, 10), boss(400, 440, 99);
    enemies = {&far, &near, &tieA};
    bosses = {&boss};
    enemies.push_back(&tieB);
    TargetList list;
    BuildTargetList(list, 400, 400);
    ASSERT_EQ(list.Count(), 5);
    // near 30, then three at 40 in the order added: enemies first, then the boss.
    EXPECT_EQ(list[0], &near);
    EXPECT_EQ(list[1], &tieA);
    EXPECT_EQ(list[2], &tieB);
    EXPECT_EQ(list[3], &boss);
    EXPECT_EQ(list[4], &far);
    EXPECT_EQ(worldHooks.nearestTarget(player), &near);
    enemies.clear();
    bosses.clear();
    EXPECT_EQ(worldHooks.nearestTarget(player), nullptr);
}

TEST_F(ReleaseTest, ShotsFollowTheCountsNearestFirst) {
    Target nearer(400, 320, 10, 0), farther(400, 200, 30, 0);
    enemies = {&farther, &nearer};
    worldHooks.release(0, 6);
    const std::vector<C_ObjBase*> aimed = ShotTargets();
    EXPECT_THAT(aimed, ElementsAre(&nearer, &nearer, &farther, &farther, &farther, &farther));
    // The player is not right of either: right slots counting down, then left.
    EXPECT_THAT(ShotAngles(), ElementsAre(20, -30, 30, 160, 210, 150));
}

TEST_F(ReleaseTest, CloseTargetsAreHitWhereTheyStand) {
    struct Case {
        double dx;
        bool pointBlank;
        double angle;  // of a flying shot
    };
    const Case cases[] = {
        {50, true, 0},     // 50 <= 35 + 20
        {-55, true, 0},
        {60, false, 30},   // to the right: a right slot
        {-60, false, 150}, // to the left: a left slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        Target t(400 + c.dx, 400, 10, 1);
        enemies = {&t};
        worldHooks.release(0, 1);
        const C_PShotObj& shot = playerShotPool.slots[0];
        ASSERT_TRUE(shot.alive);
        EXPECT_EQ(shot.target, &t);
        if (c.pointBlank) {
            EXPECT_EQ(shot.x, t.x);
            EXPECT_EQ(shot.blendParam, 0);  // invisible
            UpdateAllProcesses();
            EXPECT_EQ(t.damageTaken, 10);
        } else {
            EXPECT_EQ(shot.angle, c.angle);
            UpdateAllProcesses();
            EXPECT_EQ(t.damageTaken, 0);
        }
        ClearAllProcesses();
        EmptyPools();
    }
}

// A point-blank shot uses up a slot as well: here the left one, so the
// second shot leaves from the right although its target is to the left.
TEST_F(ReleaseTest, PointBlankShotsUseUpTheirSlot) {
    Target close(350, 400, 10, 0), away(250, 200, 30, 0);
    enemies = {&close, &away};
    worldHooks.release(0, 2);
    EXPECT_EQ(playerShotPool.slots[0].target, &close);
    EXPECT_EQ(playerShotPool.slots[0].blendParam, 0);
    EXPECT_EQ(playerShotPool.slots[1].target, &away);
    EXPECT_EQ(playerShotPool.slots[1].angle, 30);
}

}  // namespace
