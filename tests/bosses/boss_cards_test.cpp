/*
 * Runs three attack cards of the boss frame by frame and checks when each starts, what it fires
 * and how it hands back to the main loop. A test forces the boss into a pattern at age 0, steps
 * it, and looks at the bullet, laser and event state left behind. New bullets are recognised by
 * being at age 1, so they have to be counted after each single frame. Tests that loop over cases
 * clear the process list and the boss pool themselves, because the fixture does so only once per
 * test.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "boss_fixture.h"
#include "enemies/scenery/backgrounds.h"
#include "enemies/stage/stage_events.h"
#include "world/player.h"

namespace {

constexpr int kRice = 8, kOrb = 9;

// A laser whose own `head` is null is the head of a beam. Results come in pool order, and the
// tests rely on that when they take index 0 as the first beam.
std::vector<const C_LaserObj*> BeamHeads() {
    std::vector<const C_LaserObj*> heads;
    for (const C_LaserObj& l : laserPool.slots)
        if (l.alive && !l.head) heads.push_back(&l);
    return heads;
}

class CardTest : public BossTest {
protected:
    // The boss starting card `pattern`, invulnerable so that only the card's own frames run.
    C_NocraObj& InCard(int pattern) {
        // The phase set here is the one the boss must still have when the card hands back.
        C_NocraObj& b = Fighting(2);
        b.pattern = pattern;
        b.age = 0;
        b.invulnerableTimer = 1 << 30;
        bossTimerRunning = false;
        EmptyShots();
        return b;
    }
    // Runs one boss frame and answers the age it ran at.
    static int Frame(const C_NocraObj& b) {
        // Read before the step, because the update advances the age or resets it to 0 at the
        // card's end.
        const int age = b.age;
        Step(1);
        return age;
    }
};

TEST_F(CardTest, EachCardDeclaresItselfRunsItsFramesAndHandsBackToThePhaseChosenBefore) {
    struct Case {
        int pattern, card, lastAge;
    };
    // A card runs ages 0 to lastAge. For 220 that is 1 + 219 frames still in the card, and the
    // 221st returns to pattern 1.
    for (const Case c : {Case{2, 0, 220}, Case{4, 1, 250}, Case{3, 2, 280}}) {
        C_NocraObj& b = InCard(c.pattern);
        Step(1);
        auto* spell = dynamic_cast<C_EventSpell*>(currentEvent);
        ASSERT_NE(spell, nullptr);
        EXPECT_EQ(spell->card, c.card);
        EXPECT_TRUE(bg2DPool.slots[0].alive);
        Step(c.lastAge - 1);
        EXPECT_EQ(b.pattern, c.pattern) << "card " << c.card << " ended early";
        EXPECT_FALSE(spell->closing);
        Step(1);
        EXPECT_EQ(b.pattern, 1) << "card " << c.card;
        EXPECT_EQ(b.age, 0);
        EXPECT_EQ(b.phase, 2);
        EXPECT_TRUE(spell->closing);
        EXPECT_TRUE(bg2DPool.slots[0].dieWhenFaded);
        ClearAllProcesses();
        DestroyCurrentEvent();
        bossPool.DestroyAll();
    }
}

// Rice counts are keyed by the age that fired them. The window covers ages 100 to 173, which is 74
// frames: a pair in every frame gives 74 pairs, every second 37, every third 25.
TEST_F(CardTest, CardZeroLaysItsCurtainAtTheDifficultysIntervalThenBurstsSideways) {
    struct Case {
        int difficulty, windowPairs, burstPairs;
    };
    for (const Case c : {Case{0, 25, 40}, Case{1, 37, 60}, Case{2, 74, 120}}) {
        difficulty = c.difficulty;
        C_NocraObj& b = InCard(2);
        std::map<int, int> riceAt;
        for (int i = 0; i < 221; ++i) {
            const int age = Frame(b);
            if (const int n = SpawnedBullets(kRice)) riceAt[age] = n;
        }
        const int windowAtBurst = c.difficulty == 2 ? 2 : 0;  // every frame: age 173 is in the window too
        int window = 0;
        for (const auto& [age, n] : riceAt) {
            EXPECT_TRUE(age >= 100 && age <= 173) << age;
            if (age != 173) window += n;
        }
        // Age 173 was left out of the sum, so its window share is added back. At difficulty 2 that
        // is 146 + 2 = 148 bullets, or 74 pairs, and the burst frame holds 2 + 240.
        EXPECT_EQ(window + windowAtBurst, 2 * c.windowPairs) << "difficulty " << c.difficulty;
        EXPECT_EQ(riceAt[173], windowAtBurst + 2 * c.burstPairs) << "difficulty " << c.difficulty;
        ClearAllProcesses();
        bossPool.DestroyAll();
    }
}

TEST_F(CardTest, CardZerosBeamsTurnOntoTheAxisAndRestThere) {
    C_NocraObj& b = InCard(2);
    Step(31);
    const double axis = b.patternReal;
    std::vector<const C_LaserObj*> heads = BeamHeads();
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_NEAR(heads[0]->angle, axis + 136, 1e-9);
    EXPECT_NEAR(heads[1]->angle, axis - 136, 1e-9);
    // Frames so far are 31 + 100, and 43 more end on boss age 173, the age of the sideways burst
    // in the test above.
    Step(100);
    EXPECT_GT(std::abs(heads[0]->angle - axis), 1);
    Step(43);  // beam age 143: the turns are over
    for (const C_LaserObj* head : heads) EXPECT_NEAR(head->angle, axis, 1e-9);
}

TEST_F(CardTest, CardOneSwitchesAttributeHalfwaySoTheSecondBeamAndLastRingsAreInTheOther) {
    difficulty = 1;
    C_NocraObj& b = InCard(4);
    const int start = b.baseColor;
    std::map<int, int> orbsAt, startColourOrbsAt;
    for (int i = 0; i < 251; ++i) {
        const int age = Frame(b);
        if (const int n = SpawnedBullets(kOrb)) {
            orbsAt[age] = n;
            // Stored even when it is 0, so the rings at 150 and 210 appear in the map as having no
            // bullet of the starting colour.
            startColourOrbsAt[age] = SpawnedBullets(kOrb, start);
        }
        if (age == 30) {
            ASSERT_EQ(BeamHeads().size(), 1u);
            EXPECT_EQ(BeamHeads()[0]->baseColor, start);
        }
        if (age == 120) {
            const std::vector<const C_LaserObj*> heads = BeamHeads();
            ASSERT_EQ(heads.size(), 2u);
            EXPECT_EQ(heads[1]->baseColor, 1 - start);
            EXPECT_EQ(b.baseColor, 1 - start);
        }
    }
    EXPECT_EQ(orbsAt, (std::map<int, int>{{30, 18}, {90, 18}, {150, 18}, {210, 18}}));
    EXPECT_EQ(startColourOrbsAt, (std::map<int, int>{{30, 18}, {90, 18}, {150, 0}, {210, 0}}));
}

TEST_F(CardTest, CardTwoDivesBelowTheFieldComesUpUnderThePlayerAndFlipsItsBeams) {
    struct Case {
        int difficulty, rice;
    };
    for (const Case c : {Case{0, 124}, Case{1, 496}, Case{2, 992}}) {
        difficulty = c.difficulty;
        C_NocraObj& b = InCard(3);
        const int start = b.baseColor;
        player.x = 250;
        int rice = 0;
        for (int i = 0; i < 281; ++i) {
            const int age = Frame(b);
            rice += SpawnedBullets(kRice);
            // Negative angles point up, so from below the field the beams reach into it. One frame
            // later they point down at 30 and 150, mirrored about 90.
            if (age == 149) {
                EXPECT_NEAR(b.y, 700, 1e-9);
                for (const C_LaserObj* head : BeamHeads()) EXPECT_LT(head->angle, 0);
            }
            if (age == 150) {
                const std::vector<const C_LaserObj*> heads = BeamHeads();
                ASSERT_EQ(heads.size(), 2u);
                EXPECT_NEAR(heads[0]->angle, 30, 1e-9);
                EXPECT_NEAR(heads[1]->angle, 150, 1e-9);
                for (const C_LaserObj* head : heads) EXPECT_EQ(head->baseColor, 1 - start);
            }
            if (age == 160) {
                EXPECT_EQ(b.x, 250);
                EXPECT_EQ(b.baseColor, 1 - start);
            }
            if (age == 249) {
                EXPECT_NEAR(b.y, 150, 1e-9);
            }
        }
        EXPECT_EQ(rice, c.rice) << "difficulty " << c.difficulty;
        ClearAllProcesses();
        bossPool.DestroyAll();
    }
}

}  // namespace
