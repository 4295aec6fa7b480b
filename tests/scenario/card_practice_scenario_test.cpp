// Card practice: each card begins as the README says, a capture and a failure
// played from the menus fill the history, and their replay verifies in the
// tool and counts nothing when it is watched.
#include <gtest/gtest.h>

#include "app/card_history.h"
#include "bosses/boss.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/lasers.h"
#include "enemies/enemy.h"
#include "replay_fixture.h"
#include "scenes/card_practice_scenes.h"
#include "world/card_practice.h"
#include "world/player.h"

namespace {

using CardPracticeScenario = ReplayScenario;

const C_ZakoObj* MidBoss(int pattern) {
    for (const C_ZakoObj& e : zakoPool.slots)
        if (e.alive && e.pattern == pattern) return &e;
    return nullptr;
}

template <typename Pool>
int Alive(const Pool& pool) {
    int n = 0;
    for (const auto& object : pool.slots) n += object.alive ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(CardPracticeScenario, EachCardBeginsInItsOwnPatternWithTheDocumentedFigures) {
    struct Start {
        int card;
        int pattern;  // the boss's, or the mid-boss's enemy pattern
        int life;
        int timer;  // after the first frame's count
        std::uint64_t digest;
    };
    const Start starts[] = {
        {kCardFanMidBoss, 46, 1800, 0, 0x4ec333231f90b273},
        {kCardStreamMidBoss, 53, 1800, 0, 0x3f4764366db72cf3},
        {kCardCrossingMoon, 2, 2160, 5546, 0x7ca93c2b1f0aa5d5},
        {kCardInvertingBroom, 4, 2160, 5174, 0xc0a6c6ae07bc72a0},
        {kCardSunkenDawn, 3, 2160, 4742, 0x51447ca5fade7cf7},
        {kCardSixWayDusk, 5, 360, 4234, 0xaf2e59602cc9fb5b},
        {kCardBloom, 8, 1080, 1859, 0x001f2ebccc2791d4},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.card);
        ResetGameWorld();
        menuSystem.RequestPlaceholder();
        systemData->difficulty = 1;
        systemData->startingLives = 2;
        systemData->practiceChapter = 1;
        chosenPracticeCard = s.card;
        plat::SeedRandom(2026);
        StartGame(1, 1, -1, false);
        GameUpdate();
        EXPECT_EQ(practiceCard, s.card);
        EXPECT_EQ(frameCounter, 1);
        // The field clear, the player where every stretch of play puts it, nothing won yet.
        EXPECT_EQ(lives, 2);
        EXPECT_EQ(releaseGauge, 0);
        EXPECT_EQ(TotalScore(), 0);
        EXPECT_EQ(Alive(bulletPool), 0);
        EXPECT_EQ(Alive(laserPool), 0);
        EXPECT_EQ(player.x, 400);
        EXPECT_EQ(player.y, 500);
        if (s.card <= kCardStreamMidBoss) {
            const C_ZakoObj* m = MidBoss(s.pattern);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->life, s.life);
            EXPECT_EQ(m->graceFrames, 1800);
            EXPECT_NEAR(m->x, 400, 0.01);  // straight down, as far as π taken as 3.1415 goes
            EXPECT_FALSE(bossPool.IsAlive(0));
        } else {
            ASSERT_TRUE(bossPool.IsAlive(0));
            const C_BossObj& b = *bossPool.slots[0];
            EXPECT_EQ(b.pattern, s.pattern);
            EXPECT_EQ(b.life, s.life);
            EXPECT_EQ(bossTimer, s.timer);
            EXPECT_TRUE(bossTimerRunning);
            EXPECT_FALSE(b.intangible && s.card != kCardSixWayDusk);  // card 3 hides her at once
        }
        EXPECT_EQ(GameStateDigest(), s.digest);
    }
    ResetGameWorld();
    chosenPracticeCard = -1;
}

namespace {

constexpr int kSlot = 3;

class CardGames : public ReplayScenario {
protected:
    // Title → main menu → "■練習" → its card row → the list, on `card`.
    void OpenTheCardList(int card) {
        Press(key::kZ);
        WaitFor<C_Menu>(30);
        Frames(30);
        PressEach({key::kUp, key::kZ});
        WaitFor<C_Practice>(30);
        PressEach({key::kDown, key::kDown, key::kDown, key::kDown, key::kZ});
        WaitFor<C_CardPractice>(30);
        for (int i = 0; i < card; ++i) Press(key::kDown);
    }
    // Once the game has started, `firstFrame` pressed in its first frame; then until the card's result is up.
    void PlayTheCard(const std::vector<int>& firstFrame) {
        for (int i = 0; i < 200 && !gameInProgress; ++i) Frames(1);
        ASSERT_TRUE(gameInProgress);
        ASSERT_EQ(frameCounter, 0);
        HoldKeys(firstFrame, true);
        Frames(1);
        HoldKeys(firstFrame, false);
        WaitFor<C_CardResult>(3000);
        Frames(60);  // slid in
    }
    // The result's cursor `down` rows further, decided.
    void Choose(int down) {
        for (int i = 0; i < down; ++i) Press(key::kDown);
        Press(key::kZ);
        Frames(20);
    }
    // The card practised here, at the difficulty practice starts with.
    static void ExpectCounts(unsigned attempts, unsigned captures) {
        EXPECT_EQ(cardHistory->attempts[1][kCardCrossingMoon], attempts);
        EXPECT_EQ(cardHistory->captures[1][kCardCrossingMoon], captures);
    }
    // Decide on the list, held for one frame, and the game's start.
    void StartTheCard() {
        plat::headless::SetKeyDown(key::kZ, true);
        Frames(1);
        plat::headless::SetKeyDown(key::kZ, false);
        for (int i = 0; i < 200 && !gameInProgress; ++i) Frames(1);
    }
    static CardHistory OnDisk() {
        CardHistory read{};
        LoadCardHistory(read);
        return read;
    }
};

}  // namespace

