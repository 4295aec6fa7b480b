// A walk through the first run and every scene the main menu leads to.
#include <cstring>

#include "app/platform/text.h"
#include "menu_fixture.h"
#include "scenes/boot_scenes.h"
#include "scenes/how_to_play.h"
#include "scenes/name_scenes.h"
#include "scenes/option_scenes.h"
#include "scenes/record_scenes.h"

namespace {

// The centre of the main menu's icon drawn enlarged.
std::pair<double, double> SelectedIcon() {
    // Matches the scale exactly, so an icon drawn at any other size does not count as selected.
    for (const auto& call : MenuTest::MenuIcons())
        if (call.scale == 1.5) return {call.x, call.y};
    // No icon sits at (-1, -1), so a frame without an enlarged icon fails every comparison with
    // kItemCentre.
    return {-1, -1};
}

// Indexed by item number, row by row through a diamond of 1, 2, 3, 2 and 1 icons. Neighbours in a
// row are 124 apart and rows 36 apart: item 1 is at 400 - 62 = 338, 228 + 36 = 264.
constexpr std::pair<double, double> kItemCentre[9] = {
    {400, 228}, {338, 264}, {462, 264}, {276, 300}, {400, 300},
    {524, 300}, {338, 336}, {462, 336}, {400, 372},
};

}  // namespace

using MenuWalk = MenuTest;

TEST_F(MenuWalk, FirstRunAsksTheNameAndStoresItBeforeTheTitle) {
    // Counted from the splash the fixture starts at: frame 301 still belongs to it and frame 302
    // brings the question.
    Frames(301);
    EXPECT_NE(Current<C_WeakUp>(), nullptr);
    Frames(1);
    ASSERT_NE(Current<C_NameAsk>(), nullptr);
    Press(key::kZ);  // too early: the question stays for two seconds
    Frames(120);
    EXPECT_NE(Current<C_NameAsk>(), nullptr);
    EXPECT_TRUE(Shows("あなたの名前を教えてください。"));
    Press(key::kZ);
    ASSERT_NE(Current<C_NameEntry>(), nullptr);
    EXPECT_TRUE(Shows("■名前登録"));
    EXPECT_TRUE(Shows("ふぇに"));

    // Three deletes empty the three-character default name; then decide enters "あ" and, one column
    // to the right, "か".
    PressEach({key::kX, key::kX, key::kX, key::kZ, key::kRight, key::kZ});
    EXPECT_TRUE(Shows("あか"));
    // Up from the first grid row wraps to the commands; "確定" is the last.
    PressEach({key::kUp, key::kLeft, key::kZ});
    ASSERT_NE(Current<C_Title>(), nullptr);
    EXPECT_EQ(systemData->progress, 1);

    // Read back into a separate object, so the checks below see what reached the file and not the
    // values in memory.
    SystemData saved;
    ASSERT_TRUE(LoadSystemData(saved));
    EXPECT_STREQ(saved.name, "\x82\xa0\x82\xa9");  // "あか" in Shift-JIS
    // The length counts bytes, not characters: two characters of two bytes each.
    EXPECT_EQ(saved.nameLength, 4);
    EXPECT_EQ(saved.progress, 1);

    Press(key::kZ);
    ASSERT_NE(Current<C_Menu>(), nullptr);
    // Lets the slide-in finish before positions are compared. Coming from the title the menu
    // stands on item 4, although lastMenuItem is still 0.
    Frames(30);
    EXPECT_EQ(SelectedIcon(), kItemCentre[4]);
    EXPECT_EQ(FindText("■本編")->x, 50);  // slid in
    EXPECT_TRUE(Shows("本編を開始します。"));
}

