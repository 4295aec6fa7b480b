/*
 * Covers the frame of the boss fight around its cards: the entrance, the choice of phases and
 * cards, the final transition, movement, contact, achievements and drawing. Tests set the few
 * fields that drive a decision, such as life, timer or phases done, run one frame and check the
 * pattern and phase that result. Step updates the objects first and counts the timer down
 * afterwards, so a boss sees the timer value as the test set it. Pattern 99 serves as an idle boss
 * where only movement or contact matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/platform/headless/headless.h"
#include "app/platform/random.h"
#include "boss_fixture.h"
#include "enemies/bullets/bullet_spawns.h"
#include "enemies/stage/stage_events.h"
#include "world/hud.h"

namespace {

// The steps add up to 501 frames, ages 0 to 500, which is why the fixture's Fighting runs exactly
// that many. The boss becomes tangible at age 350 and its portrait cuts in at 450.
TEST_F(BossTest, TheEntranceEndsInTheFightAfter500Frames) {
    C_NocraObj& b = Boss();
    EXPECT_EQ(groupCount[0], 1);
    EXPECT_TRUE(bossTimerRunning);
    Step(250);
    EXPECT_EQ(b.blendParam, 0);  // invisible through the swoop
    Step(1);
    EXPECT_EQ(b.blendParam, 255);
    // The frame before already ran the first of the 90, so 89 more complete the descent.
    Step(89);  // the descent of 90 frames from (400, -100)
    EXPECT_NEAR(b.y, 150, 1e-9);
    EXPECT_TRUE(b.intangible);
    Step(11);
    EXPECT_FALSE(b.intangible);
    EXPECT_TRUE(hudShow[kHudBossTimer] && hudShow[kHudLifeBar]);
    EXPECT_EQ(portraitPanel.mode, kPortraitNone);
    Step(100);
    EXPECT_EQ(portraitPanel.mode, kPortraitCutIn);
    EXPECT_EQ(portraitPanel.row, 59);
    Step(49);
    EXPECT_EQ(b.pattern, 0);
    EXPECT_EQ(b.life, 0);
    Step(1);
    EXPECT_EQ(b.pattern, 1);
    EXPECT_EQ(b.age, 0);
    EXPECT_EQ(b.life, kFightLife);
    EXPECT_EQ(b.phasesBeforeCard, 3);
    EXPECT_EQ(b.invulnerableTimer, 0);
    EXPECT_EQ(bossTimer, kFightFrames - 1);  // the game update has already counted this frame
}

TEST_F(BossTest, TheLevelFollowsDifficultyTimeAndLife) {
    struct Case {
        int difficulty, seconds, life, level;
    };
    // The level is twice the difficulty, plus one when under 50 seconds are left or life is 1080
    // or less. Both together still add only one, as {0, 10, 400} shows, and a difficulty outside 0
    // to 2 counts as 0.
    const Case cases[] = {
        {1, 101, 2160, 2}, {1, 50, 1081, 2}, {1, 49, 2160, 3}, {1, 101, 1080, 3}, {0, 101, 2160, 0},
        {0, 10, 400, 1},   {2, 60, 2000, 4}, {2, 49, 2000, 5}, {5, 101, 2160, 0}, {5, 49, 2160, 1},
    };
    C_NocraObj& b = Boss();
    for (const Case& c : cases) {
        difficulty = c.difficulty;
        // The 59 spare frames make sure only whole seconds count: 49 * 60 + 59 is 2999 frames,
        // still 49 seconds.
        bossTimer = c.seconds * 60 + 59;
        b.life = c.life;
        EXPECT_EQ(b.Level(), c.level) << c.difficulty << " " << c.seconds << " " << c.life;
    }
}

// The boss stays invulnerable so the fight runs on its phases and cards only.
// A phase that followed itself would not change `phase` and go uncounted.
TEST_F(BossTest, PhasesNeverRepeatAndCardsComeAfterThreeThenOneOrTwo) {
    difficulty = 1;
    C_NocraObj& b = Fighting();
    b.invulnerableTimer = 1 << 30;
    bossTimerRunning = false;
    std::vector<int> cards;
    int phaseChanges = 0, due = 3;
    // The frame limit stops the loop if cards cease to come; the count checked after it then
    // fails.
    for (int frame = 0; frame < 30000 && cards.size() < 8; ++frame) {
        // Both are read before the step, so a change is credited to the pattern the frame started
        // in.
        const int phase = b.phase, pattern = b.pattern;
        Step(1);
        if (pattern == 1 && b.phase != phase) ++phaseChanges;
        if (pattern == 1 && b.pattern != 1) {
            cards.push_back(b.pattern);
            EXPECT_EQ(phaseChanges, due) << "before card " << cards.size();
            // The boss has already chosen how many phases come before the next card, so the
            // expectation is taken from it.
            due = b.phasesBeforeCard;
            EXPECT_TRUE(due == 1 || due == 2);
            phaseChanges = 0;
        }
        // With full life and a stopped timer the final transition, phase 10, must never start.
        EXPECT_TRUE(b.phase >= 0 && b.phase <= 3);
    }
    ASSERT_EQ(cards.size(), 8u);
    // The first three cards come in a fixed order, 2, 4, 3; after them any of the three may
    // follow.
    EXPECT_EQ(cards[0], 2);
    EXPECT_EQ(cards[1], 4);
    EXPECT_EQ(cards[2], 3);
    for (int card : cards) EXPECT_TRUE(card >= 2 && card <= 4);
}

TEST_F(BossTest, ACardDueWithUnder25SecondsLeftGivesTheShortFinalTransition) {
    C_NocraObj& b = Fighting();
    // Makes a card due at once, so the next update has to choose between a card and the final
    // transition.
    b.phasesDone = b.phasesBeforeCard;
    bossTimer = 24 * 60 + 30;
    Step(1);
    EXPECT_EQ(b.pattern, 1);
    EXPECT_EQ(b.phase, 10);
    // Already 1 although the boss has run no card pattern yet; the start of pattern 5 makes it 2.
    EXPECT_EQ(b.cardsStarted, 1);
    EXPECT_EQ(b.invulnerableTimer, 9998);  // counted down in the same update
    Step(5);
    EXPECT_NEAR(b.y, 50, 1e-9);  // 100 up in 5 frames from 150
    // The short transition hands over on the 81st frame after its trigger, 5 + 75 + 1.
    Step(75);
    EXPECT_EQ(b.pattern, 1);
    Step(1);
    EXPECT_EQ(b.pattern, 5);
    EXPECT_EQ(b.cardsStarted, 2);
    EXPECT_EQ(b.invulnerableTimer, 0);
    auto* spell = dynamic_cast<C_EventSpell*>(currentEvent);
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->card, 3);
}

TEST_F(BossTest, LowLifeInACardClosesItAndTheLongFinalTransitionFollows) {
    C_NocraObj& b = Fighting();
    b.pattern = 4;  // card 1
    b.age = 0;
    Step(40);
    ASSERT_NE(dynamic_cast<C_EventSpell*>(currentEvent), nullptr);
    b.life = 360;
    Step(1);
    EXPECT_EQ(b.pattern, 1);
    // Phase 99 lasts a single frame between the closing card and the transition in phase 10.
    EXPECT_EQ(b.phase, 99);
    EXPECT_TRUE(static_cast<C_EventSpell*>(currentEvent)->closing);
    Step(1);
    EXPECT_EQ(b.phase, 10);
    EXPECT_EQ(b.age, 0);
    // Spawned after the transition was chosen and before its age 0 runs, so there is surely a
    // bullet for it to erase.
    SpawnBullet(4, 30, 15, 300, 300, 90, 1, 0);
    Step(1);  // age 0 of the transition erases every bullet
    for (const C_BulletObj& bullet : bulletPool.slots) {
        EXPECT_TRUE(!bullet.alive || bullet.fading);
    }
    // Ages 1 to 224; the frame of age 225 starts the hiding card.
    Step(224);
    EXPECT_EQ(b.pattern, 1);
    Step(1);
    EXPECT_EQ(b.pattern, 5);
    EXPECT_NEAR(b.y, 150, 1e-9);  // up 100, then down 100 over 145 frames
}

TEST_F(BossTest, LowLifeInAPhaseFiresTheFinalTriggerAfterThatFramesPhase) {
    C_NocraObj& b = Fighting(2);
    Step(10);
    b.life = 300;
    Step(1);
    // Coming from a phase there is no frame at 99 as there is after a card. The next frame runs
    // age 0 of the transition.
    EXPECT_EQ(b.phase, 10);
    EXPECT_EQ(b.age, 0);
    EXPECT_EQ(b.invulnerableTimer, 9998);  // counted down in the same update
}

TEST_F(BossTest, ATimedMoveArrivesExactlyAndNothingElseMovesTheBoss) {
    C_NocraObj& b = Boss();
    b.pattern = 99;  // does nothing
    b.x = 300;
    b.y = 200;
    // From (300, 200) this is 2 right and 2 up per frame, so x is 358 after 29 frames and 360
    // after 30.
    b.MoveTo(30, 360, 140);
    Step(29);
    EXPECT_NEAR(b.x, 358, 1e-9);
    Step(1);
    EXPECT_NEAR(b.x, 360, 1e-9);
    EXPECT_NEAR(b.y, 140, 1e-9);
    EXPECT_EQ(b.vx, 0);
    EXPECT_EQ(b.vy, 0);
    // The velocity is not added to the position outside a timed move. It still matters for
    // drawing, where it selects the direction cell.
    b.vx = 4;
    b.vy = -3;
    Step(10);
    EXPECT_NEAR(b.x, 360, 1e-9);
    EXPECT_NEAR(b.y, 140, 1e-9);
}

TEST_F(BossTest, TheBossNeverLeavesByFlyingOff) {
    C_NocraObj& b = Boss();
    b.pattern = 99;
    b.x = -5000;
    b.y = 9000;
    Step(100);
    EXPECT_TRUE(b.alive);
    // Being alive is not enough: a boss dropped from the process list would no longer be updated,
    // so the list and the pool are both checked.
    bool listed = false;
    for (int i = 0; i < ProcessCount(); ++i) listed |= ProcessAt(i) == &b;
    EXPECT_TRUE(listed);
    EXPECT_TRUE(bossPool.IsAlive(0));
}

TEST_F(BossTest, ContactAndTargetsSkipAnIntangibleOrInvulnerableBoss) {
    C_NocraObj& b = Boss();
    b.pattern = 99;
    C_ZakoObj shot;
    shot.x = b.x;
    shot.y = b.y;
    shot.hitW = 4;
    shot.baseColor = 0;  // the boss is black: double damage
    EXPECT_FALSE(bossPool.TestBossContact(shot, 10));
    b.intangible = false;
    b.life = 100;
    // An invulnerable boss still reports the contact and merely loses no life. Only an intangible
    // one is missed altogether.
    EXPECT_TRUE(bossPool.TestBossContact(shot, 10));
    EXPECT_EQ(b.life, 100);  // still invulnerable from its spawn
    b.invulnerableTimer = 0;
    EXPECT_TRUE(bossPool.TestBossContact(shot, 10));
    EXPECT_EQ(b.life, 80);
    TargetList targets;
    targets.Begin(0, 0);
    bossPool.CollectBossTargets(targets);
    EXPECT_EQ(targets.Count(), 1);
    b.notTarget = true;
    // Begin empties the list, so the count after it belongs to this collection alone.
    targets.Begin(0, 0);
    bossPool.CollectBossTargets(targets);
    EXPECT_EQ(targets.Count(), 0);
    shot.x += 500;
    EXPECT_FALSE(bossPool.TestBossContact(shot, 10));
}

TEST_F(BossTest, AchievementsAreNotSetInPracticeOrReplays) {
    struct Case {
        int mode;
        bool replay, set;
    };
    // Mode 1 and playback each block the award on their own, while mode 2 allows it like mode 0.
    for (const Case c : {Case{0, false, true}, Case{1, false, false}, Case{0, true, false}, Case{2, false, true}}) {
        systemData->achievements[1] = 0;
        playMode = c.mode;
        replayPlayback = c.replay;
        AwardAchievement(1);
        EXPECT_EQ(systemData->achievements[1] != 0, c.set) << c.mode << " " << c.replay;
    }
}

TEST_F(BossTest, RandomHelpersStayInTheirRanges) {
    bool lowest = false, highest = false;
    for (int i = 0; i < 2000; ++i) {
        // A negative limit mirrors the range: the limit itself is never reached, so -60 gives -59
        // to 0.
        const int r = RandomSigned(-60);
        ASSERT_TRUE(r >= -59 && r <= 0) << r;
        lowest |= r == -59;
        const int pick = PickRandomOf({2, 4});
        ASSERT_TRUE(pick == 2 || pick == 4);
        highest |= pick == 4;
        const double a = RandomAngle();
        ASSERT_TRUE(a >= 0 && a <= 360);
    }
    // Over 2000 draws the far end of the range and the second choice must both turn up, which
    // catches a range that is one too short.
    EXPECT_TRUE(lowest && highest);
    const int expected[3] = {10, 15, 20};
    for (int d = 0; d < 3; ++d) {
        difficulty = d;
        EXPECT_EQ(PickByDifficulty(10, 15, 20), expected[d]);
    }
    // There is no fourth value to pick, and the answer is 0 and not the last entry.
    difficulty = 3;
    EXPECT_EQ(PickByDifficulty(10, 15, 20), 0);
}

}  // namespace

namespace {

struct Sprite {
    int handle, blendParam;
    bool operator==(const Sprite&) const = default;
};

// Clears the log first so that only this Draw is in it. Sprites keep their drawing order, which
// the comparison of a cross-fade depends on.
std::vector<Sprite> DrawnSprites(C_BossObj& b) {
    plat::headless::ClearDrawLog();
    b.Draw();
    std::vector<Sprite> sprites;
    for (const auto& call : plat::headless::DrawLog())
        if (call.op == "rotated") sprites.push_back({call.handle, call.blendParam});
    return sprites;
}

TEST_F(BossTest, TheBossIsDrawnInItsAttributeHitSheetOrCrossFade) {
    struct Case {
        int hitFlag, flashFade, blendParam;
        double vx;
        std::vector<Sprite> expected;  // handles from (pattern, attribute)
    };
    C_NocraObj& b = Boss();
    b.baseColor = 1;
    auto h = [](int pattern, int attribute) { return GetAnimHandle(kBossAnimSet, pattern, 0, attribute); };
    ASSERT_NE(h(0, 1), h(1, 1));  // the directions are cells of their own
    // The speed picks the pattern: 0.2 is 1, -0.2 is 2, and 0.05 is too slow and stays 0. A hit
    // flag selects attribute 2 and wins over a flash. A flash of 100 splits 255 into 100 for the
    // boss's own attribute and 155 for the other.
    const Case cases[] = {
        {0, 0, 255, 0, {{h(0, 1), 255}}},
        {5, 0, 255, 0.2, {{h(1, 2), 255}}},
        {0, 0, 255, -0.2, {{h(2, 1), 255}}},
        {0, 0, 128, 0.05, {{h(0, 1), 128}}},
        {0, 100, 255, 0, {{h(0, 1), 100}, {h(0, 0), 155}}},
        {0, 100, 200, 0, {{h(0, 1), 200}}},  // no cross-fade while faded out
        {3, 100, 255, 0, {{h(0, 2), 255}}},
    };
    for (const Case& c : cases) {
        b.hitFlag = c.hitFlag;
        b.flashFade = c.flashFade;
        b.blendParam = c.blendParam;
        b.vx = c.vx;
        // Drawing may move the cell on, and the expected handles are all taken for cell 0.
        b.animCell = 0;
        EXPECT_EQ(DrawnSprites(b), c.expected) << c.hitFlag << " " << c.flashFade << " " << c.vx;
    }
}

}  // namespace
