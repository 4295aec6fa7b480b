/*
 * Checks enemies from spawn to death: the values a kind sets, damage and rewards, movement, links,
 * hit tests, hooks and drawing. Spawning fills a pool slot and raises groupCount; Damage takes
 * life, scores and counts the kill at once, while the next Update drops the items, explodes,
 * lowers groupCount and frees the slot. Tests of rewards therefore call Damage first and Update
 * after it. Random moves are checked by seeding, drawing the expected values and seeding again.
 */
#include <cmath>

#include "app/log_capture.h"
#include "app/platform/headless/headless.h"
#include "app/platform/random.h"
#include "enemies/bullets/bullet_spawns.h"
#include "enemies/bullets/bullets.h"
#include "enemy_fixture.h"
#include "world/scoring.h"

namespace {

// What one kind is expected to set. untouchable stands for three things that go together in these
// cases: notTarget, eatsBullets and an invulnerableTimer of 99999.
struct KindCase {
    int kind;
    int life, explosionSize, itemCount, killBonus, animWait, hitW;
    bool untouchable;
};

TEST_F(EnemyTest, KindsGiveLifeRewardsAndHitSizes) {
    const KindCase cases[] = {
        {0, 99999, 1, 0, 0, 1, 0, true},       {3, 2, 1, 6, 100, 1, 18, false},
        {4, 10, 2, 12, 300, 5, 20, false},     {5, 120, 3, 50, 1000, 7, 26, false},
        {12, 360, 2, 120, 10000, 1, 0, false}, {17, 720, 3, 200, 10000, 4, 0, false},
        {6, 99999, 1, 0, 0, 1, 60, true},      {40, 99999, 1, 0, 0, 1, 0, true},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        EnemyParams p;
        p.kind = c.kind;
        p.x = 300;
        p.y = 400;
        const C_ZakoObj& e = Spawn(p);
        EXPECT_EQ(e.life, c.life);
        EXPECT_EQ(e.explosionSize, c.explosionSize);
        EXPECT_EQ(e.itemCount, c.itemCount);
        EXPECT_EQ(e.killBonus, c.killBonus);
        EXPECT_EQ(e.animWait, c.animWait);
        EXPECT_EQ(e.hitW, c.hitW);
        EXPECT_EQ(e.notTarget, c.untouchable);
        EXPECT_EQ(e.eatsBullets, c.untouchable);
        EXPECT_EQ(e.invulnerableTimer, c.untouchable ? 99999 : 0);
        EXPECT_TRUE(e.intangible);  // until its pattern says otherwise
        EXPECT_EQ(e.quadrant, 3);
        EXPECT_EQ(e.layer, kEnemyLayer);
    }
    // Slots fill in spawn order from an empty pool, so slot 1 holds the second case, kind 3, and
    // slot 2 holds kind 4.
    EXPECT_EQ(zakoPool.slots[1].spriteSpin, 2);  // the kedama turns
    EXPECT_EQ(zakoPool.slots[2].animCells, 4);
    EXPECT_EQ(ProcessCount(), 8);
}

TEST_F(EnemyTest, SpawnCountsTheGroupAndRejectsBadNumbers) {
    EnemyParams p;
    p.group = 7;
    p.pattern = 29;
    Spawn(p);
    Spawn(p);
    EXPECT_EQ(groupCount[7], 2);

    p.pattern = 100;
    std::string log = LoggedBy([&] { EXPECT_EQ(Spawn(p).pattern, 0); });
    EXPECT_NE(log.find("Move指定ミス"), std::string::npos);
    p.pattern = -1;
    log = LoggedBy([&] { EXPECT_EQ(Spawn(p).pattern, 0); });
    EXPECT_NE(log.find("Move指定ミス"), std::string::npos);

    p.pattern = 5;
    p.group = 100;
    log = LoggedBy([&] { Spawn(p); });
    EXPECT_NE(log.find("ZAKO ランクオーバー"), std::string::npos);
    // The two good spawns plus the two with bad patterns, which are logged and set to pattern 0
    // but still counted. The enemy with group 100 adds nothing here.
    EXPECT_EQ(groupCount[7], 4);

    // Fills the slots that are left, so the next spawn finds none and returns -1.
    for (int i = ProcessCount(); i < kEnemyCapacity; ++i) zakoPool.SpawnEnemy(p);
    EXPECT_EQ(zakoPool.SpawnEnemy(p), -1);
}

TEST_F(EnemyTest, OtherAttributeDoublesDamageAndOwnAttributeDoublesItems) {
    struct Case {
        int shotColour, hitsToKill, items;
    };
    // The enemy has 10 life and colour 1. Shots of colour 0 take 2 each, so 5 hits and the plain
    // 12 items; shots of colour 1 take 1 each, so 10 hits and 24 items.
    for (const Case c : {Case{0, 5, 12}, Case{1, 10, 24}}) {
        SCOPED_TRACE(c.shotColour);
        EmptyEnemies();
        currentRecord = StageRecord{};
        C_ZakoObj& e = Standing(4, 1);
        int hits = 0, bonus = 0;
        while (e.life > 0) {
            bonus = e.Damage(1, c.shotColour, 0);
            ++hits;
        }
        EXPECT_EQ(hits, c.hitsToKill);
        EXPECT_EQ(bonus, 300);
        EXPECT_EQ(currentRecord.destroyed, 1);
        // Scored at 10 per point of life taken, not per hit, so both cases reach 400.
        EXPECT_EQ(currentRecord.score, 10 * 10 + 300);
        const int itemsBefore = LiveCount(itemPool);
        e.Update();
        EXPECT_FALSE(e.alive);
        EXPECT_EQ(LiveCount(itemPool) - itemsBefore, c.items);
        EXPECT_EQ(groupCount[1], 0);
    }
}

TEST_F(EnemyTest, ADeadEnemyHitAgainScoresDamageButNoSecondKill) {
    C_ZakoObj& e = Standing(3, 0);
    EXPECT_EQ(e.Damage(2, 0, 0), 100);
    // The blow after death still scores 2 × 10 but returns no bonus, so the kill is not credited
    // twice.
    EXPECT_EQ(e.Damage(2, 0, 0), 0);
    EXPECT_EQ(currentRecord.destroyed, 1);
    EXPECT_EQ(currentRecord.score, 20 + 100 + 20);
}

TEST_F(EnemyTest, InvulnerabilityRunsDownTwoPerFrame) {
    C_ZakoObj& e = Standing(5, 0);
    e.invulnerableTimer = 10;
    // Each Update takes 2 off the 10, so hits in these five frames do nothing and the sixth one
    // counts.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(e.Damage(1, 0, 0), 0);
        EXPECT_EQ(e.life, 120);
        e.Update();
    }
    e.Damage(1, 0, 0);
    EXPECT_EQ(e.life, 119);
    EXPECT_EQ(e.hitFlag, 1);
    e.Update();
    EXPECT_EQ(e.hitFlag, 0);
}

