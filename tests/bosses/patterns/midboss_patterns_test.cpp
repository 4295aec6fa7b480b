/*
 * Drives mid-boss patterns 46 and 53 frame by frame and checks when they glide, switch colour,
 * drift, fire and leave. Each test spawns a boss through MidBoss and calls its Update directly;
 * Run wraps that loop and files new shots by age, for comparison with a schedule built from the
 * case table. Bullets and lasers get no updates of their own, so they stay where they were created
 * and can be counted and measured later. Difficulty, play mode, portrait panel and shot pools are
 * globals, so tests that loop over cases empty enemies and shots first.
 */
#include <cmath>
#include <map>
#include <vector>

#include "pattern_fixture.h"
#include "world/hud.h"
#include "world/object_helpers.h"

namespace {

// Differs from 180/pi, about 57.29578, in the third decimal. At 100 degrees that is roughly 0.003,
// inside the 1e-2 tolerance of the heading check that uses it.
constexpr double kToDegrees = 57.29746936176985;

class MidBossTest : public PatternTest {
protected:
    void SetUp() override {
        PatternTest::SetUp();
        playMode = 0;
        replayPlayback = false;
        ShowPlayerPortrait();
    }
    void TearDown() override {
        // The achievement test changes these globals, and its last case leaves playMode at 1.
        playMode = 0;
        replayPlayback = false;
        PatternTest::TearDown();
    }
    // The default grace of 1000 lies beyond the 600 frames of the longest run that uses it, so the
    // departure cannot disturb those schedules.
    static C_ZakoObj& MidBoss(int pattern, int grace = 1000) {
        EnemyParams p = Params(pattern, 5, 400, 40);
        p.speed = 3;
        p.angle = 90;
        p.grace = grace;
        C_ZakoObj& e = Spawn(p);
        e.life = 5000;  // sturdy enough to last the test
        return e;
    }
    // New bullets and lasers by age, updating the mid-boss alone so nothing else moves or dies.
    struct Spawned {
        std::map<int, int> bullets, lasers;
    };
    static Spawned Run(C_ZakoObj& e, int frames) {
        Spawned s;
        for (int i = 0; i < frames; ++i) {
            // Read before Update, which advances age, so a shot is filed under the age the pattern
            // saw. A frame that adds nothing gets no key, so comparing whole maps catches
            // unexpected shots as well as absent ones.
            const int age = e.age, bullets = Bullets(), lasers = Lasers();
            e.Update();
            if (Bullets() > bullets) s.bullets[age] = Bullets() - bullets;
            if (Lasers() > lasers) s.lasers[age] = Lasers() - lasers;
        }
        return s;
    }
};

TEST_F(MidBossTest, GlidesToRestInSixtyFramesAndSwitchesOnItsBeat) {
    struct Case {
        int pattern, portrait;
        std::vector<int> switches;
    };
    for (const Case& c : {Case{46, 63, {180, 480}}, Case{53, 64, {180, 360, 540}}}) {
        SCOPED_TRACE(c.pattern);
        EmptyEnemies();
        EmptyShots();
        // The previous case leaves the panel on its own boss's row; without this the second case
        // would not find the player's row in previousRow.
        ShowPlayerPortrait();
        C_ZakoObj& e = MidBoss(c.pattern);
        e.Update();
        EXPECT_FALSE(e.intangible);
        EXPECT_EQ(portraitPanel.mode, kPortraitCutIn);
        EXPECT_EQ(portraitPanel.row, c.portrait);
        EXPECT_EQ(portraitPanel.colour, 0);
        EXPECT_EQ(portraitPanel.previousRow, kPlayerPortraitRow);
        // With the update above this makes 61, ages 0 to 60. The glide covers 3 * 29.5 = 88.5 px,
        // so y ends at 128.5.
        for (int i = 1; i < 61; ++i) e.Update();
        EXPECT_EQ(e.vx, 0);
        EXPECT_EQ(e.vy, 0);
        EXPECT_NEAR(e.y, 40 + 3 * 29.5, 1e-6);  // speeds 59/60 .. 0/60 of 3
        std::vector<int> switches;
        while (e.age < 600) {
            const int colour = e.baseColor, age = e.age;
            e.Update();
            if (e.baseColor == colour) continue;
            switches.push_back(age);
            EXPECT_EQ(portraitPanel.colour, e.baseColor);
            EXPECT_EQ(portraitPanel.row, c.portrait);
            EXPECT_NE(e.flashFade, 0);
        }
        EXPECT_EQ(switches, c.switches);
    }
}

TEST_F(MidBossTest, DriftsBetweenTheCycleFramesAndLeavesAtGrace) {
    struct Case {
        int grace;
        double x;
    };
    // Grace 240 falls between a drift's start at 210 and its stop at 270; at
    // 270 the way out wins over the stop.
    for (const Case c : {Case{240, 300}, Case{240, 500}, Case{270, 300}, Case{600, 300}}) {
        SCOPED_TRACE(testing::Message() << "grace " << c.grace << " x " << c.x);
        EmptyEnemies();
        EmptyShots();
        C_ZakoObj& e = MidBoss(53, c.grace);
        e.x = c.x;
        while (e.age <= 210) e.Update();
        EXPECT_TRUE(e.vx != 0 || e.vy != 0);  // drifting
        while (e.age <= 270 && e.age < c.grace) e.Update();
        // With grace 240 or 270 the loop above stops just before the grace frame, with the boss
        // still drifting. With 600 it has also run frame 270, which ends the drift.
        if (c.grace > 270) {
            EXPECT_EQ(e.vx, 0);
            EXPECT_EQ(e.vy, 0);
            while (e.age < c.grace) e.Update();
        }
        EXPECT_EQ(portraitPanel.row, 64);
        // Counted before the grace frame: with grace 240 a stream window is due on that very frame
        // (60 + 2 * 90), so an attack still running there would show in the last check.
        const int bullets = Bullets();
        const double x = e.x;
        e.Update();  // the grace frame
        // The way out leans toward x 400: -100 degrees gives a negative vx from the right, -80 a
        // positive one from the left.
        EXPECT_NEAR(std::atan2(e.vy, e.vx) * kToDegrees, x > 400 ? -100 : -80, 1e-2);
        EXPECT_NEAR(std::hypot(e.vx, e.vy), 5, 1e-9);
        EXPECT_EQ(portraitPanel.mode, kPortraitPlayer);
        EXPECT_EQ(portraitPanel.row, kPlayerPortraitRow);
        const double vx = e.vx;
        // After grace 240 these frames reach age 300 and so pass 270, where a drift would
        // otherwise stop.
        for (int i = 0; i < 60 && e.alive; ++i) e.Update();
        EXPECT_EQ(e.vx, vx);  // no stop or drift after grace
        EXPECT_EQ(Bullets(), bullets);  // and no attack
    }
}

TEST_F(MidBossTest, DestroyedMidBossGivesThePortraitBackAndEarnsItsAchievementInPlay) {
    struct Case {
        int pattern, mode;
        bool replay;
        int achievement;
        bool earned;
    };
    for (const Case c : {Case{46, 0, false, 7, true}, Case{53, 0, false, 8, true}, Case{46, 0, true, 7, false},
                         Case{53, 1, false, 8, false}}) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " mode " << c.mode << " replay " << c.replay);
        EmptyEnemies();
        EmptyShots();
        // The first case earns entry 7 and the third expects it unset, so it is cleared each time.
        systemData->achievements[c.achievement] = 0;
        playMode = c.mode;
        replayPlayback = c.replay;
        C_ZakoObj& e = MidBoss(c.pattern);
        for (int i = 0; i < 100; ++i) e.Update();
        EXPECT_EQ(portraitPanel.row, c.pattern == 46 ? 63 : 64);
        e.life = 0;
        e.Update();
        EXPECT_FALSE(e.alive);
        EXPECT_EQ(portraitPanel.mode, kPortraitPlayer);
        EXPECT_EQ(portraitPanel.row, kPlayerPortraitRow);
        EXPECT_EQ(systemData->achievements[c.achievement] != 0, c.earned);
    }
}