TEST_F(MenuWalk, EveryItemLeadsToItsSceneAndBackToTheRememberedItem) {
    // The steps form one chain: the arrows of each start at the item where the one before ended,
    // so a row cannot be moved, added or removed without adjusting the next. The second, for
    // example, goes up from 4 to 0, and the third goes right twice, from 0 over 2 to 5.
    struct Step {
        std::vector<int> arrows;  // from the item before
        int item;
        const char* heading;  // of the scene the item opens, or the description where it stays
        bool stays;
    };
    const Step steps[] = {
        {{}, 4, "■本編", false},
        {{key::kUp}, 0, "■練習", false},
        {{key::kRight, key::kRight}, 5, "■構成", false},
        {{key::kDown}, 7, "■証", false},
        {{key::kLeft, key::kDown, key::kLeft}, 6, "■戦歴　～初心～", false},
        {{key::kUp}, 1, "体験版では出来ません。", true},
        {{key::kRight, key::kRight}, 2, "体験版では出来ません。", true},
        {{key::kRight, key::kLeft, key::kLeft, key::kLeft}, 3, "■考察", false},
    };
    Open(new C_Menu(&menuSystem, 4));
    for (const Step& step : steps) {
        PressEach(step.arrows);
        Frames(20);
        EXPECT_EQ(SelectedIcon(), kItemCentre[step.item]) << "item " << step.item;
        Press(key::kZ);
        // The item is remembered at the decide press, also for the two that only show a message.
        EXPECT_EQ(lastMenuItem, step.item);
        // Items 1 and 2 open nothing: the menu stays current with the same item selected, and the
        // next arrows go on from there.
        if (step.stays) {
            ASSERT_NE(Current<C_Menu>(), nullptr) << "item " << step.item;
            Frames(20);
            EXPECT_EQ(SelectedIcon(), kItemCentre[step.item]);
            EXPECT_TRUE(Shows(step.heading)) << "item " << step.item;
            continue;
        }
        EXPECT_EQ(Current<C_Menu>(), nullptr) << "item " << step.item;
        EXPECT_TRUE(Shows(step.heading)) << step.heading;
        // Back makes a menu current again; it has to stand on the item just left, or the next step
        // would start from the wrong place.
        Press(key::kX);
        ASSERT_NE(Current<C_Menu>(), nullptr) << "back from " << step.heading;
        Frames(1);
        EXPECT_EQ(SelectedIcon(), kItemCentre[step.item]) << "back from " << step.heading;
    }

    // The last item ends the program after 61 frames.
    PressEach({key::kDown, key::kDown});
    EXPECT_EQ(SelectedIcon(), kItemCentre[8]);
    // The key is set by hand because Press always runs two frames. Here 1 + 59 = 60 frames pass
    // without the quit request, and the 61st sets it.
    plat::headless::SetKeyDown(key::kZ, true);
    Frames(1);
    plat::headless::SetKeyDown(key::kZ, false);
    Frames(59);
    EXPECT_FALSE(quitRequested);
    EXPECT_NE(Current<C_Dummy>(), nullptr);
    Frames(1);
    EXPECT_TRUE(quitRequested);
}

TEST_F(MenuWalk, ArrowsFollowTheDiamond) {
    // Each pair is an arrow and the item it must reach from the item of the pair before, starting
    // at 4. A repeated pair such as up to 0 twice shows that the outer corners hold the selection
    // instead of wrapping. Sideways moves from 6 and 7 towards the middle go to 4, not to each
    // other.
    const std::pair<int, int> tour[] = {
        {key::kUp, 0},    {key::kUp, 0},    {key::kLeft, 1},  {key::kLeft, 3},  {key::kLeft, 3},
        {key::kDown, 6},  {key::kDown, 8},  {key::kDown, 8},  {key::kRight, 7}, {key::kUp, 2},
        {key::kRight, 5}, {key::kRight, 5}, {key::kUp, 2},    {key::kDown, 7},  {key::kLeft, 4},
        {key::kDown, 8},  {key::kLeft, 6},  {key::kRight, 4}, {key::kRight, 2}, {key::kLeft, 4},
        {key::kUp, 0},    {key::kRight, 2}, {key::kUp, 0},    {key::kDown, 4},  {key::kLeft, 1},
        {key::kUp, 0},    {key::kLeft, 1},  {key::kRight, 4},
    };
    Open(new C_Menu(&menuSystem, 4));
    for (const auto& [arrow, item] : tour) {
        Press(arrow);
        EXPECT_EQ(SelectedIcon(), kItemCentre[item]) << "towards item " << item;
    }
}

TEST_F(MenuWalk, PurpleWingOpensOnlyWithEveryAchievementAndThePauseHeld) {
    struct Case {
        int missing;  // achievement left unearned, -1 none
        bool pauseHeld;
        bool purpleWing;
    };
    // The first and last achievements are tried as the missing one, to cover both ends of the 28.
    // The case that opens the purple wing has to stay last, because the checks after the loop go
    // on in its scene.
    const Case cases[] = {{-1, false, false}, {27, true, false}, {0, true, false}, {-1, true, true}};
    for (const Case& c : cases) {
        // Every achievement is set again for each case, so the one left out before does not carry
        // over.
        std::memset(systemData->achievements, 1, 28);
        if (c.missing >= 0) systemData->achievements[c.missing] = 0;
        Open(new C_Menu(&menuSystem, 4));
        // Set before the decide press and released after it, so the pause key is down in the very
        // frame that decides.
        plat::headless::SetKeyDown(key::kEsc, c.pauseHeld);
        Press(key::kZ);
        plat::headless::SetKeyDown(key::kEsc, false);
        EXPECT_EQ(Current<C_SiyokuGame>() != nullptr, c.purpleWing) << "missing " << c.missing;
        EXPECT_EQ(Current<C_Game>() != nullptr, !c.purpleWing) << "missing " << c.missing;
    }
    Frames(5);
    EXPECT_TRUE(Shows("挑戦回数　0"));
    Press(key::kZ);
    EXPECT_EQ(pendingTransition.code, kTransitionStartPurpleWing);
}