// Card 0 of the boss fires only in her own colour: a player who switches to
// it at once absorbs all of it, and one who stays white is hit.
TEST_F(CardGames, ACaptureAndAFailureCountTheirReplayVerifiesAndWatchingItCountsNothing) {
    FromTheSplashToTheTitle();
    OpenTheCardList(kCardCrossingMoon);
    EXPECT_TRUE(Shows("宵符「交差する月の指」"));
    EXPECT_TRUE(Shows("0 / 0"));
    StartTheCard();
    PlayTheCard({kSwitchKey});
    EXPECT_EQ(practiceCard, kCardCrossingMoon);
    EXPECT_TRUE(Shows("取得"));
    EXPECT_TRUE(Shows("時間　　3.68秒"));  // the card's 221 frames
    EXPECT_TRUE(Shows("これまで　1 / 1"));
    ExpectCounts(1, 1);

    Choose(0);  // try again, standing still in white
    PlayTheCard({});
    EXPECT_TRUE(Shows("取得失敗"));
    EXPECT_TRUE(Shows("これまで　1 / 2"));
    const CardHistory saved = OnDisk();  // written when the game ended
    EXPECT_EQ(saved.attempts[1][kCardCrossingMoon], 2u);
    EXPECT_EQ(saved.captures[1][kCardCrossingMoon], 1u);

    Choose(1);  // save the replay, then back to the result, on that row
    WaitFor<C_Replay>(60);
    SelectRow(kSlot);
    Press(key::kZ);
    ASSERT_TRUE(std::filesystem::exists(ReplaySlotPath(kSlot)));
    Press(key::kX);
    WaitFor<C_CardResult>(30);
    Frames(60);
    Choose(1);  // back to the list, on the card
    WaitFor<C_CardPractice>(200);
    Frames(30);
    EXPECT_TRUE(Shows("1 / 2"));

    const Outcome verified = RunVerify(ReplaySlotPath(kSlot), 20000);
    EXPECT_EQ(verified.status, 0) << verified.output;
    std::string info;
    EXPECT_EQ(RunTool("info --json " + ReplaySlotPath(kSlot), &info, true), 0);
    EXPECT_NE(info.find("\"card\": 2"), std::string::npos) << info;
    EXPECT_NE(info.find("\"cardName\": \"宵符「交差する月の指」\""), std::string::npos) << info;

    // Watched from the browser to its result, which only leads back to the title.
    StartFromTheBrowser(kSlot, 1);
    for (int i = 0; i < 200 && !gameInProgress; ++i) Frames(1);
    EXPECT_TRUE(replayPlayback);
    EXPECT_EQ(practiceCard, kCardCrossingMoon);
    // (The viewer's look at the whole card when it opens reaches the result unseen.)
    for (int i = 0; i < 3000 && gameInProgress; ++i) Frames(1);
    WaitFor<C_CardResult>(30);
    Frames(60);
    EXPECT_TRUE(Shows("取得失敗"));
    EXPECT_TRUE(Shows("タイトルへ戻る"));
    EXPECT_FALSE(Shows("もう一度"));
    ExpectCounts(2, 1);
    chosenPracticeCard = -1;
}

// Going back within the card plays it again from its first frame: that
// attempt was counted once, and what the replayed card does counts nothing.
TEST_F(CardGames, GoingBackWithinTheCardCountsNoSecondAttemptAndNoCapture) {
    FromTheSplashToTheTitle();
    OpenTheCardList(kCardCrossingMoon);
    StartTheCard();
    for (int i = 0; i < 300 && frameCounter < 180; ++i) Frames(1);
    ExpectCounts(1, 0);
    Press(key::kEsc);
    Frames(20);
    PressEach({key::kDown, key::kDown, key::kDown, key::kZ});  // "5秒戻る"
    for (int i = 0; i < 30 && menuSystem.overlayState != kOverlayPause; ++i) Frames(1);
    EXPECT_EQ(frameCounter, 0);
    Frames(20);
    Press(key::kEsc);
    for (int i = 0; i < 60 && menuSystem.overlayState != kOverlayNone; ++i) Frames(1);
    // From the first frame on again, the switch that makes the card harmless.
    PlayTheCard({kSwitchKey});
    EXPECT_TRUE(Shows("取得"));
    EXPECT_TRUE(Shows("これまで　0 / 1"));
    EXPECT_TRUE(Shows("この回の取得は数えません。"));
    ExpectCounts(1, 0);
    chosenPracticeCard = -1;
}