TEST_F(MidBossTest, FanMidBossCycleByDifficulty) {
    struct Case {
        int d, volleys, splitPeriod, aimedLasers;
    };
    // Beyond the three difficulties it fires nothing.
    for (const Case c : {Case{0, 10, 120, 1}, Case{1, 12, 90, 3}, Case{2, 15, 60, 5}, Case{4, 0, 0, 0}}) {
        SCOPED_TRACE(c.d);
        EmptyEnemies();
        EmptyShots();
        difficulty = c.d;
        C_ZakoObj& e = MidBoss(46);
        // Three arms widening by one bullet a volley, and two groups of five splitting balls.
        std::map<int, int> bullets;
        for (int k = 0; k < c.volleys; ++k) bullets[90 + 3 * k] += 3 * (k + 1);
        // A zero period would never advance age, hence the test for it. At age 90 the first volley
        // and the first balls coincide: 3 + 10 = 13.
        for (int age = 90; c.splitPeriod && age < 300; age += c.splitPeriod) bullets[age] += 10;
        std::map<int, int> lasers;
        for (int k = 0; c.volleys && k < 18; ++k) lasers[210 + 3 * k] = 1;
        if (c.aimedLasers) lasers[285] = c.aimedLasers;
        const Spawned s = Run(e, 300);
        EXPECT_EQ(s.bullets, bullets);
        EXPECT_EQ(s.lasers, lasers);
    }
}

