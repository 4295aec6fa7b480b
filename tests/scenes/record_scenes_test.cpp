// The score tables and the achievements.
#include "app/platform/image.h"
#include "menu_fixture.h"
#include "scenes/record_scenes.h"

using RecordScenes = MenuTest;

TEST_F(RecordScenes, HistoryShowsFivePlacesScrollsByOneAndWraps) {
    // Tables are indexed by difficulty, then by place from zero, so this is first place of the
    // third table, and the entry two lines down is tenth place of the first.
    systemData->scores[2][0].scoreLow = 1234567;
    systemData->scores[2][0].figure1 = 1500;
    systemData->scores[0][9].scoreHigh = 1;  // 4,294,967,296
    // 3725 seconds are 3600 + 2 × 60 + 5, shown below as 1 hour, 2 minutes and 5 seconds.
    systemData->playTime = 3725;
    systemData->continueCounts[2] = 4;
    Open(new C_History(&menuSystem));
    Frames(30);
    EXPECT_TRUE(Shows("■戦歴　～初心～"));
    EXPECT_TRUE(Shows("総起動時間　1時間2分5秒"));
    EXPECT_TRUE(Shows("1位") && Shows("5位") && !Shows("6位"));
    EXPECT_TRUE(Shows("2014年　8月15日　0時0分"));
    // Each press moves the five-row window by one place, so five take it from 1-5 to 6-10; the
    // sixth press below wraps back to the top.
    for (int i = 0; i < 5; ++i) Press(key::kDown);
    Frames(30);
    EXPECT_TRUE(Shows("6位") && Shows("10位") && !Shows("5位"));
    EXPECT_TRUE(Shows("4,294,967,296"));
    Press(key::kDown);
    EXPECT_TRUE(Shows("1位") && !Shows("6位"));

    PressEach({key::kLeft, key::kLeft});  // wraps past the card history to the third table
    Frames(30);
    EXPECT_TRUE(Shows("■戦歴　～狂気～"));
    EXPECT_TRUE(Shows("1,234,567"));
    EXPECT_TRUE(Shows("1,500％"));
    EXPECT_TRUE(Shows("継続回数　4"));
}

TEST_F(RecordScenes, ArchiveNamesOnlyEarnedAchievementsAndOwnsItsIcons) {
    systemData->achievements[0] = 1;
    systemData->achievements[25] = 1;  // earned in the game, but locked in this edition
    Open(new C_Archive(&menuSystem));
    struct Case {
        std::vector<int> arrows;  // from the one before
        int selected;
        const char* line;
        const char* flavour;  // null: none
    };
    // The cases share one open scene, so their order matters. In the last, up from cell 2 wraps to
    // the bottom row at 22, and three steps right reach 25.
    const Case cases[] = {
        {{}, 0, "幽明　　　　　第一章をクリアした。", "夜と昼の境を越え、冥き森の奥へと踏み込んだ。"},
        {{key::kRight}, 1, "・・　　　　　第一章をノーミスでクリアした。", nullptr},
        {{key::kRight}, 2, "・・　　　　　第一章ボスの弾幕開花宣言を制覇した。", nullptr},
        {{key::kUp, key::kRight, key::kRight, key::kRight}, 25, "・・　　　　　体験版では解除できません。", nullptr},
    };
    std::vector<int> handles;
    for (const Case& c : cases) {
        PressEach(c.arrows);
        Frames(60);
        EXPECT_TRUE(Shows(c.line)) << c.line;
        if (c.flavour) {
            EXPECT_TRUE(Shows(c.flavour)) << c.flavour;
        }
        const auto rotated = Calls("rotated");
        // Without thirty calls the iterator below would start before the beginning. The last
        // thirty are taken as the newest frame's icons, in cell order.
        ASSERT_GE(rotated.size(), 30u);
        const std::vector<plat::headless::DrawCall> icons(rotated.end() - 30, rotated.end());
        const auto& selected = icons[c.selected];
        const int column = c.selected % 10, row = c.selected / 10;
        EXPECT_EQ(selected.scale, 1.5);
        EXPECT_EQ(selected.x, 120 + 62 * column);
        // Odd columns hang 36 pixels lower: cell 25 is column 5, row 2, so it sits at x 430, y
        // 540.
        EXPECT_EQ(selected.y, 360 + 72 * row + 36 * (column % 2));
        handles.clear();
        for (const auto& icon : icons) handles.push_back(icon.handle);
    }
    // Cell k is achievement k, cell 30 the locked icon.
    const int locked = handles[1];
    EXPECT_EQ(handles[0], locked - 30);
    // Cell 25 is included, so its earned flag must still give the locked icon.
    for (int k = 1; k < 30; ++k) EXPECT_EQ(handles[k], locked) << "achievement " << k;

    Press(key::kX);
    ASSERT_NE(Current<C_Menu>(), nullptr);
    int w = 0, h = 0;
    // The handles were copied out as plain numbers, so they can still be queried after the scene
    // has closed, when their images must be gone.
    EXPECT_FALSE(plat::GetImageSize(locked, &w, &h));
    EXPECT_FALSE(plat::GetImageSize(handles[0], &w, &h));
}
