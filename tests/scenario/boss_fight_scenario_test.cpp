// Chapter 1 played whole by an invincible player who shoots all the time and
// follows the boss once it is there, at each difficulty: the waves fall, the
// stages of the fight come in their order, the result credits the clear
// bonus, and the chapter ends at the save question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/card_history.h"
#include "bosses/boss.h"
#include "enemies/stage/stage_events.h"
#include "scenes/game_end_dialogs.h"
#include "scenes/menu_fixture.h"
#include "world/play_state.h"
#include "world/player.h"
#include "world/stage_record.h"

namespace {

constexpr int kChapterFramesAtMost = 22000;

class BossFightScenario : public MenuTest, public ::testing::WithParamInterface<int> {
protected:
    // Shoots while following the boss along the bottom of the field.
    static void Attack() {
        const C_BossObj* boss = bossPool.slots[0];
        const double bossX = boss ? boss->x : 400;
        plat::headless::SetKeyDown(key::kZ, true);
        plat::headless::SetKeyDown(key::kLeft, player.x > bossX + 8);
        plat::headless::SetKeyDown(key::kRight, player.x < bossX - 8);
    }
};

// One entry per stage of the fight: the pattern, and in the main loop its phase.
std::string Stage(const C_BossObj& b) {
    // Appended, not prefixed: GCC 12 warns about a prefix put in front of a temporary.
    std::string name = b.pattern == 1 ? "phase" : "p";
    name += std::to_string(b.pattern == 1 ? b.phase : b.pattern);
    return name;
}

TEST_P(BossFightScenario, TheChapterRunsThroughTheFightAndItsResultToTheSaveQuestion) {
    systemData->difficulty = GetParam();
    ResetGameWorld();
    menuSystem.RequestPlaceholder();
    StartGame(0, 1, -1, false);
    ASSERT_EQ(difficulty, GetParam());
    std::vector<std::string> stages;
    C_EventResult* result = nullptr;
    int bossFrame = -1, secondsLeft = -1;
    std::int64_t scoreAtBoss = -1, scoreBeforeBonus = -1, scoreAfterBonus = -1;
    for (int frame = 0; frame < kChapterFramesAtMost && gameInProgress; ++frame) {
        player.invincible = 1;
        Attack();
        Frames(1);
        if (C_BossObj* b = bossPool.slots[0]; b && b->alive && (stages.empty() || stages.back() != Stage(*b))) {
            if (stages.empty()) {
                bossFrame = frameCounter;
                scoreAtBoss = currentRecord.score;
            }
            stages.push_back(Stage(*b));
        }
        if (!result) result = dynamic_cast<C_EventResult*>(currentEvent);
        // The bonus is paid at the result's age 350.
        if (result && result->age == 1) secondsLeft = clearBonusSeconds;
        if (result && result->age == 350) scoreBeforeBonus = currentRecord.score;
        if (result && result->age == 351) scoreAfterBonus = currentRecord.score;
        if (result && result->stageFinished) break;
    }
    plat::headless::ReleaseAllInput();
    std::string seen;
    for (const std::string& s : stages) seen += s + " ";
    SCOPED_TRACE(seen);

    // The entrance, three phases, then cards 0, 1 and 2 in that order for as
    // long as the fight lasts, each after one or two phases.
    // The shots score on the waves before the boss comes, at the end of the script.
    EXPECT_GT(bossFrame, 8000);
    EXPECT_GT(scoreAtBoss, 0);
    ASSERT_GE(stages.size(), 8u);
    EXPECT_EQ(stages[0], "p0");
    std::vector<std::string> cards;
    int phasesBeforeFirstCard = -1, phasesSinceCard = 0;
    std::size_t final = 0;
    for (std::size_t i = 1; i < stages.size(); ++i) {
        const std::string& s = stages[i];
        if (s == "phase10") {
            final = i;
            break;
        }
        if (s.rfind("phase", 0) == 0) {
            if (s != "phase99") ++phasesSinceCard;
            continue;
        }
        if (cards.empty()) {
            phasesBeforeFirstCard = phasesSinceCard;
        } else {
            EXPECT_TRUE(phasesSinceCard == 1 || phasesSinceCard == 2) << "before card " << cards.size();
        }
        cards.push_back(s);
        phasesSinceCard = 0;
    }
    ASSERT_NE(final, 0u) << "no final transition";
    if (!cards.empty()) {
        EXPECT_EQ(phasesBeforeFirstCard, 3);
    }
    const char* order[] = {"p2", "p4", "p3"};
    for (std::size_t i = 0; i < cards.size() && i < 3; ++i) EXPECT_EQ(cards[i], order[i]);
    for (const std::string& card : cards) EXPECT_TRUE(card == "p2" || card == "p3" || card == "p4") << card;

    // The final card, the defeat, and without a bloom the boss leaves.
    const std::vector<std::string> ending(stages.begin() + static_cast<std::ptrdiff_t>(final), stages.end());
    EXPECT_EQ(ending, (std::vector<std::string>{"phase10", "p5", "p6"}));
    // A main game fills the card history: each card the fight played is one attempt more.
    const std::pair<const char*, int> kCards[] = {
        {"p2", kCardCrossingMoon}, {"p4", kCardInvertingBroom}, {"p3", kCardSunkenDawn}, {"p5", kCardSixWayDusk}};
    for (const auto& [pattern, card] : kCards)
        EXPECT_EQ(cardHistory->attempts[GetParam()][card], std::count(stages.begin(), stages.end(), pattern)) << pattern;
    EXPECT_FALSE(bossPool.IsAlive(0));
    EXPECT_TRUE(stageCleared);
    ASSERT_NE(result, nullptr) << "no result event";
    EXPECT_TRUE(result->stageFinished);
    EXPECT_TRUE(player.shootingDisabled);
    EXPECT_NE(systemData->achievements[0], 0);
    EXPECT_EQ(lives, livesAtStart + 1);  // no hit cost one; the result gave one
    // No bloom: the seconds left on the final card, at 100,000 each. A fight
    // that ran the last card out leaves none.
    EXPECT_GE(secondsLeft, 0);
    EXPECT_EQ(result->bonus, secondsLeft * 100000);
    ASSERT_GE(scoreBeforeBonus, 0);
    EXPECT_EQ(scoreAfterBonus, scoreBeforeBonus + result->bonus);

    // The results table, then the chapter's own question: save a replay?
    for (int i = 0; i < 300 && !Current<C_Result>(); ++i) Frames(1);
    ASSERT_NE(Current<C_Result>(), nullptr);
    Frames(60);
    Press(key::kZ);
    for (int i = 0; i < 200 && !Current<C_SaveAsk>(); ++i) Frames(1);
    EXPECT_NE(Current<C_SaveAsk>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, BossFightScenario, ::testing::Values(0, 1, 2));

}  // namespace
