/*
 * Checks enemy patterns picked by number, mostly one enemy at a time in otherwise empty pools.
 * Fresh clears the field and returns spawn parameters, StillLeader adds a leader where one is
 * needed, and Follower or Led links the enemy under test to it, in that order, because Fresh wipes
 * leaders too. Tests then either step the single enemy with Update, which leaves bullets where
 * they were fired, or run the whole world with Frames. Ages are those at the start of an update,
 * so n updates of a new enemy cover ages 0 to n - 1.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/platform/random.h"
#include "pattern_fixture.h"
#include "world/object_helpers.h"

namespace {

// Slot indices in ascending order. Tests that read bullets in firing order start from an emptied
// pool and count on its slots being filled from the bottom up.
std::vector<int> LiveBullets() {
    std::vector<int> live;
    for (int i = 0; i < kBulletCapacity; ++i)
        if (bulletPool.slots[i].alive) live.push_back(i);
    return live;
}

class CatalogueTest : public PatternTest {
protected:
    static int Effects() { return LiveCount(effectPool); }
    // Empty pools at difficulty `d`, and a still spawn of `pattern` that stays.
    static EnemyParams Fresh(int d, int pattern, double x = 400, double y = 200) {
        EmptyEnemies();
        EmptyShots();
        EmptyPools();
        difficulty = d;
        EnemyParams p = Params(pattern, 5, x, y);
        p.speed = 0;
        // Far longer than the runs here, so leaving at the end of grace does not disturb a test
        // that keeps this value.
        p.grace = 9999;
        return p;
    }
    // A leader standing still at (400, 200) that nothing else moves.
    static C_ZakoObj& StillLeader(int pattern = 10) {
        EnemyParams p = Params(pattern, 5, 400, 200);
        p.speed = 0;
        p.grace = 9999;
        C_ZakoObj& leader = Spawn(p);
        // Well above 1080, the life at which the unit of pattern 36 gives up on its leader.
        leader.life = 5000;
        return leader;
    }
    static C_ZakoObj& Follower(EnemyParams p, C_ZakoObj& leader) {
        const int slot = zakoPool.SpawnEnemy(p);
        EXPECT_GE(slot, 0);
        EXPECT_TRUE(leader.alive);  // not wiped by a later Fresh
        LinkToParent(slot, &leader);
        // EXPECT_GE records a failed spawn but lets the function run on, so the result then refers
        // to slot 0 rather than to a place outside the pool.
        return zakoPool.slots[slot < 0 ? 0 : slot];
    }
    // A still spawn of `pattern` heading `angle`, following a StillLeader.
    static C_ZakoObj& Led(int d, int pattern, double angle, int patternParam = 0) {
        // Fresh has to come before StillLeader. The caller gets only the follower and reaches the
        // leader through its linkedParent.
        EnemyParams p = Fresh(d, pattern);
        p.angle = angle;
        p.patternParam = patternParam;
        C_ZakoObj& leader = StillLeader();
        return Follower(p, leader);
    }
};

TEST_F(CatalogueTest, EmptyPatternsOnlyFlyWithTheirSpawnVelocity) {
    for (int pattern : {37, 52, 54, 55, 56, 57, 58, 59, 66, 79, 88, 89, 91, 92, 93, 94, 95, 96, 97, 98, 99}) {
        SCOPED_TRACE(pattern);
        EnemyParams p = Fresh(2, pattern, 300);
        p.speed = 0.5;
        p.angle = 0;
        C_ZakoObj& e = Spawn(p);
        Frames(300);
        EXPECT_NEAR(e.x, 300 + 0.5 * 300, 1e-9);
        EXPECT_NEAR(e.y, 200, 1e-9);
        EXPECT_EQ(Bullets() + Lasers() + Effects(), 0);
        EXPECT_TRUE(e.intangible);
    }
}

TEST_F(CatalogueTest, ShootersFireOnlyAtTheirDifficulties) {
    struct Case {
        int pattern, d;
        bool fires;
    };
    const Case cases[] = {{33, 0, false}, {33, 1, true}, {33, 2, true}, {40, 0, false}, {40, 1, false},
                          {40, 2, true},  {45, 0, false}, {45, 1, true}, {35, 0, false}, {35, 2, true},
                          {48, 3, false}, {48, 0, true},  {61, 2, false}, {80, 2, false}, {72, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " d " << c.d);
        EnemyParams p = Fresh(c.d, c.pattern);
        p.patternParam = 1;
        Spawn(p);
        int most = 0;
        // The highest count is kept because shots may be gone again by frame 300, and a single
        // look at the end would miss them.
        for (int i = 0; i < 300; ++i) {
            Frames(1);
            most = std::max(most, Bullets() + Lasers());
        }
        EXPECT_EQ(most > 0, c.fires);
    }
}

// Bursts start 60 frames apart and hold three shots 10 frames apart: 0, 10, 20, then 60, 70, 80.
// The run ends with age 129, so of the third burst only the shot at 120 is seen.
TEST_F(CatalogueTest, BackShooterFiresThreeShotBurstsAtTheHardest) {
    EnemyParams p = Fresh(2, 33);
    p.angle = 180;  // fires toward 90, straight down
    C_ZakoObj& e = Spawn(p);
    std::vector<int> ages;
    for (int i = 0; i < 130; ++i) {
        // Only the enemy is updated, so no bullet flies off in between and a higher count means
        // that it fired in this update.
        const int before = Bullets();
        const int age = e.age;
        e.Update();
        if (Bullets() > before) ages.push_back(age);
    }
    EXPECT_EQ(ages, (std::vector<int>{0, 10, 20, 60, 70, 80, 120}));
    EXPECT_NEAR(bulletPool.slots[LiveBullets()[0]].angle, 90, 1e-9);
}

TEST_F(CatalogueTest, FiringWindowsFollowTheirTimetables) {
    struct Case {
        int pattern, d, patternParam, frames;
        std::vector<int> ages;
    };
    // Each row lists the firing ages within its number of frames. Pattern 49 at difficulty 0 fires
    // five times, 2 frames apart, from 30, and starts again at 60; at difficulty 2 it fires ten
    // times, from 30 to 48, and starts again at 70. Its 72 frames reach age 71, so only the first
    // shot of that second window shows.
    const Case cases[] = {
        {42, 1, 0, 130, {60, 65, 70, 75, 80, 85, 120, 125}},
        {49, 0, 0, 70, {30, 32, 34, 36, 38, 60, 62, 64, 66, 68}},
        {49, 2, 0, 72, {30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 70}},
        {44, 0, 3, 150, {60, 100, 140}},
        {44, 1, 3, 110, {60, 80, 100}},
        {48, 1, 0, 100, {45, 50, 55}},
        {48, 2, 0, 100, {45, 50, 55, 60, 65}},
        {51, 1, 1, 120, {50, 56, 62, 68, 74, 110, 116}},
        {51, 2, 1, 100, {50, 55, 60, 65, 70, 75, 80, 85}},
        {65, 0, 0, 200, {50, 60, 70, 80, 90, 100, 110, 120}},
        {63, 0, 0, 200, {60, 120}},
        {36, 1, 0, 200, {30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 180}},
        {78, 0, 2, 150, {0, 60, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " d " << c.d);
        EnemyParams p = Fresh(c.d, c.pattern, 300, 200);
        p.patternParam = c.patternParam;
        p.angle = 90;
        C_ZakoObj& e = Spawn(p);
        EXPECT_EQ(FiringAges(e, c.frames), c.ages);
    }
}

TEST_F(CatalogueTest, AlignerLeavesStraightUpAtGraceWhateverItsVolleyTiming) {
    struct Case {
        int patternParam, grace;
    };
    // 630 and 631 fall between volleys of mode 0, 300 on one.
    for (const Case c : {Case{0, 630}, Case{0, 631}, Case{0, 300}, Case{1, 630}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.patternParam << " grace " << c.grace);
        EnemyParams p = Fresh(1, 42, 300, 200);
        p.patternParam = c.patternParam;
        p.speed = 3;
        p.grace = c.grace;
        C_ZakoObj& e = Spawn(p);
        while (e.age < c.grace) e.Update();
        // The loop stops with the age equal to grace but that update not yet run, so the enemy
        // must still have no vertical speed.
        EXPECT_EQ(e.vy, 0);
        e.Update();  // the grace frame
        EXPECT_NEAR(e.vx, 0, 1e-3);
        // Up is negative y. The leaving speed is 5, not the 3 it was spawned with.
        EXPECT_NEAR(e.vy, -5, 1e-6);
    }
}

TEST_F(CatalogueTest, EllipseOrbiterAlternatesTheAttributeOfItsBalls) {
    C_ZakoObj& orbiter = Led(1, 39, 90, 3);
    // 106 updates reach age 105, just enough for the fourth ball at 60 + 3 * 15.
    const std::vector<int> ages = FiringAges(orbiter, 106);
    EXPECT_EQ(ages, (std::vector<int>{60, 75, 90, 105}));
    const std::vector<int> balls = LiveBullets();
    ASSERT_EQ(balls.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const C_BulletObj& ball = bulletPool.slots[balls[i]];
        EXPECT_EQ(ball.baseColor, i % 2);
        // A ball hangs where it was dropped; its one command is set for frame 30.
        EXPECT_EQ(ball.speed, 0);
        ASSERT_EQ(ball.commands.size(), 1u);
        EXPECT_EQ(ball.commands[0].frame, 30);
    }
    EXPECT_NEAR(orbiter.aimAngle, 200, 1e-9);  // its radius, at its limit
}

TEST_F(CatalogueTest, LaserSatelliteWindsDownForNinetyFramesAfterItsLeader) {
    C_ZakoObj& satellite = Led(0, 64, 90);
    C_ZakoObj& leader = *satellite.linkedParent;
    for (int i = 0; i < 51; ++i) satellite.Update();
    EXPECT_NEAR(satellite.y, 200 + 75, 1e-6);
    EXPECT_EQ(Lasers(), 1);
    // Only the life is cleared and the leader stays alive in its slot, so it is the life that the
    // satellite reacts to.
    leader.life = 0;
    satellite.Update();
    EXPECT_TRUE(satellite.patternFlag);
    EXPECT_TRUE(satellite.intangible);
    // The update that noticed the leader's end restarted the satellite's age, so these cover ages
    // 1 to 89.
    for (int i = 0; i < 89; ++i) satellite.Update();
    EXPECT_TRUE(satellite.alive);
    EXPECT_EQ(LiveCount(itemPool), 0);
    satellite.Update();  // age 90: it dies as an enemy does, dropping its items
    EXPECT_FALSE(satellite.alive);
    EXPECT_GT(LiveCount(itemPool), 0);
}

TEST_F(CatalogueTest, ThrowerAtTheHardestThrowsEightRingsOfFiveThatBounceTwice) {
    const EnemyParams p = Fresh(2, 71, 400, 300);
    // Spawned on pattern 1 because the thrower stays only while its leader is on that pattern; the
    // change to 2 below ends it.
    C_ZakoObj& leader = StillLeader(1);
    C_ZakoObj& thrower = Follower(p, leader);
    for (int i = 0; i < 60; ++i) thrower.Update();
    EXPECT_EQ(Bullets(), 0);
    plat::SeedRandom(71);
    // The base angle in hundredths of a degree, taken from the same seed that the thrower then
    // draws from.
    const double b = plat::Random(36000) / 100.0;
    plat::SeedRandom(71);
    thrower.Update();  // age 60
    const std::vector<int> live = LiveBullets();
    ASSERT_EQ(live.size(), 40u);
    for (int ring = 0; ring < 8; ++ring)
        for (int k = 0; k < 5; ++k) {
            // Rings lie one after another in the pool, five bullets each. Ring 2, bullet 3 is
            // live[13] and heads b + 2 + 216, since each ring is turned one degree from the last.
            const C_BulletObj& bullet = bulletPool.slots[live[5 * ring + k]];
            EXPECT_NEAR(bullet.angle, b + ring + 72 * k, 1e-9);
            EXPECT_EQ(bullet.imageRow, 8);
        }
    // This also steps the thrower once, at age 61. The 58 updates further down therefore cover
    // ages 62 to 119, and the second volley is still due.
    UpdateAllProcesses();
    for (int i : live) {
        EXPECT_EQ(bulletPool.slots[i].bounces, 2);
        EXPECT_EQ(bulletPool.slots[i].moveRoutine, &MoveBulletBouncing);
    }
    for (int i = 0; i < 58; ++i) thrower.Update();
    EXPECT_EQ(Bullets(), 40);
    thrower.Update();  // age 120
    EXPECT_EQ(Bullets(), 80);
    // Once the leader moves on it explodes, credited as a death.
    leader.pattern = 2;
    thrower.Update();
    EXPECT_FALSE(thrower.alive);
}

TEST_F(CatalogueTest, DroppingWheelDrawsANewDirectionForEveryBall) {
    C_ZakoObj& wheel = Spawn(Fresh(0, 83, 400, 100));
    for (int i = 0; i < 50; ++i) wheel.Update();
    // Steps the wheel once and returns the slot of the ball it dropped, found as the live slot
    // that was not live before; -1 if there is none.
    auto dropBall = [&] {
        const std::vector<int> before = LiveBullets();
        wheel.Update();
        const std::vector<int> after = LiveBullets();
        EXPECT_EQ(after.size(), before.size() + 1);
        for (int i : after)
            if (std::find(before.begin(), before.end(), i) == before.end()) return i;
        return -1;
    };
    const int first = dropBall();  // age 50
    // Ages 51 and 52 pass without a check, as the next ball is due at 53.
    wheel.Update();
    wheel.Update();
    const int second = dropBall();  // age 53
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    // The direction that the ball will take later, read from its first angle command; -1 if it has
    // none.
    auto turnOf = [](int ball) {
        for (const BulletCommand& c : bulletPool.slots[ball].commands)
            if (c.kind == kCommandAngle) return c.value;
        return -1.0;
    };
    // Both directions are read from commands still waiting, before the ball is stepped.
    EXPECT_EQ(bulletPool.slots[first].commands.size(), 3u);
    EXPECT_NE(turnOf(first), turnOf(second));
    // Each ball halts at once and flies off at 3 in its own direction 90 frames later.
    C_BulletObj& ball = bulletPool.slots[first];
    // 91 updates take the ball through its frame 90, when the new direction and speed apply.
    for (int i = 0; i < 91; ++i) ball.Update();
    EXPECT_NEAR(ball.speed, 3, 1e-9);
    EXPECT_NEAR(ball.angle, turnOf(first), 1e-9);
}

TEST_F(CatalogueTest, StarSatelliteOrbitIsSetByItsLife) {
    C_ZakoObj& star = Led(0, 62, 30);
    C_ZakoObj& leader = *star.linkedParent;
    for (int i = 0; i < 200; ++i) star.Update();
    // After 200 updates the last placement was at age 199, so it is 199 * 1.2 = 238.8 from the
    // leader along its heading of 30 degrees.
    EXPECT_NEAR(star.x - 400, 199 * 1.2 * std::cos(30 * kDegToRad), 1e-6);  // placed before each step of 1.2
    EXPECT_TRUE(star.intangible);
    star.Update();  // age 200: it can be hit from now on
    EXPECT_FALSE(star.intangible);
    EXPECT_EQ(star.invulnerableTimer, 0);
    // From here the life sets the orbit: twice the life across and 1.2 times that down, so 60
    // gives 120 and 144. The leader's aimAngle of 15 is added to the star's own 30, which makes
    // 45.
    star.life = 60;
    leader.aimAngle = 15;
    star.Update();
    EXPECT_NEAR(star.x, 400 + 120 * std::cos(45 * kDegToRad), 1e-9);
    EXPECT_NEAR(star.y, 200 + 144 * std::sin(45 * kDegToRad), 1e-9);
    while (star.age < 3330) star.Update();
    star.Update();
    // The update at age 3330 has raised the life by 3, and the orbit widens with it in the same
    // update: 2 * 63 = 126.
    EXPECT_EQ(star.life, 63);
    EXPECT_NEAR(star.x, 400 + 126 * std::cos(45 * kDegToRad), 1e-9);
    EXPECT_GT(star.invulnerableTimer, 0);
}

// The unit glides in, waits with patternWork at 2, and then takes its way out from its leader's
// patternParam. Exit 3 is tried from two heights because its length depends on where it starts:
// 120 frames from y 200 but 30 from y 400.
TEST_F(CatalogueTest, CommandedUnitPlaysTheExitItsLeaderCalls) {
    struct Case {
        int exit;
        double y;
        int gone;  // frames after the call
    };
    for (const Case c : {Case{1, 200, 150}, Case{2, 200, 125}, Case{3, 200, 120}, Case{3, 400, 30}}) {
        SCOPED_TRACE(testing::Message() << "exit " << c.exit << " y " << c.y);
        EnemyParams p = Fresh(1, 36, 300, c.y);
        C_ZakoObj& leader = StillLeader();
        p.speed = 300;  // where its first glide ends
        // This pattern reads speed and angle as the x and y of its target. They equal the spawn
        // point here, so the glide leaves it in place.
        p.angle = c.y;
        p.patternReal = 2;
        C_ZakoObj& unit = Follower(p, leader);
        for (int i = 0; i < 40; ++i) unit.Update();
        EXPECT_EQ(unit.patternWork, 2);
        leader.patternParam = c.exit;
        int frames = 0;
        // The limit of 400 turns a unit that never goes into a failed count rather than an endless
        // loop.
        while (unit.alive && frames < 400) {
            unit.Update();
            ++frames;
        }
        EXPECT_EQ(frames, c.gone + 1);  // the call itself, then ages 1..gone
        EXPECT_GE(Effects(), 1);       // the explosion
    }
    // It also goes up when its leader is worn down.
    EmptyEnemies();
    C_ZakoObj& leader = StillLeader();
    C_ZakoObj& unit = Follower(Params(36, 5), leader);
    unit.Update();
    // The leader is still alive; lowering its life from 5000 to 1080 is enough.
    leader.life = 1080;
    unit.Update();
    EXPECT_FALSE(unit.alive);
}

TEST_F(CatalogueTest, FollowersEndWithTheirLeader) {
    struct Case {
        int pattern, patternParam, leaderPattern;
        bool leaderMovesOn;  // it changes pattern rather than dying
    };
    const Case cases[] = {{36, 0, 10, false}, {38, 0, 10, false}, {39, 0, 10, false}, {41, 1, 10, false},
                          {45, 0, 10, false}, {51, 1, 10, false}, {67, 0, 10, false}, {70, 0, 10, false},
                          {71, 0, 1, true},   {90, 0, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EnemyParams p = Fresh(1, c.pattern, 400, 250);
        p.patternParam = c.patternParam;
        // For pattern 36 these are the x and y of its glide, set to its spawn point (400, 250).
        p.speed = 400;
        p.angle = 250;
        C_ZakoObj& leader = StillLeader(c.leaderPattern);
        C_ZakoObj& follower = Follower(p, leader);
        for (int i = 0; i < 5; ++i) follower.Update();
        ASSERT_TRUE(follower.alive);
        // Patterns 71 and 90 are tested on the leader's change of pattern alone: it keeps its life
        // and stays alive, but on pattern 3 it is no longer the leader they were spawned for.
        if (c.leaderMovesOn)
            leader.pattern = 3;
        else
            leader.life = 0;
        follower.Update();
        follower.Update();
        EXPECT_FALSE(follower.alive);
    }
}

TEST_F(CatalogueTest, ShieldKeepsCirclingWhereItsLeaderFell) {
    EnemyParams p = Fresh(0, 30);
    // Here patternReal is the radius and speed turns the shield round the circle, so it starts at
    // 400 + 40 on the leader's right.
    p.patternReal = 40;
    p.speed = 3;
    p.angle = 0;
    C_ZakoObj& leader = StillLeader();
    C_ZakoObj& shield = Follower(p, leader);
    shield.Update();
    // On the circle: its speed turns it and does not carry it off.
    EXPECT_NEAR(shield.x, 440, 1e-9);
    // Moved in the same step as it goes, so a shield that still read the dead leader's position
    // would circle 300. It must keep 400, the last place it saw while the leader was alive.
    leader.x = 300;
    leader.alive = false;  // gone from here on
    for (int i = 0; i < 30; ++i) shield.Update();
    EXPECT_TRUE(shield.alive);
    EXPECT_NEAR(std::hypot(shield.x - 400, shield.y - 200), 40, 1e-9);
}

TEST_F(CatalogueTest, SpiralWheelStaysOnItsEllipseRoundTheCentre) {
    EnemyParams p = Fresh(0, 84, 400, 100);
    p.speed = 3;  // degrees per frame
    p.angle = 0;
    C_ZakoObj& wheel = Spawn(p);
    for (int i = 0; i < 200; ++i) {
        wheel.Update();
        // The radius is read again after each update, so the check holds even while the spiral
        // changes it.
        const double r = wheel.patternReal;
        // A point on an ellipse with half-axes r across and 1.2r down gives exactly 1 here.
        ASSERT_NEAR(std::hypot((wheel.x - 400) / r, (wheel.y - 300) / (1.2 * r)), 1, 1e-9) << "age " << wheel.age;
    }
}

TEST_F(CatalogueTest, WheelChildrenOrbitAndAreFlungWhenTheWheelGoes) {
    C_ZakoObj& wheel = Spawn(Fresh(0, 81));
    Frames(2);
    // Pointers into the pool are collected while the wheel still lives, because afterwards the
    // children are no longer linked to it and have to be found through this list.
    std::vector<C_ZakoObj*> children;
    for (C_ZakoObj& e : zakoPool.slots)
        if (e.alive && e.pattern == 82) children.push_back(&e);
    ASSERT_EQ(children.size(), 5u);
    for (C_ZakoObj* child : children) {
        EXPECT_NEAR(std::hypot(child->x - 400, child->y - 200), 50, 1e-9);
        EXPECT_EQ(child->linkedParent, &wheel);
    }
    wheel.life = 0;
    Frames(1);
    ASSERT_FALSE(wheel.alive);
    for (C_ZakoObj* child : children) {
        // An enemy without a leader is its own linkedParent.
        EXPECT_EQ(child->linkedParent, child);
        EXPECT_LT(child->vy, 0);  // flung upward
        EXPECT_TRUE(child->intangible);
    }
    // The flung children cannot be hit at first; 15 more frames are enough for that to end.
    Frames(15);
    EXPECT_FALSE(children[0]->intangible);
}

}  // namespace
