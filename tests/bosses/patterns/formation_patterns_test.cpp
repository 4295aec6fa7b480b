/*
 * Checks groups of enemies that are spawned by one of their own: satellites round a leader,
 * shields and beams round a cross core, and chain members let out by a hatch. Frames steps the
 * whole world, so leader, followers and lasers act on each other in their usual order. Followers
 * read the leader's position, life, alive flag or patternReal, and the tests steer them by writing
 * those fields. A frame count n takes a new enemy through ages 0 to n - 1, which is where the odd
 * numbers such as 49, 61 and 121 come from.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "bosses/patterns/pattern_catalogue.h"
#include "pattern_fixture.h"
#include "world/object_helpers.h"
#include "world/scoring.h"

namespace {

// Living enemies in slot order, which the tests also take as the order of spawning. The pointers
// go on naming the same slots after an enemy dies, so a saved list can be used to watch members
// go, while a new call leaves the dead out.
std::vector<C_ZakoObj*> WithPattern(int pattern) {
    std::vector<C_ZakoObj*> found;
    for (C_ZakoObj& e : zakoPool.slots)
        if (e.alive && e.pattern == pattern) found.push_back(&e);
    return found;
}

// A beam may consist of several laser objects. The trailing ones point to their head, so counting
// those without one gives one entry per beam.
std::vector<C_LaserObj*> LaserHeads() {
    std::vector<C_LaserObj*> heads;
    for (C_LaserObj& l : laserPool.slots)
        if (l.alive && l.head == nullptr) heads.push_back(&l);
    return heads;
}

double Distance(const C_ObjBase& a, double x, double y) { return std::hypot(a.x - x, a.y - y); }

class FormationTest : public PatternTest {
protected:
    // Bullets that appeared over `frames` frames, also those that left the field since.
    static int BulletsFiredOver(int frames) {
        // Compares the alive flag of each slot before and after each frame. A plain count at the
        // end would miss bullets that have already left the field.
        int fired = 0;
        for (int i = 0; i < frames; ++i) {
            std::vector<bool> before;
            for (const C_BulletObj& b : bulletPool.slots) before.push_back(b.alive);
            Frames(1);
            for (size_t k = 0; k < before.size(); ++k) fired += !before[k] && bulletPool.slots[k].alive;
        }
        return fired;
    }
    static C_ZakoObj& SatelliteLeader(int satellites, int patternParam, int grace = 800) {
        EnemyParams p = Params(8, 5, 400, 100);
        // For pattern 8 patternReal is the number of satellites, and a patternParam of 1 makes the
        // leader fire rings of its own at difficulties 1 and 2.
        p.patternReal = satellites;
        p.patternParam = patternParam;
        p.grace = grace;
        p.speed = 2;
        p.angle = 90;
        return Spawn(p);
    }
    static C_ZakoObj& CrossCore(int grace = 400) {
        EnemyParams p = Params(31, 5, 400, 200);
        p.speed = 0;
        p.grace = grace;
        return Spawn(p);
    }
};

TEST_F(FormationTest, SatellitesSpreadRoundTheLeaderAndGrowToTheirRadiusOnIt) {
    C_ZakoObj& leader = SatelliteLeader(6, 0);
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        const std::vector<C_ZakoObj*> satellites = WithPattern(7);
        ASSERT_EQ(satellites.size(), 6u);
        // The radius grows by 1 a frame from 0: frame 1 places them on the leader, frame 51 at 50,
        // and there it stays.
        const double r = std::min(frame - 1, 50);  // the radius they were placed at
        for (size_t i = 0; i < satellites.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " satellite " << i);
            const C_ZakoObj& s = *satellites[i];
            ASSERT_NEAR(Distance(s, leader.x, leader.y), r, 1e-9);
            // Six satellites start 60 degrees apart and turn 2 degrees a frame, so satellite 2 in
            // frame 11 stands at 120 + 20 = 140 degrees, 10 from the leader.
            const double a = (60.0 * i + 2 * (frame - 1)) * kDegToRad;
            EXPECT_NEAR(s.x, leader.x + r * std::cos(a), 1e-9);
            EXPECT_NEAR(s.y, leader.y + r * std::sin(a), 1e-9);
        }
    }
}

TEST_F(FormationTest, SatelliteLeaderVolleysByDifficultyAndParameter) {
    struct Case {
        int d, patternParam, bullets;
    };
    // Up to age 120: each satellite's first volley at 60, the leader's first ring at 120.
    for (const Case c : {Case{0, 1, 0}, Case{1, 0, 4}, Case{1, 1, 4 + 12}, Case{2, 1, 4 * 5 + 24}}) {
        SCOPED_TRACE(testing::Message() << "d " << c.d << " param " << c.patternParam);
        EmptyEnemies();
        EmptyShots();
        difficulty = c.d;
        SatelliteLeader(4, c.patternParam);
        EXPECT_EQ(BulletsFiredOver(121), c.bullets);
        for (const C_ZakoObj* s : WithPattern(7)) EXPECT_FALSE(s->intangible);  // tangible from 60 even at d 0
    }
}

TEST_F(FormationTest, SatelliteLeaderWarnsAtSixtyAndLeavesAfterItsGrace) {
    C_ZakoObj& leader = SatelliteLeader(2, 0, 800);
    Frames(60);
    EXPECT_TRUE(LaserHeads().empty());
    EXPECT_NE(leader.vy, 0);
    // The update at age 60 stops the leader and starts the laser.
    Frames(1);
    ASSERT_EQ(LaserHeads().size(), 1u);
    const C_LaserObj& laser = *LaserHeads()[0];
    // The laser's own grace is 800 - 120 = 680 frames, set apart from its 60 frames of warning.
    EXPECT_EQ(laser.graceFrames, 800 - 120);
    EXPECT_EQ(laser.warnFrames, 60);
    // The laser watches the leader's own alive flag through this pointer, so it can tell when the
    // leader has gone.
    EXPECT_EQ(laser.anchorAlive, &leader.alive);
    EXPECT_EQ(leader.vy, 0);
    // Brings the total to 801 updates, the last of them at age 800.
    Frames(801 - 61);
    EXPECT_EQ(leader.vy, 0);  // still waiting at age 800
    Frames(1);
    EXPECT_NEAR(leader.vy, 2, 1e-6);  // leaves the way it came, at age 801
}

TEST_F(FormationTest, SatellitesFollowTheLeaderEachFrameAndKeepItsLastPlaceWhenItLeaves) {
    C_ZakoObj& leader = SatelliteLeader(3, 0);
    Frames(80);
    leader.x += 37;  // wherever the leader goes, they circle it in the same frame
    Frames(1);
    for (const C_ZakoObj* s : WithPattern(7)) EXPECT_NEAR(Distance(*s, leader.x, leader.y), 50, 1e-9);
    const double lastX = leader.x, lastY = leader.y;
    // The life is left as it was. The satellites take this as leaving, not as a defeat, and stay
    // alive round the last position they saw.
    leader.alive = false;  // gone from the field, not destroyed
    Frames(30);
    const std::vector<C_ZakoObj*> satellites = WithPattern(7);
    ASSERT_EQ(satellites.size(), 3u);
    for (const C_ZakoObj* s : satellites) EXPECT_NEAR(Distance(*s, lastX, lastY), 50, 1e-9);
}

TEST_F(FormationTest, CrossCoreSettlesThenRaisesShieldsAndATurningCross) {
    for (int d : {0, 1, 2}) {
        SCOPED_TRACE(d);
        EmptyEnemies();
        EmptyShots();
        difficulty = d;
        C_ZakoObj& core = CrossCore();
        // Ages 0 to 48. The update at 49 then ends the entrance and, in one step, makes the core
        // tangible, sets its life and raises the shields and beams.
        Frames(49);
        EXPECT_GT(core.scale, 1);
        EXPECT_TRUE(core.intangible);
        EXPECT_TRUE(LaserHeads().empty());
        Frames(1);
        EXPECT_EQ(core.scale, 1);
        EXPECT_EQ(core.brightness, 255);
        EXPECT_FALSE(core.intangible);
        EXPECT_EQ(core.life, 600);
        EXPECT_EQ(WithPattern(32).size(), 4u);
        const std::vector<C_LaserObj*> beams = LaserHeads();
        ASSERT_EQ(beams.size(), 4u);
        for (const C_LaserObj* beam : beams) {
            EXPECT_EQ(beam->emitMode, kStaticSegments);
            EXPECT_EQ(beam->warnFrames, 90);
            EXPECT_EQ(beam->anchorAlive, &core.alive);
            ASSERT_EQ(beam->commands.size(), 1u);
            // The beams turn at 1.5 degrees a frame at difficulty 2 and 0.5 at the others; the
            // minus sign makes it anticlockwise.
            EXPECT_EQ(beam->commands[0].value, d == 2 ? -1.5 : -0.5);
        }
    }
}

TEST_F(FormationTest, ShieldsOrbitOutToAHundredAndShrinkAwayAfterGrace) {
    C_ZakoObj& core = CrossCore(200);
    Frames(50);  // the shields appear as the core settles, at its age 49
    std::vector<C_ZakoObj*> shields = WithPattern(32);
    ASSERT_EQ(shields.size(), 4u);
    C_ZakoObj& shield = *shields[1];  // set out at 90 degrees
    EXPECT_TRUE(shield.notTarget && shield.eatsBullets);
    EXPECT_EQ(shield.graceFrames, 200);
    Frames(60);  // 61 updates: out to 100 in 50 of them
    EXPECT_EQ(shield.patternReal, 100);
    EXPECT_NEAR(Distance(shield, core.x, core.y), 100, 1e-9);
    // The shield was already updated once in the frame that spawned it, so 61 steps of 0.3 degrees
    // take it from 90 to 108.3.
    EXPECT_NEAR(shield.angle, 90 + 0.3 * 61, 1e-9);
    while (shield.age < 200) Frames(1);
    Frames(49);
    EXPECT_TRUE(shield.alive);
    Frames(1);  // radius 0 fifty frames after grace
    EXPECT_FALSE(shield.alive);
    EXPECT_TRUE(core.alive);
}

TEST_F(FormationTest, CrossTurnsUntilItsBeamsBurnOutThenTheCoreFades) {
    difficulty = 2;
    C_ZakoObj& core = CrossCore(100);
    Frames(60);
    const std::vector<C_LaserObj*> beams = LaserHeads();
    ASSERT_EQ(beams.size(), 4u);
    const double before = beams[0]->angle;
    Frames(10);
    // Ten frames at 1.5 degrees, the rate for difficulty 2.
    EXPECT_NEAR(beams[0]->angle, before - 15, 1e-9);  // anticlockwise, 1.5 a frame
    Frames(90);  // their lifetime is the core's grace
    EXPECT_TRUE(beams[0]->fading);
    EXPECT_TRUE(core.alive);
    while (core.age < 205) Frames(1);
    EXPECT_FALSE(core.intangible);
    Frames(1);  // grace + 105: the fade begins
    EXPECT_TRUE(core.intangible);
    // The fade takes 5 from 255 each frame. One step is done here, and 50 more bring it to 0 and
    // remove the core.
    EXPECT_EQ(core.brightness, 250);
    EXPECT_GT(core.scale, 1);
    Frames(50);
    EXPECT_FALSE(core.alive);
}

TEST_F(FormationTest, DestroyedCrossTakesItsShieldsAndEarnsItsAchievementOnlyInPlay) {
    struct Case {
        int mode;
        bool replay, earned;
    };
    for (const Case c : {Case{0, false, true}, Case{1, false, false}, Case{0, true, false}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " replay " << c.replay);
        EmptyEnemies();
        EmptyShots();
        currentRecord = StageRecord{};
        // The achievement outlives a round, so without this the first case, which earns it, would
        // make the later ones look earned as well.
        systemData->achievements[4] = 0;
        playMode = c.mode;
        replayPlayback = c.replay;
        C_ZakoObj& core = CrossCore();
        // Past the 50 frames of settling, during which the core is intangible. The hits that
        // follow use the attribute opposite to the core's own.
        Frames(80);
        while (core.life > 0) core.Damage(100, 1 - core.baseColor, 0);
        Frames(1);
        EXPECT_FALSE(core.alive);
        // One more frame for the shields and beams to notice that the core has gone.
        Frames(1);
        for (const C_LaserObj* beam : LaserHeads()) EXPECT_TRUE(beam->fading);  // tied to the core
        EXPECT_TRUE(WithPattern(32).empty());
        EXPECT_EQ(currentRecord.destroyed, 1 + 4);  // the shields are credited as kills
        EXPECT_EQ(systemData->achievements[4] != 0, c.earned);
    }
    // These are globals, and the last case leaves a replay running; later tests expect ordinary
    // play.
    playMode = 0;
    replayPlayback = false;
}

// ChainDelay maps a position to the frame on which the member there explodes. Sorting the 30 cells
// by delay and finding each one next to the one before shows that the explosions run along a
// single unbroken path.
TEST_F(FormationTest, ChainDelaysSpiralInFromTheTopLeftCell) {
    // Every cell's centre, in the order of its delay.
    std::vector<std::pair<int, std::pair<int, int>>> cells;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 5; ++column)
            cells.push_back({ChainDelay(200 + 100 * column, 50 + 100 * row), {row, column}});
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells.front().first, 30);
    EXPECT_EQ(cells.front().second, std::make_pair(0, 0));
    // The last cell goes at 30 + 285 = 315.
    EXPECT_EQ(cells.back().first - cells.front().first, 285);
    for (size_t i = 1; i < cells.size(); ++i) {
        SCOPED_TRACE(cells[i].first);
        // Strictly less: no two cells may share a delay.
        EXPECT_LT(cells[i - 1].first, cells[i].first);
        const auto [r0, c0] = cells[i - 1].second;
        const auto [r1, c1] = cells[i].second;
        // A step of one row or one column, never a diagonal or a jump.
        EXPECT_EQ(std::abs(r1 - r0) + std::abs(c1 - c0), 1);  // the next cell is a neighbour
    }
    // The cells' edges.
    EXPECT_EQ(ChainDelay(249.9, 99.9), 30);
    // Cells reach 50 to each side of their centres, and an edge belongs to the next cell: x 250 is
    // already the column centred on 300. Points outside the grid still get a delay, as (0, 1000)
    // shows.
    EXPECT_EQ(ChainDelay(250, 99.9), 60);
    EXPECT_EQ(ChainDelay(550, 100), 160);
    EXPECT_EQ(ChainDelay(0, 1000), 260);
}

class ChainTest : public FormationTest {
protected:
    // A sturdy leader standing still, and one hatch it leads.
    C_ZakoObj& Leader() {
        EnemyParams p = Params(10, 5, 400, 60);
        p.speed = 0;
        p.grace = 9000;
        leader_ = &Spawn(p);
        return *leader_;
    }
    C_ZakoObj& Hatch(double targetX, double targetY) {
        EnemyParams p = Params(68, 5, 400, 0);
        // The hatch reads speed and angle as the x and y it glides to, not as a motion.
        p.speed = targetX;
        p.angle = targetY;
        p.grace = 9000;
        C_ZakoObj& hatch = Spawn(p);
        // Leader has to be called before Hatch, as this links the hatch to whatever leader_ points
        // to.
        LinkToParent(hatch.slotIndex, leader_);
        return hatch;
    }
    C_ZakoObj* leader_ = nullptr;
};

TEST_F(ChainTest, HatchGlidesInAndReleasesFiveMembersToARowThenGoes) {
    C_ZakoObj& leader = Leader();
    C_ZakoObj& hatch = Hatch(300, 150);
    Frames(60);
    EXPECT_NEAR(hatch.x, 300, 1e-9);
    EXPECT_NEAR(hatch.y, 150, 1e-9);
    EXPECT_FALSE(hatch.intangible);
    // It can be touched but not hurt: Damage returns 0 even for the opposite attribute.
    EXPECT_EQ(hatch.Damage(50, 1 - hatch.baseColor, 0), 0);
    const int effectsBefore = LiveCount(effectPool);
    Frames(31);
    EXPECT_GT(LiveCount(effectPool), effectsBefore);  // the swirl at 90
    // This makes 150 updates in all, up to age 149. The members come out in the update at age 150,
    // and the hatch goes in the same one.
    Frames(59);
    EXPECT_TRUE(WithPattern(69).empty());
    Frames(1);
    EXPECT_FALSE(hatch.alive);
    const std::vector<C_ZakoObj*> members = WithPattern(69);
    ASSERT_EQ(members.size(), 5u);
    Frames(25);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The members spread to the five column centres, 200 to 600, in the row of the hatch. Only
        // the y of the hatch's target matters to them.
        EXPECT_NEAR(members[i]->x, 200 + 100 * i, 1e-9);
        EXPECT_NEAR(members[i]->y, 150, 1e-9);
        EXPECT_EQ(members[i]->vx, 0);
        // Linked to the hatch's leader, not to the hatch, which is gone by now.
        EXPECT_EQ(members[i]->linkedParent, &leader);
        EXPECT_EQ(members[i]->group, 0);
        EXPECT_EQ(members[i]->Damage(50, 1 - members[i]->baseColor, 0), 0);  // immune
    }
}

TEST_F(ChainTest, MembersExplodeOneByOneAtTheirDelaysAfterTheLeadersDeath) {
    C_ZakoObj& leader = Leader();
    Hatch(300, 150);
    Frames(200);
    const std::vector<C_ZakoObj*> members = WithPattern(69);
    ASSERT_EQ(members.size(), 5u);
    // The delays that ChainDelay gives for the five columns at y 150. The last is much shorter
    // because the path comes down the right-hand column early and gets back to the rest of this
    // row only near its end.
    const std::vector<int> delays = {280, 285, 290, 295, 160};
    leader.life = 0;
    leader.alive = false;  // gone; its life is what the members watch
    for (int frame = 0; frame <= 300; ++frame) {
        const std::int64_t scoreBefore = currentRecord.score;
        Frames(1);
        bool explosion = false;
        for (int i = 0; i < 5; ++i) {
            // Frame 0 is the first after the leader's death. A member with a delay of 160 is alive
            // after frame 159 and gone after frame 160.
            EXPECT_EQ(members[i]->alive, frame < delays[i]) << "member " << i << " frame " << frame;
            explosion = explosion || frame == delays[i];
        }
        // Each explosion pays the member's kill bonus of 1000.
        if (explosion)
            EXPECT_GE(currentRecord.score - scoreBefore, 1000) << frame;
        else
            EXPECT_EQ(currentRecord.score, scoreBefore) << frame;
    }
    EXPECT_EQ(currentRecord.destroyed, 5);
    EXPECT_GT(LiveCount(itemPool), 0);
}

TEST_F(ChainTest, MemberWhoseLeaderDiesBeforeItSettlesGoesAtOnce) {
    C_ZakoObj& leader = Leader();
    Hatch(300, 150);
    // Well short of the 25 frames they are given to reach their columns, so no delay applies yet
    // and they all go in the next frame, still credited as kills.
    Frames(161);  // members at age 10
    ASSERT_EQ(WithPattern(69).size(), 5u);
    leader.life = 0;
    Frames(1);
    EXPECT_TRUE(WithPattern(69).empty());
    EXPECT_EQ(currentRecord.destroyed, 5);
}

TEST_F(ChainTest, CalledInMembersGlideOntoTheLeaderAndFadeWithoutReward) {
    C_ZakoObj& leader = Leader();
    Hatch(300, 150);
    Frames(200);
    const std::vector<C_ZakoObj*> members = WithPattern(69);
    ASSERT_EQ(members.size(), 5u);
    // The leader calls its members in through this field.
    leader.patternReal = 1;
    Frames(30);
    for (const C_ZakoObj* m : members) {
        EXPECT_TRUE(m->intangible);
        EXPECT_NEAR(m->x, leader.x, 1e-9);
        EXPECT_NEAR(m->y, leader.y, 1e-9);
        // The blend falls by 5 a frame: 105 is left after 30 frames and 5 after 50, so the members
        // last until frame 51.
        EXPECT_EQ(m->blendParam, 255 - 5 * 30);
    }
    Frames(20);
    EXPECT_TRUE(members[0]->alive);
    Frames(1);
    EXPECT_TRUE(WithPattern(69).empty());
    // Members that are called in simply vanish, with no kill counted and no items dropped, unlike
    // those that explode.
    EXPECT_EQ(currentRecord.destroyed, 0);
    EXPECT_EQ(LiveCount(itemPool), 0);
}

}  // namespace
