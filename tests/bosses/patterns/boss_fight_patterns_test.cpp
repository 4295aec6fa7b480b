/*
 * Steps enemies of patterns 13, 16, 17 and 18 by hand and checks when and how they burst. A fake
 * boss, reached through the bossLink hook, keeps them in play; its life is what the tests lower to
 * end them. Where timing or place is drawn at random, a test seeds the generator, takes the draws
 * itself, and seeds it again, so the order of the draws is part of what is checked.
 */
#include <cmath>

#include "app/platform/headless/sound_log.h"
#include "app/platform/random.h"
#include "app/sound.h"
#include "bosses/boss_link.h"
#include "bosses/patterns/pattern_catalogue.h"
#include "pattern_fixture.h"

namespace {

// At file scope so that the captureless lambda in SetUp can name it. The tests share it, which is
// why SetUp resets it.
C_ZakoObj fakeBoss;

class BossEnemyTest : public PatternTest {
protected:
    void SetUp() override {
        PatternTest::SetUp();
        fakeBoss.Kill();
        // Set after Kill, so the boss ends up alive whatever Kill left in this field.
        fakeBoss.alive = true;
        fakeBoss.life = 2160;
        bossLink.bossInSlot0 = [] { return static_cast<const C_ZakoObj*>(&fakeBoss); };
    }
    void TearDown() override {
        bossLink.bossInSlot0 = nullptr;
        PatternTest::TearDown();
    }
    // Runs the enemy until it is gone; its age at the last update.
    static int AgeAtEnd(C_ZakoObj& e) {
        int age = -1;
        // The cap makes an enemy that stays alive fail the caller's comparison instead of hanging
        // the run. An enemy already gone on entry gives -1.
        for (int i = 0; i < 400 && e.alive; ++i) {
            age = e.age;
            e.Update();
        }
        return age;
    }
};

TEST_F(BossEnemyTest, FamiliarBurstsIntoItsRingThirtyFramesAfterItsDrawnAge) {
    EnemyParams p = Params(17, 0, 400, 300);
    p.patternParam = 16;
    p.patternReal = 3;
    p.speed = 2;
    p.angle = -60;
    C_ZakoObj& e = Spawn(p);
    plat::SeedRandom(11);
    const int fire = plat::Random(30) + 60;
    // Spawn has already run, so with the seed restored the enemy's first draw in its updates is
    // the one just taken.
    plat::SeedRandom(11);
    EXPECT_EQ(AgeAtEnd(e), fire + 30);
    EXPECT_EQ(Bullets(), 16);
    EXPECT_GT(LiveCount(effectPool), 0);  // its sparks and ripple
}

TEST_F(BossEnemyTest, FamiliarThrownToTheEdgeStopsAndBurstsAtOnce) {
    EnemyParams p = Params(17, 0, 590, 300);
    p.patternParam = 8;
    p.speed = 15;
    p.angle = 0;
    C_ZakoObj& e = Spawn(p);
    // One step of 15 takes it from 590 to 605, yet it outlives this update; the burst comes with
    // the next.
    e.Update();
    EXPECT_TRUE(e.alive);
    e.Update();  // beyond x 600 now
    EXPECT_FALSE(e.alive);
    EXPECT_EQ(Bullets(), 8);
}

TEST_F(BossEnemyTest, TheBossesEnemiesGoWithTheBoss) {
    for (int pattern : {13, 16, 17, 18}) {
        SCOPED_TRACE(pattern);
        EmptyEnemies();
        // The previous round left the boss at 0, which would end the new enemy in its first
        // update.
        fakeBoss.life = 2160;
        C_ZakoObj& e = Spawn(Params(pattern, 0, 400, 300));
        e.Update();
        EXPECT_TRUE(e.alive);
        fakeBoss.life = 0;
        e.Update();
        EXPECT_FALSE(e.alive);
        EXPECT_EQ(groupCount[1], 1);  // gone without being counted out
    }
    bossLink.bossInSlot0 = nullptr;  // an empty slot
    C_ZakoObj& e = Spawn(Params(17, 0, 400, 300));
    e.Update();
    EXPECT_FALSE(e.alive);
}

TEST_F(BossEnemyTest, DecoyFliesToItsJitteredSpotThenBursts) {
    difficulty = 1;
    EnemyParams p = Params(13, 0, 400, 300);
    p.patternParam = 2;
    C_ZakoObj& e = Spawn(p);
    plat::SeedRandom(3);
    // Declarators are initialised left to right, so y is drawn before x, and the firing delay
    // third.
    const int dy = plat::Random(20), dx = plat::Random(20);
    const int fire = plat::Random(45) + 75;
    plat::SeedRandom(3);
    for (int i = 0; i < 31; ++i) e.Update();
    EXPECT_NEAR(e.x, 390 + dx, 1e-9);
    EXPECT_NEAR(e.y, 540 + dy, 1e-9);
    EXPECT_EQ(AgeAtEnd(e), fire + 30);
    EXPECT_EQ(Bullets(), 12);
}

TEST_F(BossEnemyTest, FlowerTouchedByThePlayerBurstsAimedThirtyFramesLater) {
    struct Case {
        int d, ring;
    };
    for (const Case c : {Case{0, 6}, Case{1, 9}, Case{2, 18}}) {
        SCOPED_TRACE(c.d);
        EmptyEnemies();
        EmptyShots();
        difficulty = c.d;
        player.x = 400;
        player.y = 200;
        EnemyParams p = Params(18, 0, 400, 50);
        p.speed = 0;
        C_ZakoObj& e = Spawn(p);
        int touched = -1;
        for (int i = 0; i < 200 && e.alive; ++i) {
            e.Update();
            if (touched < 0 && e.patternParam == 1) touched = e.patternWork;
        }
        ASSERT_GE(touched, 0);
        // The age is read after the last update, so touched + 31 means that update began at
        // touched + 30.
        EXPECT_EQ(e.age, touched + 31);
        EXPECT_EQ(Bullets(), c.ring);
    }
}

TEST_F(BossEnemyTest, DecoysAndFlowersBurstWithACentredSoundAndFamiliarsWhereTheyAre) {
    LoadSounds();
    struct Case {
        int pattern;
        bool centred;
    };
    for (const Case c : {Case{13, true}, Case{18, true}, Case{17, false}}) {
        SCOPED_TRACE(c.pattern);
        EmptyEnemies();
        player.x = 250;
        player.y = 200;
        EnemyParams p = Params(c.pattern, 0, 250, 50);
        p.patternParam = c.pattern == 17 ? 8 : 0;  // the familiar's ring, or the decoy's spot far right
        p.speed = 0;
        C_ZakoObj& e = Spawn(p);
        plat::headless::ClearSoundLog();
        AgeAtEnd(e);
        SoundStep();
        ASSERT_FALSE(e.alive);
        const auto pans = plat::headless::SoundCalls("pan");
        ASSERT_EQ(pans.size(), 1u);
        // At x 400 the positional formula also gives 0 and could not be told from a centred sound;
        // at 250 it gives -1500.
        EXPECT_NE(std::trunc(e.x), 400);
        EXPECT_EQ(pans[0].value, c.centred ? 0 : 10 * static_cast<long>(e.x) - 4000);
    }
}

TEST_F(BossEnemyTest, HexagonSpotsDrawTheYJitterFirst) {
    plat::SeedRandom(8);
    const int first = plat::Random(20), second = plat::Random(20);
    plat::SeedRandom(8);
    const HexagonSpot s = DrawHexagonSpot(5);
    EXPECT_EQ(s.x, 390 + second);
    EXPECT_EQ(s.y, 40 + first);
}

}  // namespace
