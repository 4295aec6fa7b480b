// The start scenes: what they write and request, and what they remember.
#include <filesystem>

#include "menu_fixture.h"
#include "scenes/how_to_play.h"

namespace {

// Matches outlines only, by their exact corners; filled boxes are passed over.
bool HasBox(int x1, int y1, int x2, int y2) {
    for (const auto& call : MenuTest::Calls("box"))
        if (call.x == x1 && call.y == y1 && call.x2 == x2 && call.y2 == y2 && !call.filled) return true;
    return false;
}

}  // namespace

using GameStart = MenuTest;

TEST_F(GameStart, PracticeStartsWithUnlimitedLivesWrittenAs99) {
    systemData->howToPlaySeen = 1;
    Open(new C_Practice(&menuSystem));
    PressEach({key::kDown, key::kLeft, key::kLeft, key::kLeft});  // lives 2 → 1 → 0 → ∞
    EXPECT_TRUE(HasBox(225 + 52 * 9, 198, 261 + 52 * 9, 231));
    Press(key::kZ);  // not on the start row
    EXPECT_EQ(pendingTransition.code, kTransitionNone);
    PressEach({key::kDown, key::kDown, key::kLeft, key::kZ});  // the chapter stays 1
    EXPECT_EQ(pendingTransition.code, 2);
    EXPECT_EQ(pendingTransition.stage, 1);
    EXPECT_EQ(systemData->startingLives, 99);
    EXPECT_EQ(systemData->practiceChapter, 1);
    SystemData saved;
    ASSERT_TRUE(LoadSystemData(saved));
    EXPECT_EQ(saved.startingLives, 99);
}

TEST_F(GameStart, OnlyPracticeSavesTheSettingsWhenLeftWithBack) {
    struct Case {
        bool practice;
        bool saved;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        // Removed for each case, so a file found afterwards was written by that case.
        std::filesystem::remove("Save/System.qkrn");
        // The cast gives both branches a common type; pointers to two different scene classes
        // would not convert to each other.
        Open(c.practice ? static_cast<C_BaseScene*>(new C_Practice(&menuSystem)) : new C_Game(&menuSystem));
        Press(key::kX);
        ASSERT_NE(Current<C_Menu>(), nullptr);
        EXPECT_EQ(std::filesystem::exists("Save/System.qkrn"), c.saved) << (c.practice ? "practice" : "game");
    }
}

TEST_F(GameStart, MainGameReopensWithTheChoicesOfThisRunAndWritesThemOnStart) {
    systemData->howToPlaySeen = 1;
    systemData->difficulty = 0;
    Open(new C_Game(&menuSystem));
    EXPECT_TRUE(HasBox(365, 280, 437, 320));  // "熟練", the first choice of a run
    PressEach({key::kRight, key::kDown, key::kRight, key::kX});
    EXPECT_EQ(systemData->difficulty, 0);  // back writes nothing
    Open(new C_Game(&menuSystem));
    EXPECT_TRUE(HasBox(575, 280, 647, 320));  // "狂気"
    EXPECT_TRUE(HasBox(565, 270, 657, 330));  // row 0 selected
    EXPECT_TRUE(HasBox(117 + 36 * 3, 455, 141 + 36 * 3, 485));
    Press(key::kZ);
    EXPECT_EQ(systemData->difficulty, 2);
    EXPECT_EQ(systemData->startingLives, 3);
    EXPECT_EQ(pendingTransition.code, kTransitionStartMain);
}

// The English row labels are wider than the Japanese: the values move right
// of them, the boxes with them, and the chapter's box holds its longer name.
TEST_F(GameStart, EnglishPracticeValuesStandClearOfTheirLabels) {
    systemData->language = 1;
    Open(new C_Practice(&menuSystem));
    PressEach({key::kDown, key::kRight});  // lives 3
    const auto* label = FindText("Spare lives");
    const auto* lives = FindText("０　１　２　３　４　５　６　７　８　∞");
    const auto* chapter = FindText("Chapter 1");
    ASSERT_TRUE(label && lives && chapter);
    const int labelEnd = static_cast<int>(label->x) + 11 * 13;  // 13 px a letter at 26 px
    EXPECT_GE(lives->x, labelEnd + 10);
    EXPECT_EQ(chapter->x, lives->x);
    const int x = static_cast<int>(lives->x);
    EXPECT_TRUE(HasBox(x - 5 + 52 * 3, 198, x + 31 + 52 * 3, 231));
    EXPECT_TRUE(HasBox(x - 5, 248, x + 9 * 13 + 4, 281));
}

// A player's first start, from either start scene, shows the rules; they
// are then seen for good, in the file too, and back returns to the choices.
TEST_F(GameStart, TheFirstStartShowsTheRulesOnceThenStartsFromThem) {
    struct Case {
        bool practice;
        int transition;
    };
    for (const Case c : {Case{false, kTransitionStartMain}, Case{true, 2}}) {
        systemData->howToPlaySeen = 0;
        auto startScene = [&] {
            Open(c.practice ? static_cast<C_BaseScene*>(new C_Practice(&menuSystem)) : new C_Game(&menuSystem));
            if (c.practice) PressEach({key::kDown, key::kDown, key::kDown});  // the start row
        };
        startScene();
        Press(key::kZ);
        ASSERT_NE(Current<C_HowToPlay>(), nullptr) << c.practice;
        EXPECT_EQ(pendingTransition.code, kTransitionNone);
        EXPECT_EQ(systemData->howToPlaySeen, 1);
        Press(key::kX);
        EXPECT_EQ(Current<C_HowToPlay>(), nullptr);
        EXPECT_EQ(c.practice ? Current<C_Practice>() != nullptr : Current<C_Game>() != nullptr, true);
        if (c.practice) PressEach({key::kDown, key::kDown, key::kDown});
        Press(key::kZ);  // seen: straight to the game
        EXPECT_EQ(pendingTransition.code, c.transition) << c.practice;
        pendingTransition = PendingTransition{};

        systemData->howToPlaySeen = 0;
        startScene();
        Press(key::kZ);
        ASSERT_NE(Current<C_HowToPlay>(), nullptr);
        Press(key::kZ);  // decide on the page starts the game chosen
        EXPECT_EQ(pendingTransition.code, c.transition) << c.practice;
        pendingTransition = PendingTransition{};
    }
    SaveSystemData(*systemData);
    SystemData saved;
    ASSERT_TRUE(LoadSystemData(saved));
    EXPECT_EQ(saved.howToPlaySeen, 1);
}
