// Which card games fill the card history, and what counts as a capture.
#include "world/card_practice.h"

#include <cstring>
#include <string>

#include "app/log_capture.h"
#include "world/replay_header.h"
#include "world_fixture.h"

namespace {

int resultsOpened = 0;

class CardCounting : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        history_ = CardHistory{};
        cardHistory = &history_;
        resultsOpened = 0;
        worldHooks.openCardResult = [] { ++resultsOpened; };
        difficulty = 2;
        frameCounter = 100;
    }
    void TearDown() override {
        AbandonCard();
        cardHistory = nullptr;
        playMode = 0;
        practiceCard = -1;
        replayPlayback = false;
        takenOverStage = 0;
        stretchReplayed = false;
        WorldTest::TearDown();
    }
    CardHistory history_{};
};

}  // namespace

TEST_F(CardCounting, OnlyLiveMainGamesAndCardPracticeCountAndOnlyACleanCardIsCaptured) {
    struct Case {
        const char* what;
        int playMode, practiceCard;
        bool playback;
        int takenOverStage;
        bool hit, release, endedByHit;
        unsigned attempts, captures;
    };
    const Case cases[] = {
        {"main game, untouched", 0, -1, false, 0, false, false, false, 1, 1},
        {"card practice, untouched", 1, kCardSunkenDawn, false, 0, false, false, false, 1, 1},
        {"main game, hit", 0, -1, false, 0, true, false, false, 1, 0},
        {"card practice, a release", 1, kCardSunkenDawn, false, 0, false, true, false, 1, 0},
        {"the bloom card ended by a hit that cost nothing", 1, kCardSunkenDawn, false, 0, false, false, true, 1, 0},
        {"chapter practice", 1, -1, false, 0, false, false, false, 0, 0},
        {"a main-game replay", 0, -1, true, 0, false, false, false, 0, 0},
        {"a card-practice replay", 1, kCardSunkenDawn, true, 0, false, false, false, 0, 0},
        {"a game taken over", 0, -1, false, 1, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        history_ = CardHistory{};
        playMode = c.playMode;
        practiceCard = c.practiceCard;
        replayPlayback = c.playback;
        takenOverStage = c.takenOverStage;
        currentRecord = StageRecord{};
        currentRecord.hitsTaken = 3;  // what came before the card does not matter
        currentRecord.releases = 2;
        BeginCard(kCardInvertingBroom);
        frameCounter += 250;
        if (c.hit) ++currentRecord.hitsTaken;
        if (c.release) currentRecord.releases += 4;
        EndCard(c.endedByHit);
        EXPECT_EQ(history_.attempts[2][kCardInvertingBroom], c.attempts);
        EXPECT_EQ(history_.captures[2][kCardInvertingBroom], c.captures);
        const CardOutcome outcome = LastCardOutcome();
        EXPECT_EQ(outcome.card, kCardInvertingBroom);
        EXPECT_EQ(outcome.frames, 251);
        EXPECT_EQ(outcome.captured, !c.hit && !c.release && !c.endedByHit);
        EXPECT_EQ(outcome.counted, c.attempts == 1);
        frameCounter = 100;
    }
    // The result opens only for the card-practice games, watched or not.
    EXPECT_EQ(resultsOpened, 4);
    // The other cards and difficulties stayed untouched.
    history_.attempts[2][kCardInvertingBroom] = history_.captures[2][kCardInvertingBroom] = 0;
    const CardHistory empty{};
    EXPECT_EQ(std::memcmp(&history_, &empty, sizeof history_), 0);
}

TEST_F(CardCounting, ACardCutOffOrReplayedUpToALiveEndingIsTriedButNeverCaptured) {
    playMode = 1;
    practiceCard = kCardCrossingMoon;
    // A world reset in the middle of the card (a jump, a retry, the title).
    BeginCard(kCardCrossingMoon);
    AbandonCard();
    EndCard(false);
    EXPECT_EQ(history_.attempts[2][kCardCrossingMoon], 1u);
    EXPECT_EQ(history_.captures[2][kCardCrossingMoon], 0u);
    EXPECT_FALSE(LastCardOutcome().captured);
    EXPECT_EQ(resultsOpened, 0);
    // After a jump the card begins again in a playback and ends live, clean;
    // or, the jump gone back to its very first frame, begins live again.
    stretchReplayed = true;
    for (const bool beganInPlayback : {true, false}) {
        replayPlayback = beganInPlayback;
        BeginCard(kCardCrossingMoon);
        replayPlayback = false;
        EndCard(false);
        EXPECT_EQ(history_.attempts[2][kCardCrossingMoon], 1u);
        EXPECT_EQ(history_.captures[2][kCardCrossingMoon], 0u);
        EXPECT_TRUE(LastCardOutcome().captured);
        EXPECT_FALSE(LastCardOutcome().counted);
    }
    stretchReplayed = false;
    // A card still open when the game ends (the last life lost) reads as not captured.
    BeginCard(kCardBloom);
    frameCounter += 59;
    EXPECT_FALSE(LastCardOutcome().captured);
    EXPECT_EQ(LastCardOutcome().frames, 60);
}

TEST_F(CardCounting, AReplayNamesItsCardAndAnOddOneIsLoggedAndPlaysTheChapter) {
    struct Case {
        std::uint8_t byte;
        int card;
        const char* logged;  // null: nothing
    };
    const Case cases[] = {
        {0, -1, nullptr},  // every older file
        {1, kCardFanMidBoss, nullptr},
        {7, kCardBloom, nullptr},
        {8, -1, "replay practice card 7 out of 0..6, using -1"},
        {255, -1, "replay practice card 254 out of 0..6, using -1"},
    };
    for (const Case& c : cases) {
        replayBuffer = ClearedReplayHeader();
        replayBuffer.format = kReplayFormat;
        replayBuffer.playMode = 1;
        replayBuffer.startStage = 1;
        replayBuffer.practiceCard = c.byte;
        const std::string log = LoggedBy([] { StartGame(1, 1, 0, false); });
        EXPECT_EQ(practiceCard, c.card) << int{c.byte};
        if (c.logged)
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        else
            EXPECT_EQ(log, "");
    }
    // A live game plays the card chosen last, and only in practice.
    replayBuffer = ClearedReplayHeader();
    chosenPracticeCard = kCardSixWayDusk;
    StartGame(1, 1, -1, false);
    EXPECT_EQ(practiceCard, kCardSixWayDusk);
    StartGame(0, 1, -1, false);
    EXPECT_EQ(practiceCard, -1);
    chosenPracticeCard = -1;
    gameInProgress = false;
}