TEST_F(EnemyTest, DeathExplosionIsSizedByTheKind) {
    struct Case {
        int kind, effects;  // one ring and the petals
    };
    // One ring plus 10, 20 or 50 petals, for explosion sizes 1, 2 and 3.
    for (const Case c : {Case{3, 11}, Case{4, 21}, Case{5, 51}}) {
        SCOPED_TRACE(c.kind);
        EmptyEnemies();
        EmptyPools();
        C_ZakoObj& e = Standing(c.kind, 0);
        e.life = 0;
        e.Update();
        EXPECT_EQ(LiveCount(effectPool), c.effects);
    }
}

TEST_F(EnemyTest, LeavingAfterGraceCountsOutWithoutReward) {
    C_ZakoObj& e = Standing(4, 0, 400, 650);
    e.graceFrames = 3;
    // With a grace of 3 the enemy stays for ages 0 to 3; at age 4 Update returns false, and only
    // then is the group lowered.
    for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(e.Update());
    EXPECT_EQ(groupCount[1], 1);
    EXPECT_FALSE(e.Update());
    EXPECT_EQ(groupCount[1], 0);
    EXPECT_EQ(LiveCount(itemPool), 0);
    // A counter never goes below zero, whoever leaves.
    C_ZakoObj& other = Standing(4, 0, 400, 650, 2);
    // Set by hand, so that this enemy leaves a group that is already at zero.
    groupCount[2] = 0;
    other.age = 100;
    other.Update();
    EXPECT_EQ(groupCount[2], 0);
}

