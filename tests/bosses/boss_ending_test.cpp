/*
 * Plays the last part of the boss fight: the hiding card with its decoys, the defeat, and the
 * bloom card that follows only a good enough record. Each test puts the boss straight into one
 * pattern at age 0 and steps to the frame before a change and then to the change itself, which
 * pins the exact age. The endings meet in one shared check of the stage result. Timer, records,
 * achievements and player flags are globals, so cases set the ones they depend on and clean up
 * before the next case.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/system_data.h"
#include "boss_fixture.h"
#include "enemies/scenery/backgrounds.h"
#include "enemies/stage/stage_events.h"
#include "world/hud.h"
#include "world/player.h"

namespace {

constexpr int kMediumBall = 5;

// Counts live enemies running `pattern`; here 13 marks the decoys, 17 the familiars and 18 the
// flowers.
int Living(int pattern) {
    int n = 0;
    for (const C_ZakoObj& e : zakoPool.slots) n += e.alive && e.pattern == pattern;
    return n;
}

class EndingTest : public BossTest {
protected:
    // Leaves the boss vulnerable and the fight timer as the entrance set it, so a test that needs
    // another timer value must set it after this call.
    C_NocraObj& InPattern(int pattern, int life) {
        C_NocraObj& b = Fighting();
        b.pattern = pattern;
        b.age = 0;
        b.life = life;
        EmptyShots();
        return b;
    }
    // Takes the boss by reference although it is already dead: the pool slot stays readable, and
    // `alive` is the proof that it ended.
    static void ExpectTheStageResult(const C_NocraObj& b) {
        EXPECT_FALSE(b.alive);
        EXPECT_NE(dynamic_cast<C_EventResult*>(currentEvent), nullptr);
        EXPECT_TRUE(player.shootingDisabled);
        EXPECT_TRUE(hudShow[kHudLifeBar]);
        EXPECT_FALSE(hudShow[kHudBossTimer]);
        EXPECT_EQ(portraitPanel.mode, kPortraitPlayer);
        EXPECT_EQ(portraitPanel.row, kPlayerPortraitRow);
    }
};

TEST_F(EndingTest, TheHidingCycleSendsFiveDecoysAndRevealsTheBossWithItsRing) {
    for (const int d : {0, 1, 2}) {
        difficulty = d;
        C_NocraObj& b = InPattern(5, 2000);
        b.invulnerableTimer = 1 << 30;
        // Ninety seconds, well above the zero at which this card would end in the middle of the
        // cycle.
        bossTimer = 90 * 60;
        const int start = b.baseColor;
        Step(1);
        EXPECT_EQ(Living(13), 5);
        EXPECT_EQ(groupCount[50], 5);
        EXPECT_EQ(b.baseColor, 1 - start);
        EXPECT_EQ(portraitPanel.row, 59);
        EXPECT_TRUE(b.intangible);
        EXPECT_EQ(b.blendParam, 0);
        Step(89);
        Step(1);  // age 90
        EXPECT_EQ(SpawnedBullets(kMediumBall), 30 * (d + 1)) << "difficulty " << d;
        EXPECT_FALSE(b.intangible);
        EXPECT_EQ(b.blendParam, 255);
        // The cycle runs ages 0 to 210. After age 90 come 120 more frames, and the 121st is age 0
        // again, which flips the attribute back to the starting one.
        Step(121);  // the next cycle's age 0
        EXPECT_EQ(b.baseColor, start);
        EXPECT_TRUE(b.intangible);
        EXPECT_EQ(b.pattern, 5);
        ClearAllProcesses();
        bossPool.DestroyAll();
        EmptyEnemies();
    }
}

// A decoy ends with its ring: the ring must not vanish into the decoy that fired it.
TEST_F(EndingTest, EachDecoyBurstsIntoARingThatFliesOn) {
    difficulty = 2;
    C_NocraObj& b = InPattern(5, 2000);
    b.invulnerableTimer = 1 << 30;
    bossTimer = 90 * 60;
    Step(91);
    int flying = 0;
    // Each ball has age 1 in one frame only, so adding up frame by frame counts it once. A ball
    // that is already fading is left out, which is how a ring swallowed by its own decoy would
    // show up as missing.
    for (int age = 91; age <= 150; ++age) {
        Step(1);
        for (const C_BulletObj& ball : bulletPool.slots)
            flying += ball.alive && ball.age == 1 && ball.imageRow == kMediumBall && !ball.fading;
    }
    EXPECT_EQ(flying, 5 * 24);
    EXPECT_EQ(Living(13), 0);
}

TEST_F(EndingTest, TheHidingCardEndsWhenTheWholeSecondsReachZeroOrTheLifeIsGone) {
    struct Case {
        int timer, life;
        bool ends;
    };
    // The timer is compared in whole seconds: 59 / 60 is 0 and ends the card, 60 / 60 is 1 and
    // does not. The last two cases keep the time high so that only life decides.
    for (const Case c : {Case{59, 2000, true}, Case{60, 2000, false}, Case{6000, 0, true}, Case{6000, 1, false}}) {
        C_NocraObj& b = InPattern(5, c.life);
        bossTimerRunning = false;
        bossTimer = c.timer;
        // Jumping straight into pattern 5 skips the transition that normally declares card 3, so
        // the declaration and its background are started by hand for the card to close.
        StartSpellDeclaration(1, 3, &b);
        StartSpellBackground(3.0, b.baseColor);
        auto* spell = static_cast<C_EventSpell*>(currentEvent);
        Step(1);
        EXPECT_EQ(b.pattern, c.ends ? 6 : 5) << c.timer << " " << c.life;
        EXPECT_EQ(spell->closing, c.ends);
        EXPECT_EQ(bg2DPool.slots[0].dieWhenFaded, c.ends);
        if (c.ends) {
            EXPECT_EQ(b.age, 0);
            EXPECT_GE(b.invulnerableTimer, 9998);
        }
        ClearAllProcesses();
        DestroyCurrentEvent();
        bossPool.DestroyAll();
        EmptyEnemies();
    }
}

// The bloom needs a spring rate of 100 over this chapter's own record.
TEST_F(EndingTest, TheDefeatCreditsWholeSecondsAndBloomsOnlyAtASpringRateOf100) {
    struct Case {
        const char* name;
        StageRecord record, earlier;
        bool blooms;
    };
    // Each part of the rate is cut to a whole number before adding. 5099 blossoms give 50 and 2499
    // absorbed give 49, so the sum is 99; adding the fractions first, 50.99 + 49.98, would pass
    // 100 and bloom wrongly.
    StageRecord destroyed99{}, destroyed100{}, mixed99{}, mixed100{}, plenty{};
    destroyed99.destroyed = 999;
    destroyed100.destroyed = 1000;
    mixed99.sakura = 5099;   // 50
    mixed99.absorbed = 2499;  // 49
    mixed100 = mixed99;
    mixed100.releases = 10;  // 1
    plenty.destroyed = 5000;
    const Case cases[] = {
        {"99 from kills", destroyed99, {}, false},
        {"100 from kills", destroyed100, {}, true},
        {"99 from blossoms and absorption", mixed99, {}, false},
        {"100 with a release", mixed100, {}, true},
        {"an earlier chapter does not count", destroyed99, plenty, false},
    };
    for (const Case& c : cases) {
        C_NocraObj& b = InPattern(6, 0);
        currentRecord = c.record;
        stageRecords[1] = c.earlier;
        bossTimerRunning = true;
        // 2459 frames are 40 whole seconds. Added to the 7 already there they make 47, and the 59
        // spare frames earn nothing.
        bossTimer = 40 * 60 + 59;
        clearBonusSeconds = 7;
        stageCleared = false;
        Step(1);
        EXPECT_EQ(clearBonusSeconds, 47) << c.name;
        EXPECT_TRUE(stageCleared);
        EXPECT_FALSE(bossTimerRunning);
        // Ages 1 to 249 change nothing; the outcome is decided in the frame of age 250.
        Step(249);
        EXPECT_TRUE(b.alive);
        EXPECT_EQ(b.pattern, 6);
        Step(1);
        if (c.blooms) {
            EXPECT_TRUE(b.alive) << c.name;
            EXPECT_EQ(b.pattern, 7);
            EXPECT_EQ(b.life, 0);
            EXPECT_EQ(bossTimer, 0);
            EXPECT_TRUE(bossTimerRunning);
            EXPECT_EQ(dynamic_cast<C_EventResult*>(currentEvent), nullptr);
            EXPECT_FALSE(player.shootingDisabled);
        } else {
            // Failures inside the helper are reported at its own lines, so the trace names the
            // case they belong to.
            SCOPED_TRACE(c.name);
            ExpectTheStageResult(b);
        }
        ClearAllProcesses();
        DestroyCurrentEvent();
        bossPool.DestroyAll();
        // The stage result disables shooting and a blooming case expects it enabled, so the flag
        // must not carry over.
        player.shootingDisabled = 0;
    }
}

TEST_F(EndingTest, TheDefeatSetsTheClearAchievementsOutsidePracticeAndReplays) {
    struct Case {
        int mode;
        bool replay;
        int hits;
        bool cleared, flawless;
    };
    for (const Case c : {Case{0, false, 0, true, true}, Case{0, false, 2, true, false}, Case{1, false, 0, false, false},
                         Case{0, true, 0, false, false}}) {
        C_NocraObj& b = InPattern(6, 0);
        // Achievements stay set in the system data, so each case has to start from zero to show
        // its own award.
        systemData->achievements[0] = systemData->achievements[1] = 0;
        playMode = c.mode;
        replayPlayback = c.replay;
        currentRecord.hitsTaken = c.hits;
        // Ages 0 to 249. The award comes together with the end of the defeat at age 250, not when
        // the life runs out.
        Step(250);
        EXPECT_EQ(systemData->achievements[0], 0) << "before the defeat's end";
        Step(1);
        EXPECT_EQ(systemData->achievements[0] != 0, c.cleared) << c.mode << " " << c.replay << " " << c.hits;
        EXPECT_EQ(systemData->achievements[1] != 0, c.flawless) << c.mode << " " << c.replay << " " << c.hits;
        EXPECT_EQ(systemData->achievements[2], 0);
        EXPECT_FALSE(b.alive);
        ClearAllProcesses();
        DestroyCurrentEvent();
        bossPool.DestroyAll();
    }
}

TEST_F(EndingTest, TheBloomStartsItsEventAt200AndTheBloomCardAt270) {
    C_NocraObj& b = InPattern(7, 0);
    // Far more than the 271 frames stepped here, so the 0 expected at the end can only come from
    // the bloom card resetting it.
    b.invulnerableTimer = 18000;
    bossTimer = 0;
    bossTimerRunning = true;
    Step(200);
    EXPECT_EQ(dynamic_cast<C_EventBloom*>(currentEvent), nullptr);
    EXPECT_FALSE(player.invincible);
    Step(1);
    EXPECT_NE(dynamic_cast<C_EventBloom*>(currentEvent), nullptr);
    EXPECT_TRUE(player.invincible);
    EXPECT_TRUE(bg2DPool.slots[0].alive);
    EXPECT_TRUE(b.intangible);
    Step(69);
    EXPECT_EQ(b.pattern, 7);
    Step(1);
    EXPECT_EQ(b.pattern, 8);
    EXPECT_EQ(b.life, 1080);
    EXPECT_EQ(bossTimer, 1859);  // 31 seconds, counted down once in this frame
    EXPECT_EQ(b.baseColor, 1);
    EXPECT_FALSE(b.intangible);
    EXPECT_EQ(b.invulnerableTimer, 0);
    auto* spell = dynamic_cast<C_EventSpell*>(currentEvent);
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->card, 4);
    EXPECT_TRUE(hudShow[kHudBossTimer]);
    EXPECT_EQ(portraitPanel.mode, kPortraitCutIn);
    EXPECT_EQ(portraitPanel.row, 60);
}

TEST_F(EndingTest, TheBloomCardThrowsFamiliarsByDifficultyAndDropsTheFlowerRowsInOrder) {
    for (const int d : {0, 1, 2}) {
        difficulty = d;
        C_NocraObj& b = InPattern(8, 1080);
        // The bloom hands over in attribute 1, so the card is started the same way here.
        b.baseColor = 1;
        bossTimer = 1860;
        Step(1);
        EXPECT_EQ(Living(17), (d == 0 ? 0 : d == 1 ? 6 : 8)) << "difficulty " << d;
        Step(59);
        EXPECT_EQ(Living(18), 0);
        const char* rows[] = {"010101010", "101010101", "010101010"};
        for (int r = 0; r < 3; ++r) {
            const std::string row = rows[r];
            // Rows fall at ages 60, 90 and 120.
            Step(r == 0 ? 1 : 30);
            std::string colours(9, '?');
            for (const C_ZakoObj& e : zakoPool.slots) {
                // Earlier rows have moved below y 60 by now, so this keeps only the newest one.
                if (!e.alive || e.pattern != 18 || e.y > 60) continue;
                // Columns lie 50 apart from x 200. Adding 0.5 rounds to the nearest: x 248 gives
                // 0.96 + 0.5 and so column 1. A column without a flower keeps its '?' and fails
                // the comparison.
                const int column = static_cast<int>((e.x - 200) / 50 + 0.5);
                if (column >= 0 && column < 9) colours[column] = static_cast<char>('0' + e.baseColor);
            }
            EXPECT_EQ(colours, row) << "difficulty " << d;
        }
        ClearAllProcesses();
        bossPool.DestroyAll();
        EmptyEnemies();
    }
}

TEST_F(EndingTest, TheBloomCardEndsByLifeTimeOrAHitAndOnlyABeatenBossCountsIt) {
    enum End { kNone, kLife, kTime, kHit };
    struct Case {
        End end;
        int bonus;
        bool achieved;
    };
    for (const Case c : {Case{kNone, 0, false}, Case{kLife, 20, true}, Case{kTime, 0, false}, Case{kHit, 0, false}}) {
        C_NocraObj& b = InPattern(8, 1080);
        systemData->achievements[2] = 0;
        bloomBonusSeconds = 0;
        player.invincible = 1;  // as the bloom leaves it
        bossTimerRunning = false;
        // 1230 frames, or 20 whole seconds, which is the bonus expected when the life runs out.
        // The timer is stopped, so the ten frames before the end do not lower it.
        bossTimer = 20 * 60 + 30;
        lives = 2;
        Step(10);
        if (c.end == kLife) b.life = 0;
        if (c.end == kTime) bossTimer = 59;
        if (c.end == kHit) {
            // The player is updated by hand before the boss's frame, so that the hit is already
            // taken when the card looks for it.
            player.hitFlag = 1;  // a bullet touched it this frame
            player.Update();
            EXPECT_EQ(lives, 2) << "the hit costs no life";
            EXPECT_EQ(currentRecord.hitsTaken, 0);
        }
        Step(1);
        EXPECT_EQ(bloomBonusSeconds, c.bonus) << c.end;
        EXPECT_EQ(systemData->achievements[2] != 0, c.achieved) << c.end;
        if (c.end == kNone) {
            EXPECT_TRUE(b.alive);
            EXPECT_EQ(b.pattern, 8);
        } else {
            SCOPED_TRACE(c.end);
            ExpectTheStageResult(b);
            // Running out of time or taking a hit also zeroes the life, although the boss still
            // had 1080.
            EXPECT_EQ(b.life, 0);
            EXPECT_FALSE(player.invincible);
        }
        ClearAllProcesses();
        DestroyCurrentEvent();
        bossPool.DestroyAll();
        EmptyEnemies();
        player.Kill();
    }
}

}  // namespace