TEST_F(MidBossTest, FanMidBossArmsAndSweep) {
    difficulty = 2;
    C_ZakoObj& e = MidBoss(46);
    Run(e, 132);
    const int before = Bullets();
    e.Update();  // the last volley, at cycle frame 42
    std::vector<const C_BulletObj*> last;
    // Slot order serves as spawn order here: the pool cursor started at 0 and no bullet dies while
    // the boss alone is updated. The last 45 entries are therefore the last volley, 15 in a row
    // for each arm.
    for (const C_BulletObj& b : bulletPool.slots)
        if (b.alive && b.imageRow == 8) last.push_back(&b);
    EXPECT_EQ(Bullets() - before, 45);
    ASSERT_GE(last.size(), 45u);
    last.erase(last.begin(), last.end() - 45);
    // Each arm starts 20 px out along its own direction, a third of a turn from the next.
    const double arm = e.aimAngle;
    for (int o = 0; o < 3; ++o) {
        const double a = (arm + 120 * o) * kDegToRad;
        const C_BulletObj& first = *last[15 * o];
        EXPECT_NEAR(first.x, e.x + 20 * std::cos(a), 1e-9);
        EXPECT_NEAR(first.y, e.y + 20 * std::sin(a), 1e-9);
    }
    EmptyShots();
    // 133 frames have run, so this brings the boss to age 210, where the sweep begins. The next 54
    // frames hold its 18 lasers, three frames apart.
    Run(e, 210 - 133);
    const Spawned sweep = Run(e, 54);
    EXPECT_EQ(sweep.lasers.size(), 18u);
    std::vector<double> angles;  // the lasers stand still: nothing else is updated
    for (const C_LaserObj& l : laserPool.slots)
        if (l.alive) angles.push_back(l.angle);
    ASSERT_EQ(angles.size(), 18u);
    for (size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i - 1] - angles[i], 10, 1e-9);
}

TEST_F(MidBossTest, StreamMidBossFiresOnlyItsStreamAtDifficultyZero) {
    struct Case {
        int d, ringBullets, ringPeriod;
    };
    // The stream comes at every difficulty, the rings only at 1 and 2.
    for (const Case c : {Case{0, 0, 0}, Case{1, 72, 180}, Case{2, 80, 90}, Case{4, 0, 0}}) {
        SCOPED_TRACE(c.d);
        EmptyEnemies();
        EmptyShots();
        difficulty = c.d;
        C_ZakoObj& e = MidBoss(53);
        std::map<int, int> bullets;
        // A window is 23 frames of 6 bullets. Rings share a window's opening frame, so at
        // difficulty 2 ages 60, 150 and 240 each expect 6 + 80 = 86.
        for (int window = 60; window < 300; window += 90)
            for (int j = 0; j <= 22; ++j) bullets[window + j] = 6;
        for (int age = 60; c.ringPeriod && age < 300; age += c.ringPeriod) bullets[age] += c.ringBullets;
        EXPECT_EQ(Run(e, 300).bullets, bullets);
    }
}

TEST_F(MidBossTest, StreamSourceSpiralsOutFromFiftyToOneEightyFive) {
    C_ZakoObj& e = MidBoss(53);
    Run(e, 60);
    e.Update();  // age 60: the window opens
    const double aim = e.aimAngle;
    // The boss rests from age 60 until its drift at 210, so this position stays the spiral's
    // centre for the whole window.
    const double x = e.x, y = e.y;
    std::vector<const C_BulletObj*> first;
    for (const C_BulletObj& b : bulletPool.slots)
        if (b.alive) first.push_back(&b);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_NEAR(first[1]->x, x + 50 * std::cos(aim * kDegToRad), 1e-9);
    EXPECT_NEAR(first[1]->y, y + 50 * std::sin(aim * kDegToRad), 1e-9);
    EXPECT_EQ(first[0]->baseColor, 1 - e.baseColor);
    EXPECT_EQ(first[1]->baseColor, e.baseColor);
    EXPECT_NEAR(first[1]->angle, aim, 1e-9);
    EXPECT_NEAR(first[2]->angle, aim + 45, 1e-9);
    Run(e, 22);
    std::vector<const C_BulletObj*> all;
    for (const C_BulletObj& b : bulletPool.slots)
        if (b.alive) all.push_back(&b);
    ASSERT_EQ(all.size(), 138u);
    // The middle ball of the 46th volley: radius 185, 450 degrees on.
    const C_BulletObj& last = *all[all.size() - 2];
    // Two volleys a frame for 23 frames make 46, with 45 steps from first to last. At 3 px and 10
    // degrees a step that is 50 + 135 = 185 px and 450 degrees.
    const double s = (aim + 450) * kDegToRad;
    EXPECT_NEAR(last.x, x + 185 * std::cos(s), 1e-6);
    EXPECT_NEAR(last.y, y + 185 * std::sin(s), 1e-6);
}

}  // namespace