TEST_F(EnemyTest, EasedMoveCoversMostOfTheWayEarlyAndArrivesOnTheLastFrame) {
    C_ZakoObj& e = Standing(4, 0, 300, 100);
    e.MoveEased(360, 400, 60);
    e.Update();
    // About 0.111 of the way in the first of 60 frames: x moves about 6.7 of its 60 pixels and y
    // about 33 of its 300.
    const double first = 1 - std::pow(59.0 / 60.0, 7);
    EXPECT_NEAR(e.x, 300 + 60 * first, 1e-9);
    EXPECT_NEAR(e.y, 100 + 300 * first, 1e-9);
    EXPECT_NEAR(first, 0.11, 0.005);
    // Brings the total to 59 updates, one short of arrival.
    for (int frame = 1; frame < 59; ++frame) e.Update();
    EXPECT_LT(e.y, 400);
    e.Update();
    EXPECT_DOUBLE_EQ(e.x, 360);
    EXPECT_DOUBLE_EQ(e.y, 400);
    EXPECT_EQ(e.vx, 0);  // stopped there
    e.Update();
    EXPECT_DOUBLE_EQ(e.y, 400);
}

TEST_F(EnemyTest, EaseCurveSelectors) {
    for (double t : {0.0, 0.25, 0.5, 0.8, 1.0}) {
        SCOPED_TRACE(t);
        const int elapsed = static_cast<int>(t * 100);
        // Selectors (5, 5) give a straight line; (8, 2) give the seventh-power curve that the
        // eased move above follows.
        EXPECT_NEAR(EaseCurve(5, 5, elapsed, 100), t, 1e-6);
        EXPECT_NEAR(EaseCurve(8, 2, elapsed, 100), 1 - std::pow(1 - t, 7), 1e-12);
    }
    EXPECT_DOUBLE_EQ(EaseCurve(8, 2, 150, 100), 1.0);  // clamped
    // (0, 10): both inner controls 0, degree 11: only the last term is left.
    EXPECT_NEAR(EaseCurve(0, 10, 50, 100), std::pow(0.5, 11), 1e-15);
}

TEST_F(EnemyTest, MoveToKeepsGoingPastTheTarget) {
    C_ZakoObj& e = Standing(4, 0, 300, 100);
    // Covering (50, 100) in 10 frames gives a velocity of (5, 10). Nothing stops it, so 20 frames
    // go twice the way.
    e.MoveTo(10, 350, 200);
    for (int frame = 0; frame < 20; ++frame) e.Update();
    EXPECT_DOUBLE_EQ(e.x, 400);
    EXPECT_DOUBLE_EQ(e.y, 300);
}

TEST_F(EnemyTest, MoveNearDrawsTheSidewaysStepThenTheVerticalOne) {
    struct Case {
        double playerX, enemyX, enemyY;
    };
    // In turn: 50 or more toward the player fits; 500 + 50 passes 540, so the step turns back
    // left; 300 - 50 falls below 260, so it turns right, away from the player; from y 80 an upward
    // step can pass 75 and is then mirrored.
    for (const Case c : {Case{500, 300, 200}, Case{500, 500, 200}, Case{200, 300, 200}, Case{200, 300, 80}}) {
        C_ZakoObj& e = Standing(4, 0, c.enemyX, c.enemyY);
        player.x = c.playerX;
        plat::SeedRandom(77);
        const int a = plat::Random(50), b = plat::Random(100);
        const int next = plat::Random(1000);
        const double dx = a + 50;
        double tx = c.playerX >= c.enemyX ? c.enemyX + dx : c.enemyX - dx;
        if (tx > 540 || tx < 260) tx = c.playerX >= c.enemyX ? c.enemyX - dx : c.enemyX + dx;
        double ty = c.enemyY + (b - 50);
        if (ty < 75 || ty > 250) ty = c.enemyY - (b - 50);
        plat::SeedRandom(77);
        e.MoveNear(250, 20);
        EXPECT_DOUBLE_EQ(e.x + e.vx * 20, tx);
        EXPECT_DOUBLE_EQ(e.y + e.vy * 20, ty);
        EXPECT_EQ(plat::Random(1000), next);  // exactly two draws
    }
}