TEST_F(MenuWalk, BackPressedWithDecideReturnsToTheTitle) {
    Open(new C_Menu(&menuSystem, 0));
    // Back stays down through both frames of the press and is released only by TearDown. Back wins
    // over decide here, whereas decide wins over the key for the rules page.
    plat::headless::SetKeyDown(key::kX, true);
    Press(key::kZ);
    EXPECT_NE(Current<C_Title>(), nullptr);
    EXPECT_EQ(lastMenuItem, 0);
}

TEST_F(MenuWalk, TheNameQuestionKeepsItsJapaneseStaggerAndCentresEnglish) {
    struct Case {
        std::uint8_t language;
        const char* lines[3];
    };
    const Case cases[] = {
        {0, {"本作品を始める前に、", "あなたの名前を教えてください。", "リプレイ・ランキング登録時に使用します。"}},
        {1, {"Before you begin,", "please tell us your name.", "It goes on your replays and rankings."}},
    };
    // One scene serves both languages: the switch happens while it is open, and the next frame
    // must already draw the other text.
    Open(new C_NameAsk(&menuSystem));
    Frames(60);  // slid in
    for (const Case& c : cases) {
        systemData->language = c.language;
        Frames(1);
        static constexpr int kJapaneseX[3] = {280, 220, 150};
        for (int i = 0; i < 3; ++i) {
            const auto* line = FindText(c.lines[i]);
            ASSERT_NE(line, nullptr) << c.lines[i];
            EXPECT_EQ(line->y, 230 + 50 * i);
            if (c.language == 0) {
                EXPECT_EQ(line->x, kJapaneseX[i]) << c.lines[i];
            } else {
                // Each English character counts as 13 wide, so the 17 of "Before you begin," take
                // 221 and the line starts near 289.5. The tolerance of 1 allows for whole-pixel
                // positions.
                const int width = static_cast<int>(std::string(c.lines[i]).size()) * 13;
                EXPECT_NEAR(line->x + width / 2.0, 400, 1) << c.lines[i];
            }
        }
    }
}

// The rules page has a key of its own in the menu, named in the help line in
// both languages; it comes back to the item it left and counts as no start.
TEST_F(MenuWalk, TheRulesOpenFromTheMenuWithTheirKeyAndComeBackToTheItem) {
    constexpr int kC = 46;  // the colour switch's key
    struct Case {
        std::uint8_t language;
        const char* help;
        const char* heading;
        const char* forward;  // the forward shot's button and key
    };
    const Case cases[] = {
        {0, "←→↑↓：項目選択　RB・C：遊び方　A・Z：決定　B・X：戻る", "■遊び方", "A・Z"},
        {1, "←→↑↓: Choose  RB/C: How to play  A/Z: OK  B/X: Back", "How to Play", "A/Z"},
    };
    for (const Case& c : cases) {
        systemData->language = c.language;
        Open(new C_Menu(&menuSystem, 6));
        Frames(1);
        EXPECT_TRUE(Shows(c.help)) << c.help;
        const auto icons = MenuIcons();
        Press(kC);
        ASSERT_NE(Current<C_HowToPlay>(), nullptr);
        EXPECT_TRUE(Shows(c.heading));
        EXPECT_TRUE(Shows(c.forward));
        int pictures = 0;
        // Only draws with a positive handle count, so a picture drawn with handle 0 or -1 leaves
        // the total short.
        for (const auto& call : Calls("image")) pictures += call.handle > 0;
        EXPECT_EQ(pictures, C_HowToPlay::kPictures);
        Press(key::kX);
        ASSERT_NE(Current<C_Menu>(), nullptr);
        Frames(1);
        EXPECT_EQ(SelectedIcon(), kItemCentre[6]);
        EXPECT_EQ(MenuIcons().size(), icons.size());
        EXPECT_EQ(systemData->howToPlaySeen, 0);  // read from the menu, it is no first game's
        // Still the fixture's 0 although the menu stood on item 6: unlike decide, the rules key
        // does not record the item.
        EXPECT_EQ(lastMenuItem, 0);
    }
    // With decide in the same frame, decide wins.
    Open(new C_Menu(&menuSystem, 6));
    // Both keys are down in the same frame; item 6 then opens its own scene, the history, and not
    // the rules.
    plat::headless::SetKeyDown(kC, true);
    Press(key::kZ);
    plat::headless::SetKeyDown(kC, false);
    EXPECT_NE(Current<C_History>(), nullptr);
}