TEST_F(EnemyTest, AuraBecomesTheHitArea) {
    C_ZakoObj& e = Standing(0, 0);
    EXPECT_EQ(e.hitW, 0);
    e.ShowAura(0.75);
    // The aura's scale times 60: 0.75 × 60 = 45.
    EXPECT_EQ(e.hitW, 45);
    EXPECT_TRUE(e.showAura);
    e.Update();
    EXPECT_EQ(e.auraAngle, 4);
}

TEST_F(EnemyTest, FollowersDieWithTheirLeaderAndAreCredited) {
    C_ZakoObj& leader = Standing(4, 0, 300, 200, 20);
    C_ZakoObj& follower = Standing(3, 1, 340, 200, 20);
    LinkToParent(follower.slotIndex, &leader);
    EXPECT_FALSE(follower.FollowParentDeath());
    EXPECT_FALSE(leader.FollowParentDeath());  // linked to itself: no second credit
    // The other colour doubles 10 to 20, all of it scored although only 10 life was left.
    leader.Damage(10, 1, 0);
    EXPECT_EQ(currentRecord.destroyed, 1);
    EXPECT_TRUE(follower.FollowParentDeath());
    EXPECT_EQ(follower.life, 0);
    // Taken over from the hit that killed the leader. It equals the follower's own colour, hence
    // 12 items instead of 6.
    EXPECT_EQ(follower.lastHitColor, 1);
    EXPECT_EQ(currentRecord.destroyed, 2);
    EXPECT_EQ(currentRecord.score, 200 + 300 + 100);  // the leader took double damage
    follower.Update();
    EXPECT_FALSE(follower.alive);
    EXPECT_EQ(LiveCount(itemPool), 12);  // killed with its own attribute
}

TEST_F(EnemyTest, ShotsAndBodyTestOnlyTangibleEnemies) {
    C_ZakoObj& ghost = Standing(4, 0, 400, 200);
    ghost.intangible = true;
    C_ZakoObj& fairy = Standing(4, 0, 400, 200);
    C_PShotObj shot;
    shot.x = 405;
    shot.y = 210;
    shot.hitW = 4;
    shot.baseColor = 1;
    // Zero damage makes this a pure touch test: it reports the contact and leaves life at 10.
    EXPECT_TRUE(zakoPool.TestEnemiesAgainst(shot, 0, 0));
    EXPECT_EQ(fairy.life, 10);
    // The other colour doubles 2 to 4, and only the fairy loses it, though the ghost stands in the
    // same place.
    EXPECT_TRUE(CallHook(worldHooks.testEnemies, shot, 2, 0));
    EXPECT_EQ(fairy.life, 6);
    EXPECT_EQ(ghost.life, 10);
    shot.x = 460;
    EXPECT_FALSE(zakoPool.TestEnemiesAgainst(shot, 2, 0));

    Standing(0, 0, 401, 200);  // an emitter is no target
    C_ZakoObj& far = Standing(3, 0, 400, 100);
    C_ZakoObj& dead = Standing(3, 0, 400, 450);
    dead.life = 0;
    TargetList targets;
    targets.Begin(player.x, player.y);
    CallHook(worldHooks.listEnemyTargets, targets);
    // The intangible ghost, the emitter and the dead enemy, though it is nearest, are left out.
    // The fairy at 300 pixels comes before the one at 400.
    ASSERT_EQ(targets.Count(), 2);
    EXPECT_EQ(targets[0], &fairy);
    EXPECT_EQ(targets[1], &far);
    EXPECT_EQ(CallHook(worldHooks.targetLife, fairy), 6);
}

TEST_F(EnemyTest, BulletEatersEraseEitherAttributeWithoutScore) {
    for (C_BulletObj& b : bulletPool.slots) b.Kill();
    const int white = SpawnBullet(4, 30, 0, 300, 300, 0, 0, 0);
    const int black = SpawnBullet(4, 30, 0, 310, 300, 0, 0, 1);
    const int far = SpawnBullet(4, 30, 0, 500, 300, 0, 0, 1);
    C_ZakoObj& eater = Standing(40, 0, 300, 300);
    // Reaches the bullets at 300 and 310 but not the one at 500, where the plain enemy shows that
    // its kind erases nothing.
    eater.hitW = 20;
    eater.intangible = true;  // no shot touches it, yet it eats
    C_ZakoObj& plain = Standing(4, 1, 500, 300);
    eater.Update();
    plain.Update();
    for (int i : {white, black}) {
        EXPECT_EQ(bulletPool.slots[i].hitFlag, 1);
        EXPECT_TRUE(bulletPool.slots[i].noScore);
    }
    EXPECT_EQ(bulletPool.slots[far].hitFlag, 0);
    for (C_BulletObj& b : bulletPool.slots) b.Kill();
}

TEST_F(EnemyTest, WorldResetZeroesTheGroupCounters) {
    Standing(4, 0, 300, 200, 42);
    Standing(4, 0, 300, 200, 99);
    ResetGameWorld();
    EXPECT_EQ(groupCount[42], 0);
    EXPECT_EQ(groupCount[99], 0);
    EXPECT_EQ(ProcessCount(), 0);
}

}  // namespace

namespace {

// The parts of a draw call that are compared; the defaulted == lets whole vectors be matched,
// order included.
struct Drawn {
    int handle, blendParam;
    double scale;
    bool operator==(const Drawn&) const = default;
};

std::vector<Drawn> DrawnBy(C_ZakoObj& e) {
    plat::headless::ClearDrawLog();
    e.Draw();
    std::vector<Drawn> out;
    for (const auto& call : plat::headless::DrawLog())
        if (call.op == "rotated") out.push_back({call.handle, call.blendParam, call.scale});
    return out;
}

TEST_F(EnemyTest, DrawingPicksSheetDirectionAuraAndCrossFade) {
    C_ZakoObj& e = Standing(4, 1);
    e.scale = 1.5;
    const auto cell = [&](int pattern, int attribute) { return GetAnimHandle(4, pattern, e.animCell, attribute); };
    EXPECT_EQ(DrawnBy(e), (std::vector<Drawn>{{cell(0, 1), 255, 1.5}}));
    e.vx = 0.6;
    EXPECT_EQ(DrawnBy(e), (std::vector<Drawn>{{cell(1, 1), 255, 1.5}}));
    e.vx = -0.6;
    e.hitFlag = 3;
    // Moving left picks pattern 2, and a set hitFlag picks sheet 2 in place of the enemy's colour.
    EXPECT_EQ(DrawnBy(e), (std::vector<Drawn>{{cell(2, 2), 255, 1.5}}));
    e.vx = 0;
    e.hitFlag = 0;
    e.ShowAura(0.5);
    // Cross-fade: the enemy's own colour at 100 and scale 1.0, then the other colour at the
    // remaining 155 and full scale. The aura is drawn first, beneath both.
    e.flashFade = 100;
    EXPECT_EQ(DrawnBy(e), (std::vector<Drawn>{
                              {GetAnimHandle(kAuraSet, 0, 0, 1), 255, 0.5},
                              {cell(0, 1), 100, 1.0},
                              {cell(0, 0), 155, 1.5},
                          }));
    // A picture in the 3-D scene instead, and nothing else.
    e.billboard = true;
    e.billboardZ = 800;
    plat::headless::ClearDrawLog();
    e.Draw();
    for (const auto& call : plat::headless::DrawLog()) EXPECT_NE(call.handle, GetAnimHandle(kAuraSet, 0, 0, 1));
}

}  // namespace
